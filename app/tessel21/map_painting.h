// Painting the Airport Viewer's map into a canvas: the graticule with its
// labelled edges, the fixes, navaids and airports (at most one mark of a
// kind on a pixel, smaller where a kind is dense, so that the airports stay
// readable), and the subset rectangle over them. The lines and marks are
// painted in memory and shown with one call, so that a world of half a
// million points repaints in a few milliseconds.
#pragma once
#include "map_view.h"
#include "subset_writer.h"

namespace tessel21 {

void PaintMap(Object* g, const MapView& view, const Rectangle* area);

} // namespace tessel21
