// The Airport Viewer as a person meets it from the main window: opened
// through the Windows menu, brought to the front again with Control+A, its
// map looked at, and one corner field typed anew while it is open, or a new
// rectangle drawn on the map with the mouse.
#pragma once
#include "screenshot.h"
#include <string>

// Where the main window's corner fields lie (their top-left corners in its
// client area): maxlat, maxlon, minlat, minlon.
extern const POINT kCornerFields[4];

struct Corners {
    double maxlat = 0, maxlon = 0, minlat = 0, minlon = 0;
};

struct ViewerPlan {
    bool open = false;           // visit the viewer once the corners are typed
    bool openWithKey = false;    // opened with Control+A instead of the Windows menu
    std::string retypedMaxlat;   // then type this into maxlat instead of its text
    std::string pictureFolder;   // when set: 6-viewer.bmp, 6-viewer-retyped.bmp, 6-viewer-drawn.bmp
    // When draw is set, the map's scale is read from the red rectangle of
    // the typed corners, and a rectangle is dragged out from drawn's
    // north-west corner to its south-east one.
    Corners typed;
    bool draw = false;
    Corners drawn;
    // resize the window and back, zoom, pan and fit again, looking at the
    // map after each step
    bool navigate = false;
};

// The map after each step of navigating it, and where the pointer stood
// for the zoom.
struct NavigatedMaps {
    WindowPixels resized;       // the window 80 pixels wider and 40 higher
    WindowPixels restored;      // and back to its first size
    POINT pointer = {};         // in the map, at the middle of the typed rectangle
    WindowPixels zoomedIn;      // "+" typed there
    WindowPixels rightDragged;  // the right button dragged by (24, 12)
    WindowPixels shiftDragged;  // the left button with Shift held by (-24, -12)
    WindowPixels zoomedOut;     // "-" typed with the pointer where it was
    WindowPixels wheeledIn;     // the wheel turned a notch away from the user there
    WindowPixels wheeledBack;   // and a notch back
    WindowPixels arrowed;       // the right arrow key pressed
    WindowPixels home;          // the Home key pressed
    // "-" typed twelve times more, so that the whole globe is a small part
    // of the map, then a rectangle dragged from the map's top-left corner,
    // off the globe, to the pointer: the four corner fields' texts
    std::string clampedFields[4];
};

struct ViewerSeen {
    bool opened = false;         // the menu (Alt, Right, Right, Down, Return) or Control+A
                                 // opened a window "Airport Viewer"
    bool mainClicked = false;    // a click on an uncovered part of the main window
    bool mainInFront = false;    // brought that to the front
    bool frontByKey = false;     // Control+A at the main window brought it back in front
    int windows = 0;             // windows titled "Airport Viewer" after both
    WindowPixels map;            // the canvas as it first showed
    WindowPixels retyped;        // the canvas after maxlat was typed anew
    std::string status;          // the status line under the map
    // after the drawing: the texts of maxlat, maxlon, minlat and minlon,
    // the map and the status line
    std::string fields[4];
    WindowPixels drawnMap;
    std::string drawnStatus;
    NavigatedMaps navigated;
};

ViewerSeen VisitViewer(DWORD processId, HWND main, const ViewerPlan& plan);
