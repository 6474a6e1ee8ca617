// The mouse cursor over the program's windows: the cursor of the control
// under the pointer, else the window's, else the application-wide one, else
// the arrow. The system asks for it (WM_SETCURSOR) whenever the pointer
// moves; a new cursor set while the pointer rests is shown at once.
#include "windowinput.h"
#include "windowlist.h"
#include "ui/controls/controlbase.h"
#include "ui/panes/pane.h"
#include "core/objects/applicationclass.h"
#include "core/image/projectobjects.h"

namespace {

ObjectInstance* ControlCursor(RuntimeWindow* window, HWND under) {
    Pane* pane = FindPane(window, under);
    if (!pane) {
        POINT at;
        GetCursorPos(&at);
        ScreenToClient(window->hwnd, &at);
        pane = VisiblePaneAt(window, at.x, at.y);
    }
    return pane && IsControl(pane->control()) ? AsControl(pane->control())->mouseCursor : nullptr;
}

} // namespace

void ShowMouseCursor(RuntimeWindow* window, HWND under) {
    ObjectInstance* cursor = ControlCursor(window, under);
    if (!cursor && window->object) cursor = AsWindow(window->object)->mouseCursor;
    if (!cursor) cursor = ApplicationMouseCursor();
    HCURSOR shown = MouseCursorHandle(cursor);
    SetCursor(shown ? shown : LoadCursorA(nullptr, IDC_ARROW));
}

bool ShowApplicationCursor() {
    HCURSOR shown = MouseCursorHandle(ApplicationMouseCursor());
    if (shown) SetCursor(shown);
    return shown != nullptr;
}

void ShowMouseCursorAgain() {
    POINT at;
    if (!GetCursorPos(&at)) return;
    HWND under = WindowFromPoint(at);
    if (!under || GetWindowThreadProcessId(under, nullptr) != GetCurrentThreadId()) return;
    LRESULT hit = SendMessageA(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
    SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under), MAKELPARAM(hit, WM_MOUSEMOVE));
}

extern "C" void appMouseCursorSetter(ObjectInstance* application, uint32_t, ObjectInstance* cursor) {
    StoreApplicationMouseCursor(application, cursor);
    ShowMouseCursorAgain();
}
