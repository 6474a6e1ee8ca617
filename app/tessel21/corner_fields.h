// The main window's four corner fields as the subset rectangle: read, for
// the viewer to draw it, and written, when a rectangle is drawn on the map.
#pragma once
#include "subset_writer.h"

namespace tessel21 {

// The rectangle the fields state; false while a field is empty or before
// the main window exists.
bool TypedRectangle(Rectangle& area);

// The corners into the fields with decimals decimals (0 to 6) and "." as
// the decimal separator, as the writers read them; each field's TextChange
// follows.
void WriteCorners(const Rectangle& area, int decimals);

} // namespace tessel21
