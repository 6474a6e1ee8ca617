// The Airport Viewer as a person meets it from the main window: opened
// through the Windows menu, brought to the front again with Control+A, its
// map looked at, and one corner field typed anew while it is open.
#pragma once
#include "screenshot.h"
#include <string>

struct ViewerPlan {
    bool open = false;           // visit the viewer once the corners are typed
    std::string retypedMaxlat;   // then type this into maxlat instead of its text
    std::string pictureFolder;   // when set: 6-viewer.bmp and 6-viewer-retyped.bmp
};

struct ViewerSeen {
    bool openedByMenu = false;   // Alt+W, Return opened a window "Airport Viewer"
    bool mainClicked = false;    // a click on an uncovered part of the main window
    bool mainInFront = false;    // brought that to the front
    bool frontByKey = false;     // Control+A at the main window brought it back in front
    int windows = 0;             // windows titled "Airport Viewer" after both
    WindowPixels map;            // the canvas as it first showed
    WindowPixels retyped;        // the canvas after maxlat was typed anew
    std::string status;          // the status line under the map
};

ViewerSeen VisitViewer(DWORD processId, HWND main, const ViewerPlan& plan);
