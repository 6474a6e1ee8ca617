// The mouse: presses with capture, and the tracking of the window and pane
// under the cursor (enter, move, exit; drag while captured).
#include "windowinput.h"
#include "windowevents.h"
#include "windowlist.h"
#include "ui/panes/pane.h"
#include "ui/loop/uistate.h"

namespace {

constexpr int kMaxPanes = 512;

bool TakesClicks(Pane* pane, int x, int y) {
    return pane->IsDrawn() && pane->enabled && pane->visible && pane->Contains(x, y);
}

// Offers input at the point to the window's drawn panes under it,
// front-most (newest) first; the first whose offer(pane) is true takes it.
template <typename Offer>
Pane* PaneTaking(RuntimeWindow* window, int x, int y, Offer offer) {
    Pane* panes[kMaxPanes];
    int count = 0;
    for (Pane* pane = window->firstPane; pane && count < kMaxPanes; pane = pane->nextInWindow)
        panes[count++] = pane;
    while (count-- > 0)
        if (IsLiveRuntimeWindow(window) && TakesClicks(panes[count], x, y) && offer(panes[count]))
            return panes[count];
    return nullptr;
}

Pane* PaneTakingPress(RuntimeWindow* window, int x, int y, bool rightButton) {
    return PaneTaking(window, x, y, [&](Pane* pane) { return pane->MouseDown(x, y, rightButton); });
}

RuntimeWindow* RuntimeWindowAt(HWND under) {
    for (HWND hwnd = under; hwnd; hwnd = GetParent(hwnd))
        if (RuntimeWindow* window = RuntimeWindowFromHandle(hwnd)) return window;
    return nullptr;
}

void ExitTracked() {
    RuntimeWindow* window = gUI.trackedWindow;
    if (!window) return;
    if (Pane* pane = gUI.trackedPane) {
        gUI.trackedPane = nullptr;
        pane->MouseExit();
    }
    gUI.trackedWindow = nullptr;
    gUI.leaveWatch = nullptr;
    ObjectRef object(LockedObject(window->object));
    SendWindowEvent(object.get(), WindowEvent::MouseExit);
}

// Asks the system to report (WM_MOUSELEAVE) when the pointer leaves the
// native window under it, the window itself or one of its panes: without a
// message nothing would notice a pointer that left for another program.
void WatchLeaving(HWND under) {
    if (under == gUI.leaveWatch) return;
    gUI.leaveWatch = under;
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, under, 0};
    TrackMouseEvent(&leave);
}

void TrackPanes(RuntimeWindow* window, int x, int y) {
    Pane* pane = VisiblePaneAt(window, x, y);
    if (pane != gUI.trackedPane) {
        if (Pane* old = gUI.trackedPane) {
            gUI.trackedPane = nullptr;
            old->MouseExit();
        }
        gUI.trackedPane = pane;
        if (pane) pane->MouseEnter();
    }
    if (gUI.trackedPane) gUI.trackedPane->MouseMove(x, y);
}

void Drag(POINT screen) {
    RuntimeWindow* window = gUI.captureWindow;
    POINT point = screen;
    ScreenToClient(window->hwnd, &point);
    if (Pane* pane = gUI.capturePane) return pane->MouseDrag(point.x, point.y);
    ObjectRef object(LockedObject(window->object));
    SendWindowEvent(object.get(), WindowEvent::MouseDrag, point.x, point.y);
}

} // namespace

void StartCapture(RuntimeWindow* window, Pane* pane) {
    gUI.captureWindow = window;
    gUI.capturePane = pane;
    // A pane that follows the mouse holds the capture itself, so that what
    // drives it (a plug-in asking GetCapture) finds its own window there.
    SetCapture(pane && pane->hwnd() ? pane->hwnd() : window->hwnd);
}

Pane* VisiblePaneAt(RuntimeWindow* window, int x, int y) {
    Pane* found = nullptr;
    for (Pane* pane = window->firstPane; pane; pane = pane->nextInWindow)
        if (pane->visible && pane->Contains(x, y)) found = pane;
    return found;
}

void HandleMouseDown(RuntimeWindow* window, int x, int y, bool rightButton) {
    bool wasRight = gUI.rightClick;
    gUI.rightClick = rightButton;
    if (Pane* pane = PaneTakingPress(window, x, y, rightButton)) {
        if (IsLiveRuntimeWindow(window)) StartCapture(window, pane);
    } else if (IsLiveRuntimeWindow(window) && window->object) {
        ObjectRef object(LockedObject(window->object));
        if (SendWindowEvent(object.get(), WindowEvent::MouseDown, x, y) && RuntimeWindowOf(object.get()) == window)
            StartCapture(window, nullptr);
    }
    gUI.rightClick = wasRight;
}

bool HandleMouseWheel(RuntimeWindow* window, POINT screen, int delta) {
    POINT point = screen;
    ScreenToClient(window->hwnd, &point);
    return PaneTaking(window, point.x, point.y,
                      [&](Pane* pane) { return pane->MouseWheel(point.x, point.y, delta); }) != nullptr;
}

void HandleMouseUp(RuntimeWindow* receiver, int x, int y) {
    RuntimeWindow* window = gUI.captureWindow;
    if (!window) return;
    Pane* pane = gUI.capturePane;
    gUI.captureWindow = nullptr;
    gUI.capturePane = nullptr;
    ReleaseCapture();
    POINT point{x, y};
    MapWindowPoints(receiver->hwnd, window->hwnd, &point, 1);
    if (pane) {
        pane->MouseUp(point.x, point.y);
    } else {
        ObjectRef object(LockedObject(window->object));
        SendWindowEvent(object.get(), WindowEvent::MouseUp, point.x, point.y);
    }
    // The pointer may have left the window or crossed panes while captured:
    // tracking takes up from where it is now.
    POINT cursor;
    GetCursorPos(&cursor);
    TrackMouseAt(cursor);
}

void TrackMouseAt(POINT screen) {
    bool moved = screen.x != gUI.lastTrackedPoint.x || screen.y != gUI.lastTrackedPoint.y;
    gUI.lastTrackedPoint = screen;
    // Every move while captured is a drag; the loop does not poll then.
    if (gUI.captureWindow) {
        if (moved) Drag(screen);
        return;
    }
    HWND under = WindowFromPoint(screen);
    RuntimeWindow* window = RuntimeWindowAt(under);
    POINT point = screen;
    if (window) ScreenToClient(window->hwnd, &point);
    RECT content{};
    if (window) GetClientRect(window->hwnd, &content);
    if (window && (!PtInRect(&content, point) || !window->object || window->closing)) window = nullptr;
    if (window != gUI.trackedWindow) {
        ExitTracked();
        // MouseExit may have closed the window now under the pointer.
        if (!window || !IsLiveRuntimeWindow(window) || !window->object) return;
        gUI.trackedWindow = window;
        WatchLeaving(under);
        ObjectRef object(LockedObject(window->object));
        SendWindowEvent(object.get(), WindowEvent::MouseEnter);
        moved = true;
    }
    if (!window || !IsLiveRuntimeWindow(window)) return;
    WatchLeaving(under);
    if (!moved) return;
    TrackPanes(window, point.x, point.y);
    if (!IsLiveRuntimeWindow(window) || !window->object) return;
    ObjectRef object(LockedObject(window->object));
    SendWindowEvent(object.get(), WindowEvent::MouseMove, point.x, point.y);
}

void HandleMouseLeave(HWND hwnd) {
    if (gUI.leaveWatch == hwnd) gUI.leaveWatch = nullptr;
    POINT cursor;
    GetCursorPos(&cursor);
    TrackMouseAt(cursor);
}

bool RefusesActivation(HWND hwnd) {
    HWND modal = NewestVisibleModal();
    if (!modal || hwnd == modal || IsChild(modal, hwnd)) return false;
    MessageBeep(0);
    return true;
}
