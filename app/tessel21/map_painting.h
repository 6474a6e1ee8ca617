// Painting the Airport Viewer's map into a canvas: the graticule with its
// labelled edges, the fixes, navaids and airports (at most one mark of a
// kind on a pixel, so a world of points paints quickly and the airports stay
// readable), and the subset rectangle over them.
#pragma once
#include "map_view.h"
#include "subset_writer.h"

namespace tessel21 {

void PaintMap(Object* g, const MapView& view, const Rectangle* area);

} // namespace tessel21
