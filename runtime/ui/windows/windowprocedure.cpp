// The window procedures of "OBWindow", "OB_MDICHILD" and "OB_Pane": which
// messages become which events.
#include "windowprocedure.h"
#include "windowinput.h"
#include "windowops.h"
#include "windowevents.h"
#include "windowlist.h"
#include "ui/menus/menucommands.h"
#include "ui/menus/editmenu.h"
#include "ui/panes/pane.h"
#include "ui/loop/uistate.h"
#include "ui/loop/applicationevents.h"
#include <windowsx.h>

namespace {

LRESULT DefaultFor(RuntimeWindow* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window ? window->mdiChild : (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD))
        return DefMDIChildProcA(hwnd, message, wParam, lParam);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Notifications of native controls go to the pane of the child window.
bool ForwardToPane(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    HWND child = nullptr;
    if (message == WM_NOTIFY) child = reinterpret_cast<NMHDR*>(lParam)->hwndFrom;
    else if (message == WM_DRAWITEM) child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
    else child = reinterpret_cast<HWND>(lParam);
    Pane* pane = Pane::FromHandle(child);
    if (!child || !pane) return false;
    *result = pane->Notify(message, wParam, lParam);
    return true;
}

void Activate(RuntimeWindow* window, bool active) {
    window->active = active;
    if (active) {
        gUI.frontWindow = window;
        ShowMenuBarFor(window);
    }
    for (Pane* pane = window->firstPane; pane; pane = pane->nextInWindow) pane->WindowActivated(active);
    ObjectRef object(LockedObject(window->object));
    SendWindowEvent(object.get(), active ? WindowEvent::Activate : WindowEvent::Deactivate);
}

void Close(RuntimeWindow* window) {
    ObjectRef object(LockedObject(window->object));
    if (!object.get() || window->closing) return;
    if (WindowAgreesToClose(object.get()) && RuntimeWindowOf(object.get()) == window)
        CloseRuntimeWindow(window);
}

bool Handle(RuntimeWindow* window, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
            LRESULT* result) {
    *result = 0;
    switch (message) {
    case WM_COMMAND:
        if (lParam) return ForwardToPane(message, wParam, lParam, result);
        DispatchMenuCommand(LOWORD(wParam));
        return true;
    case WM_NOTIFY: case WM_DRAWITEM: case WM_HSCROLL: case WM_VSCROLL:
        return ForwardToPane(message, wParam, lParam, result);
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN:
        HandleMouseDown(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_RBUTTONDOWN);
        return true;
    case WM_LBUTTONUP: case WM_RBUTTONUP:
        HandleMouseUp(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    case WM_MOUSEMOVE:
        if (window->created && (gUI.mdiMode || gUI.captureWindow)) {
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ClientToScreen(hwnd, &point);
            TrackMouseAt(point);
        }
        return true;
    case WM_PAINT: PaintWindow(window); return true;
    case WM_ERASEBKGND:
        EraseWindow(window, reinterpret_cast<HDC>(wParam));
        *result = 1;
        return true;
    case WM_SIZE: HandleResize(window); return false;
    case WM_MOVE: HandleMove(window); return false;
    case WM_SIZING: LimitSizing(window, wParam, reinterpret_cast<RECT*>(lParam)); *result = TRUE; return true;
    case WM_ACTIVATE:
        Activate(window, LOWORD(wParam) != WA_INACTIVE);
        RunEnableMenuItemsCycle();
        return false;
    case WM_MDIACTIVATE:
        Activate(window, reinterpret_cast<HWND>(lParam) == hwnd);
        return false;
    case WM_CLOSE: Close(window); return true;
    case WM_ACTIVATEAPP: DeliverApplicationActivation(wParam != FALSE); return false;
    case WM_MOUSEACTIVATE:
        if (!RefusesActivation(hwnd)) return false;
        *result = MA_NOACTIVATEANDEAT;
        return true;
    case WM_CHAR: return SendKeyToWindow(window, static_cast<char>(wParam));
    case WM_KEYDOWN: {
        // Keys that type no character: what the keyboard pre-processing and
        // the focus control left of them.
        char key = NavigationKeyCharacter(wParam);
        return key && SendKeyToWindow(window, key);
    }
    case WM_MOUSEWHEEL:
        return HandleMouseWheel(window, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                GET_WHEEL_DELTA_WPARAM(wParam));
    case WM_INITMENU: RunEnableMenuItemsCycle(); return true;
    case WM_SETCURSOR:
        if (LOWORD(lParam) != HTCLIENT) return false;
        ShowMouseCursor(window, reinterpret_cast<HWND>(wParam));
        *result = TRUE;
        return true;
    case WM_MOUSELEAVE:
        if (window->created) HandleMouseLeave(hwnd);
        return true;
    default: return false;
    }
}

} // namespace

void FrameActivated(bool active) {
    HWND child = reinterpret_cast<HWND>(SendMessageA(gUI.mdiClient, WM_MDIGETACTIVE, 0, 0));
    RuntimeWindow* window = child ? RuntimeWindowFromHandle(child) : nullptr;
    if (!window || !window->object || window->closing) return;
    if (window->active == active && (!active || gUI.frontWindow == window)) return;
    Activate(window, active);
    if (active) RunEnableMenuItemsCycle();
}

LRESULT CALLBACK RuntimeWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        CREATESTRUCTA* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        void* param = create->lpCreateParams;
        if (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD)
            param = reinterpret_cast<void*>(reinterpret_cast<MDICREATESTRUCTA*>(param)->lParam);
        RuntimeWindow* window = static_cast<RuntimeWindow*>(param);
        BindHandle(hwnd, window);
        if (window) window->hwnd = hwnd;
    }
    RuntimeWindow* window = reinterpret_cast<RuntimeWindow*>(GetWindowLongPtrA(hwnd, 0));
    LRESULT result = 0;
    if (window && window->object && !window->closing &&
        Handle(window, hwnd, message, wParam, lParam, &result))
        return result;
    return DefaultFor(window, hwnd, message, wParam, lParam);
}

LRESULT CALLBACK DrawnPaneProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Pane* pane = reinterpret_cast<Pane*>(GetWindowLongPtrA(hwnd, 0));
    if (!pane || pane->closing) return DefWindowProcA(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        // Panes draw in the window's client coordinates.
        SetViewportOrgEx(dc, -pane->bounds().left, -pane->bounds().top, nullptr);
        pane->Paint(dc);
        EndPaint(hwnd, &paint);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONUP:
    case WM_MOUSEMOVE: {
        // Clicks in a drawn pane are the window's: its hit testing finds the pane.
        HWND parent = GetParent(hwnd);
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        MapWindowPoints(hwnd, parent, &point, 1);
        return SendMessageA(parent, message, wParam, MAKELPARAM(point.x, point.y));
    }
    case WM_MOUSELEAVE: HandleMouseLeave(hwnd); return 0;
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
        if (pane->KeyDown(message, wParam)) return 0;
        // A key the pane left is the window's, as its characters are.
        if (message == WM_KEYDOWN && NavigationKeyCharacter(wParam))
            return SendMessageA(GetParent(hwnd), message, wParam, lParam);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_CHAR:
        // A key the pane left is the window's: its KeyDown gets the character.
        return SendMessageA(GetParent(hwnd), message, wParam, lParam);
    case WM_SETFOCUS: case WM_KILLFOCUS:
        if (message == WM_SETFOCUS) SetFocusPane(pane);
        else ClearFocusPane(pane);
        pane->FocusChanged(message == WM_SETFOCUS);
        return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}
