// The Airport Viewer: a document window whose canvas shows on a map what the
// start window read, with the rectangle of the main window's four corner
// fields over it, and a status line under the map. It opens from the
// Windows menu (or Control+A) once the main window exists; choosing it
// again brings the open one to the front.
#include "map_painting.h"
#include "map_points.h"
#include "number_text.h"
#include "window_descriptions.h"

namespace tessel21 {
namespace {

// The open viewer through its implicit-instance slot, which the runtime
// clears when the window closes.
Object* viewerWindow = nullptr;

// The view and the canvas size it was fitted to; a canvas of another size
// (the window resized) fits the map again.
struct ViewerState {
    MapView view;
    int fittedWidth = 0, fittedHeight = 0;
};
ViewerState state;

// The extent of the airports, or of whatever else was read when no airport
// has a position.
Bounds PointsBounds() {
    const MapPoints& points = Points();
    const PointList* lists[] = {&points.airports, &points.navaids, &points.fixes};
    for (const PointList* list : lists) {
        if (list->count == 0) continue;
        Bounds b{list->lat[0], list->lon[0], list->lat[0], list->lon[0]};
        for (int i = 1; i < list->count; i++) {
            if (list->lat[i] < b.south) b.south = list->lat[i];
            if (list->lat[i] > b.north) b.north = list->lat[i];
            if (list->lon[i] < b.west) b.west = list->lon[i];
            if (list->lon[i] > b.east) b.east = list->lon[i];
        }
        return b;
    }
    return Bounds{-90, -180, 90, 180};
}

// The rectangle the main window's fields state; false while a field is
// empty.
bool TypedRectangle(Rectangle& area) {
    Object* main = glob()->mainWindow;
    if (!main) return false;
    StringObject* names[] = {TS("maxlat"), TS("minlat"), TS("maxlon"), TS("minlon")};
    double values[4];
    for (int i = 0; i < 4; i++) {
        Str text(editTextGetter(Control(main, names[i]), 0));
        if (StringDBCSLen(text) == 0) return false;
        values[i] = StringVal(text);
    }
    area = {values[0], values[1], values[2], values[3]};
    return true;
}

Str Coordinate(double degrees, StringObject* positive, StringObject* negative) {
    Str number(FormatWithPoint(degrees < 0 ? -degrees : degrees, TS("0.0000"), Str(DecimalSeparatorText())));
    return Join(number, TS("\xB0 "), degrees < 0 ? negative : positive);
}

Str PointCounts() {
    const MapPoints& points = Points();
    Str text = Join(TS("Airports: "), Number(points.airports.count), TS("   Navaids: "));
    text = Join(text, Number(points.navaids.count), TS("   Fixes: "));
    return Join(text, Number(points.fixes.count));
}

void ShowStatus(Object* window, StringObject* pointer) {
    Str text = pointer ? Join(pointer, TS("      "), PointCounts()) : PointCounts();
    staticCaptionSetter(Control(window, TS("status")), kStaticTextField, text);
}

} // namespace

extern "C" {

bool AppWindowsAirportViewer(Object*) {
    // before the data is read the item does nothing
    if (!glob()->mainWindow) return false;
    if (viewerWindow) {
        RuntimeShowWindow(viewerWindow);
        return true;
    }
    PrepareMapPoints();
    state = ViewerState();
    Obj window(RuntimeCreateWindow(airportViewerDescription, &viewerWindow, 0));
    ShowStatus(window, nullptr);
    return true;
}

void ViewerCanvasPaint(Object*, Object* g) {
    int width = graphicsWidthGetter(g, 0), height = graphicsHeightGetter(g, 0);
    if (width != state.fittedWidth || height != state.fittedHeight) {
        state.view.Fit(PointsBounds(), width, height);
        state.fittedWidth = width;
        state.fittedHeight = height;
    }
    Rectangle area;
    bool typed = TypedRectangle(area);
    PaintMap(g, state.view, typed ? &area : nullptr);
}

void ViewerCanvasMouseMove(Object* canvas, int x, int y) {
    Obj window = WindowOf(canvas);
    Str pointer = Join(Coordinate(state.view.Lat(y), TS("N"), TS("S")), TS("  "),
                       Coordinate(state.view.Lon(x), TS("E"), TS("W")));
    ShowStatus(window, pointer);
}

// A corner field's change moves the rectangle on the map.
void CornerFieldTextChange(Object*) {
    if (viewerWindow) formRefresh(viewerWindow);
}

} // extern "C"

} // namespace tessel21
