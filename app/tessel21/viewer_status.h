// The Airport Viewer's status line: the latitude and longitude under the
// pointer, and how many of the airports, navaids and fixes read lie inside
// the main window's rectangle (all of them while a field is empty). The
// counts are taken again only when the rectangle changes.
#pragma once
#include "map_view.h"
#include "records.h"

namespace tessel21 {

// Where the pointer is on the map, while it is there.
struct Pointer {
    bool known = false;
    int x = 0, y = 0;
};

void ShowViewerStatus(Object* window, const MapView& view, const Pointer& pointer);

} // namespace tessel21
