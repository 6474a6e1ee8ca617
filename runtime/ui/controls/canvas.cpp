// Canvases. A canvas whose class draws nothing (no Paint handler) is made
// with WS_EX_TRANSPARENT so the window shows through it. Its Graphics draws
// in the canvas's own coordinates, 0, 0 at its top-left.
//
// The controls that lie on a canvas (fields on a map) stay children of the
// window, siblings of the canvas's own window, so that their notifications
// reach the window as every control's do; their panes are the canvas pane's
// child panes. Sibling windows neither clip one another nor paint in any
// fixed order, so the canvas sees to it that the controls on it show: their
// windows lie in front of its own, which gives them the clicks; it leaves
// out the places of the native ones, which paint opaque; and it has the
// drawn ones, which draw over whatever lies beneath, paint again after it.
#include "canvas.h"
#include "classbuilding.h"
#include "controlbase.h"
#include "controlevents.h"
#include "controlfields.h"
#include "ui/panes/drawnpane.h"
#include "ui/drawing/graphics.h"
#include "ui/drawing/picture.h"

namespace {

ClassRecord* canvasClass;
struct {
    const EventDeclaration *paint, *mouseDown, *mouseDrag, *mouseUp, *mouseWheel;
} events;

CanvasFields* Fields(ObjectInstance* canvas) { return FieldsOf<CanvasFields>(canvas); }

class CanvasPane : public DrawnPane {
public:
    explicit CanvasPane(ObjectInstance* canvas)
        : DrawnPane(canvas, AsControl(canvas)->runtimeWindow, AsRectControl(canvas)->bounds) {}

    void Paint(HDC dc) override {
        if (!visible) return;
        RECT painted;
        GetClipBox(dc, &painted);
        LeaveOutOpaqueChildren(dc, 0, 0);
        DrawContent(dc);
        RepaintDrawnChildren(painted);
    }

    bool MouseDown(int x, int y, bool) override {
        if (!AsRectControl(control_)->enabled) return false;
        EventGuard hold(control_);
        return AskEvent(control_, events.mouseDown, x - bounds_.left, y - bounds_.top);
    }
    void MouseDrag(int x, int y) override {
        EventGuard hold(control_);
        FireEvent(control_, events.mouseDrag, x - bounds_.left, y - bounds_.top);
    }
    void MouseUp(int x, int y) override {
        EventGuard hold(control_);
        FireEvent(control_, events.mouseUp, x - bounds_.left, y - bounds_.top);
    }

    // MouseWheel gets whole notches. A fine wheel turns in parts of one: the
    // canvas sums them and keeps the rest for the next turn, so that no part
    // is lost; a turn too small for a notch is taken without an event.
    bool MouseWheel(int x, int y, int delta) override {
        if (!AsRectControl(control_)->enabled || !FindEventHandler(control_, events.mouseWheel)) return false;
        wheelTurn_ += delta;
        int notches = wheelTurn_ / WHEEL_DELTA;
        if (notches == 0) return true;
        wheelTurn_ -= notches * WHEEL_DELTA;
        EventGuard hold(control_);
        return AskEvent(control_, events.mouseWheel, x - bounds_.left, y - bounds_.top, notches);
    }

    // The Graphics that compiled code asks for outside a paint, made once; it
    // draws around the controls on the canvas as they lie when it is asked for.
    ObjectInstance* CachedGraphics() {
        CanvasFields* fields = Fields(control_);
        if (!fields->graphics && hwnd_) {
            surface_ = GetDC(hwnd_);
            fields->graphics = NewGraphics(surface_, bounds_.Width(), bounds_.Height());
        }
        if (surface_) {
            SelectClipRgn(surface_, nullptr);
            LeaveOutOpaqueChildren(surface_, -bounds_.left, -bounds_.top);
        }
        return fields->graphics;
    }

    void Close() override {
        CanvasFields* fields = Fields(control_);
        if (ObjectInstance* graphics = fields->graphics) {
            fields->graphics = nullptr;
            DetachGraphics(graphics);
            UnlockObject(graphics);
        }
        if (surface_) ReleaseDC(hwnd_, surface_);
        surface_ = nullptr;
        DrawnPane::Close();
    }

private:
    // The backdrop, then what the class's Paint draws.
    void DrawContent(HDC dc) {
        if (ObjectInstance* backdrop = Fields(control_)->backdrop)
            DrawPicture(dc, backdrop, bounds_.left, bounds_.top, bounds_.Width(), bounds_.Height());
        if (!FindEventHandler(control_, events.paint)) return;
        POINT origin;
        SetViewportOrgEx(dc, 0, 0, &origin);         // the canvas's own coordinates
        EventGuard hold(control_);
        ObjectRef graphics(NewGraphics(dc, bounds_.Width(), bounds_.Height()));
        FireEvent(control_, events.paint, graphics.get());
        DetachGraphics(graphics.get());
        SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    }

    // Native panes (fields, buttons) paint their whole place themselves: the
    // canvas leaves out those that show. dx, dy take window client
    // coordinates to the DC's.
    void LeaveOutOpaqueChildren(HDC dc, int dx, int dy) {
        for (Pane* child = firstChild(); child; child = child->nextSibling()) {
            if (child->IsDrawn() || !child->hwnd() || !IsWindowVisible(child->hwnd())) continue;
            const Bounds& b = child->bounds();
            ExcludeClipRect(dc, b.left + dx, b.top + dy, b.right + dx, b.bottom + dy);
        }
    }

    // Drawn panes (labels, plug-in controls) draw over the canvas: where it
    // has just painted (window client coordinates), they paint once more,
    // at once, so that a synchronous update of the window shows them too.
    void RepaintDrawnChildren(const RECT& painted) {
        for (Pane* child = firstChild(); child; child = child->nextSibling()) {
            if (!child->IsDrawn() || !child->hwnd() || !child->visible) continue;
            const Bounds& b = child->bounds();
            RECT area = {b.left, b.top, b.right, b.bottom}, overlap;
            if (!IntersectRect(&overlap, &area, &painted)) continue;
            OffsetRect(&overlap, -b.left, -b.top);
            RedrawWindow(child->hwnd(), &overlap, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }

    HDC surface_ = nullptr;
    int wheelTurn_ = 0;     // the part of a notch turned so far, in WHEEL_DELTA units
};

CanvasPane* PaneOf(ObjectInstance* canvas) { return static_cast<CanvasPane*>(AsControl(canvas)->pane); }

void CreateCanvasPane(ObjectInstance* canvas) {
    CanvasFields* fields = Fields(canvas);
    RuntimeWindow* window = fields->rect.control.runtimeWindow;
    if (!window || fields->rect.control.pane) return;
    CanvasPane* pane = new CanvasPane(canvas);
    DWORD extended = FindEventHandler(canvas, events.paint) ? 0 : WS_EX_TRANSPARENT;
    if (!CreateDrawnPaneWindow(pane, extended)) {
        delete pane;
        return;
    }
    AddPane(window, pane);
    fields->rect.control.pane = pane;
    if (!fields->rect.visible) pane->ChangeState(Pane::kHide);
}

// True when the window lies behind the other one among their siblings.
bool LiesBehind(HWND window, HWND other) {
    for (HWND next = GetWindow(other, GW_HWNDNEXT); next; next = GetWindow(next, GW_HWNDNEXT))
        if (next == window) return true;
    return false;
}

// The pane lets go of the cached Graphics itself.
void DestroyCanvas(ObjectInstance* canvas, ClassRecord*) {
    CloseControlPane(canvas);
    CanvasFields* fields = Fields(canvas);
    UnlockObject(fields->backdrop);
    UnlockObject(fields->graphics);
    fields->backdrop = fields->graphics = nullptr;
}

} // namespace

bool IsCanvas(const ObjectInstance* object) {
    return object && canvasClass && ClassIsa(object->cls, canvasClass);
}

bool CanvasEncloses(ObjectInstance* canvas, ObjectInstance* control) {
    if (canvas == control || !IsCanvas(canvas) || !IsRectControl(control)) return false;
    return Encloses(AsRectControl(canvas)->bounds, AsRectControl(control)->bounds);
}

void EncloseInCanvas(ObjectInstance* canvas, ObjectInstance* control) {
    Pane* pane = PaneOfControl(control);
    CanvasPane* canvasPane = IsCanvas(canvas) ? PaneOf(canvas) : nullptr;
    if (!pane || !canvasPane || pane == canvasPane || pane->parent()) return;
    canvasPane->AddChild(pane);
    // Each new child window goes behind those made before it, so the canvas,
    // made before the controls on it, would lie in front of them.
    if (pane->hwnd() && canvasPane->hwnd() && LiesBehind(pane->hwnd(), canvasPane->hwnd()))
        SetWindowPos(canvasPane->hwnd(), pane->hwnd(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

extern "C" {

ObjectInstance* canvasGraphicsGetter(ObjectInstance* canvas, uint32_t) {
    CanvasPane* pane = PaneOf(canvas);
    ObjectInstance* graphics = pane ? pane->CachedGraphics() : nullptr;
    LockObject(graphics);
    return graphics;
}

void canvasBackdropSetter(ObjectInstance* canvas, uint32_t, ObjectInstance* picture) {
    CanvasFields* fields = Fields(canvas);
    LockObject(picture);
    UnlockObject(fields->backdrop);
    fields->backdrop = picture;
    if (CanvasPane* pane = PaneOf(canvas)) pane->Invalidate();
}

} // extern "C"

void RegisterCanvasClass() {
    if (canvasClass) return;
    canvasClass = RegisterBuiltinClass("Canvas", RectControlClass(), sizeof(CanvasFields), nullptr,
                                       &DestroyCanvas);
    events.paint = DeclareEvent(canvasClass, "Paint");
    events.mouseDown = DeclareEvent(canvasClass, "MouseDown");
    events.mouseDrag = DeclareEvent(canvasClass, "MouseDrag");
    events.mouseUp = DeclareEvent(canvasClass, "MouseUp");
    events.mouseWheel = DeclareEvent(canvasClass, "MouseWheel");
    AddBuiltinHandler(canvasClass, "CreatePane", &CreateCanvasPane);
    AddClassProperties(canvasClass, {
        {"Graphics", PropertyType::Object, &canvasGraphicsGetter, nullptr, 0, FindBuiltinClass("Graphics")},
        {"Backdrop", PropertyType::Object, RoutineAddress(FieldGetterFor(PropertyType::Object)),
         &canvasBackdropSetter, offsetof(CanvasFields, backdrop), FindBuiltinClass("Picture")},
    });
}

ClassRecord* CanvasClass() { return canvasClass; }
