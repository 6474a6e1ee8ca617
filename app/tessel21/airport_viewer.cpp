// The Airport Viewer: a document window whose canvas shows on a map what the
// start window read, with the rectangle of the main window's four corner
// fields over it, and a status line under the map. It opens from the
// Windows menu (or Control+A) once the main window exists; choosing it
// again brings the open one to the front. Dragging on the map draws a new
// rectangle and writes its corners into the fields; dragging with the right
// button or with Shift, or the arrow keys, move the map; the wheel and + and
// - zoom; Home fits it all again.
#include "corner_fields.h"
#include "map_painting.h"
#include "map_points.h"
#include "pointer_keys.h"
#include "viewer_status.h"
#include "window_descriptions.h"

namespace tessel21 {
namespace {

// The open viewer through its implicit-instance slot, which the runtime
// clears when the window closes.
Object* viewerWindow = nullptr;

// A press moves the pointer at least this far before it draws a rectangle;
// less is a click, which changes nothing.
constexpr int kLeastDrag = 3;   // pixels
constexpr double kZoomStep = 1.5;        // a key press
constexpr double kWheelStep = 1.25;      // a notch of the wheel
constexpr int kArrowStep = 8;            // an arrow key moves the map by this part of it

enum class Drag { kNone, kRectangle, kPan };

struct ViewerState {
    MapView view;
    // The canvas size the view was made for; a canvas of another size (the
    // window resized) fits the map again unless the user zoomed or moved it.
    int width = 0, height = 0;
    bool fitted = true;
    Drag drag = Drag::kNone;
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    Pointer pointer;
};
ViewerState state;

double Clamped(double value, double limit) { return value < -limit ? -limit : value > limit ? limit : value; }
double Larger(double a, double b) { return a > b ? a : b; }
double Smaller(double a, double b) { return a < b ? a : b; }

// The rectangle being drawn, as the pointer has it.
Rectangle DraggedRectangle() {
    const MapView& v = state.view;
    double lat1 = Clamped(v.Lat(state.fromY), 90), lat2 = Clamped(v.Lat(state.toY), 90);
    double lon1 = Clamped(v.Lon(state.fromX), 180), lon2 = Clamped(v.Lon(state.toX), 180);
    return {Larger(lat1, lat2), Smaller(lat1, lat2), Larger(lon1, lon2), Smaller(lon1, lon2)};
}

void Repaint() {
    if (viewerWindow) formRefresh(viewerWindow);
}

void ZoomAt(int x, int y, double factor) {
    state.view.ZoomAt(x, y, factor);
    state.fitted = false;
    Repaint();
}

// around the pointer, or the middle of the map while the pointer is elsewhere
void Zoom(double factor) {
    if (state.pointer.known) ZoomAt(state.pointer.x, state.pointer.y, factor);
    else ZoomAt(state.width / 2, state.height / 2, factor);
}

void Pan(int dx, int dy) {
    state.view.PanBy(dx, dy);
    state.fitted = false;
    Repaint();
}

void FitAll() {
    state.fitted = true;
    state.width = state.height = 0;   // the next paint fits the map
    Repaint();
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
    ShowViewerStatus(window, state.view, state.pointer);
    return true;
}

void ViewerCanvasPaint(Object* canvas, Object* g) {
    int width = graphicsWidthGetter(g, 0), height = graphicsHeightGetter(g, 0);
    if (width != state.width || height != state.height) {
        if (state.fitted) state.view.Fit(PointsBounds(), width, height);
        state.width = width;
        state.height = height;
    }
    // the rectangle being drawn, else the fields'
    Rectangle area;
    bool shown = true;
    if (state.drag == Drag::kRectangle) area = DraggedRectangle();
    else shown = TypedRectangle(area);
    PaintMap(g, state.view, shown ? &area : nullptr);
    ShowViewerStatus(WindowOf(canvas), state.view, state.pointer);
}

void ViewerCanvasMouseMove(Object* canvas, int x, int y) {
    state.pointer.known = true;
    state.pointer.x = x;
    state.pointer.y = y;
    ShowViewerStatus(WindowOf(canvas), state.view, state.pointer);
}

// The status line forgets the pointer, and keys zoom around the middle.
void ViewerCanvasMouseExit(Object* canvas) {
    state.pointer.known = false;
    ShowViewerStatus(WindowOf(canvas), state.view, state.pointer);
}

bool ViewerCanvasMouseDown(Object*, int x, int y) {
    state.drag = RightButtonDown() || ShiftDown() ? Drag::kPan : Drag::kRectangle;
    state.fromX = state.toX = x;
    state.fromY = state.toY = y;
    return true;
}

void ViewerCanvasMouseDrag(Object* canvas, int x, int y) {
    int dx = x - state.toX, dy = y - state.toY;
    state.toX = x;
    state.toY = y;
    ViewerCanvasMouseMove(canvas, x, y);
    if (state.drag == Drag::kPan) Pan(dx, dy);
    else Repaint();
}

void ViewerCanvasMouseUp(Object* canvas, int x, int y) {
    Drag drag = state.drag;
    state.drag = Drag::kNone;
    state.toX = x;
    state.toY = y;
    bool drawn = (x - state.fromX >= kLeastDrag || state.fromX - x >= kLeastDrag) &&
                 (y - state.fromY >= kLeastDrag || state.fromY - y >= kLeastDrag);
    if (drag == Drag::kRectangle && drawn)
        WriteCorners(DraggedRectangle(), CornerDecimals(state.view.PixelsPerDegree()));
    ViewerCanvasMouseMove(canvas, x, y);
    Repaint();
}

// Turning the wheel away from the user zooms in around the pointer.
bool ViewerCanvasMouseWheel(Object*, int x, int y, int notches) {
    double factor = 1;
    for (int i = 0; i < notches; i++) factor *= kWheelStep;
    for (int i = 0; i > notches; i--) factor /= kWheelStep;
    ZoomAt(x, y, factor);
    return true;
}

// + and - zoom around the pointer, the arrow keys (characters 28 to 31)
// move the map the way they point, and Home (character 1) fits the whole
// map again.
bool ViewerKeyDown(Object*, StringObject* key) {
    int across = state.width / kArrowStep, down = state.height / kArrowStep;
    switch (key && key->length ? key->block[1] : 0) {
    case '+': case '=': Zoom(kZoomStep); return true;
    case '-': case '_': Zoom(1 / kZoomStep); return true;
    case 1: FitAll(); return true;
    case 28: Pan(across, 0); return true;    // left: the map moves right, showing what lies west
    case 29: Pan(-across, 0); return true;
    case 30: Pan(0, down); return true;      // up: what lies north
    case 31: Pan(0, -down); return true;
    default: return false;
    }
}

// A corner field's change moves the rectangle on the map.
void CornerFieldTextChange(Object*) { Repaint(); }

} // extern "C"

} // namespace tessel21
