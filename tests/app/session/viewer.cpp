#include "viewer.h"
#include "desktop.h"
#include "windowlookup.h"

namespace {

const char kTitle[] = "Airport Viewer";
constexpr unsigned kRectangleColor = 0xDC1E1E;

int CountWindows(DWORD processId, const std::string& title) {
    int count = 0;
    for (HWND window : desktop::WindowsOf(processId))
        if (WindowTextOf(window) == title) count++;
    return count;
}

// Whether the document window lies above its siblings.
bool IsFrontDocument(HWND window) { return GetWindow(GetParent(window), GW_CHILD) == window; }

// A point of the window's client area that no other window or control
// covers: a click there brings it to the front without touching a control
// (and, unlike its caption, twice is no double click that maximizes it).
bool ClickUncovered(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    for (int y = 2; y < r.bottom; y += 6)
        for (int x = 2; x < r.right; x += 6) {
            POINT at{x, y};
            ClientToScreen(window, &at);
            if (WindowFromPoint(at) == window) {
                desktop::ClickAt(window, x, y);
                return true;
            }
        }
    return false;
}

// Picks a menu item with the keyboard: Alt alone moves into the menu bar
// at its first menu; arrows go to the menu, open it and reach the item.
// (Another program's menu handles cannot be asked where their items lie.)
void ChooseMenuItem(int menu, int item) {
    desktop::PressKeys({VK_MENU});
    for (int i = 0; i < menu; i++) desktop::PressKeys({VK_RIGHT});
    for (int i = 0; i <= item; i++) desktop::PressKeys({VK_DOWN});
    desktop::PressKeys({VK_RETURN});
}

// The viewer opens over the main window: it is moved aside, as a person
// drags it by its caption, so that the main window can be clicked.
void MoveAside(HWND viewer, HWND main) {
    RECT r;
    GetWindowRect(main, &r);
    SetWindowPos(viewer, nullptr, r.right - r.left + 8, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

WindowPixels Map(HWND viewer, const ViewerPlan& plan, const char* picture) {
    Sleep(700);   // the map's paint
    if (!plan.pictureFolder.empty()) SaveWindowPicture(viewer, plan.pictureFolder + "\\" + picture);
    return CaptureWindow(desktop::ChildAt(viewer, 0, 0));
}

// An edit control's text: asked of the control itself, since for another
// process's window GetWindowText gives only what the system keeps.
std::string FieldText(HWND field) {
    char text[256] = "";
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(field, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000, &copied);
    return text;
}

void ReadCorners(HWND main, std::string (&fields)[4]) {
    for (int i = 0; i < 4; i++) fields[i] = FieldText(desktop::ChildAt(main, kCornerFields[i].x, kCornerFields[i].y));
}

// Drags a rectangle from the north-west corner of drawn to its south-east
// one, finding the pixels of a place from where the typed rectangle lies.
void DrawRectangle(HWND viewer, HWND main, const ViewerPlan& plan, ViewerSeen& seen) {
    Frame typed = FrameOf(seen.map, kRectangleColor);
    if (!typed.Found()) return;
    double perLon = (typed.right - typed.left) / (plan.typed.maxlon - plan.typed.minlon);
    double perLat = (typed.bottom - typed.top) / (plan.typed.maxlat - plan.typed.minlat);
    auto x = [&](double lon) { return static_cast<int>(typed.left + (lon - plan.typed.minlon) * perLon + 0.5); };
    auto y = [&](double lat) { return static_cast<int>(typed.top + (plan.typed.maxlat - lat) * perLat + 0.5); };
    HWND map = desktop::ChildAt(viewer, 0, 0);
    desktop::DragFrom(map, x(plan.drawn.minlon), y(plan.drawn.maxlat), x(plan.drawn.maxlon), y(plan.drawn.minlat));
    seen.drawnMap = Map(viewer, plan, "6-viewer-drawn.bmp");
    ReadCorners(main, seen.fields);
    if (HWND status = desktop::ChildAt(viewer, 6, 362)) seen.drawnStatus = WindowTextOf(status);
}

void Resize(HWND window, int dx, int dy) {
    RECT r;
    GetWindowRect(window, &r);
    SetWindowPos(window, nullptr, 0, 0, r.right - r.left + dx, r.bottom - r.top + dy, SWP_NOMOVE | SWP_NOZORDER);
}

// Resizes the window and back, then zooms and pans the map with the
// pointer at the middle of the typed rectangle.
void Navigate(HWND viewer, HWND main, const ViewerPlan& plan, NavigatedMaps& maps) {
    HWND map = desktop::ChildAt(viewer, 0, 0);
    Resize(viewer, 80, 40);
    maps.resized = Map(viewer, plan, "7-resized.bmp");
    Resize(viewer, -80, -40);
    maps.restored = Map(viewer, plan, "7-restored.bmp");
    Frame typed = FrameOf(maps.restored, kRectangleColor);
    if (!typed.Found()) return;
    maps.pointer = {(typed.left + typed.right) / 2, (typed.top + typed.bottom) / 2};
    // a click without a drag changes nothing and gives the window the keys
    desktop::ClickAt(map, maps.pointer.x, maps.pointer.y);
    desktop::Type("+");
    maps.zoomedIn = Map(viewer, plan, "7-zoomed-in.bmp");
    desktop::DragFrom(map, 300, 200, 324, 212, desktop::DragWith::kRightButton);
    maps.rightDragged = Map(viewer, plan, "7-right-dragged.bmp");
    desktop::DragFrom(map, 324, 212, 300, 200, desktop::DragWith::kShiftLeftButton);
    maps.shiftDragged = Map(viewer, plan, "7-shift-dragged.bmp");
    desktop::PointAt(map, maps.pointer.x, maps.pointer.y);
    desktop::Type("-");
    maps.zoomedOut = Map(viewer, plan, "7-zoomed-out.bmp");
    desktop::TurnWheel(map, maps.pointer.x, maps.pointer.y, 1);
    maps.wheeledIn = Map(viewer, plan, "7-wheeled-in.bmp");
    desktop::TurnWheel(map, maps.pointer.x, maps.pointer.y, -1);
    maps.wheeledBack = Map(viewer, plan, "7-wheeled-back.bmp");
    desktop::PressKeys({VK_RIGHT});
    maps.arrowed = Map(viewer, plan, "7-arrowed.bmp");
    desktop::PressKeys({VK_HOME});
    maps.home = Map(viewer, plan, "7-home.bmp");
    for (int i = 0; i < 12; i++) desktop::Type("-");
    desktop::DragFrom(map, 1, 1, maps.pointer.x, maps.pointer.y);
    Map(viewer, plan, "7-off-the-globe.bmp");
    ReadCorners(main, maps.clampedFields);
}

} // namespace

const POINT kCornerFields[4] = {{118, 69}, {161, 69}, {20, 237}, {60, 237}};

ViewerSeen VisitViewer(DWORD processId, HWND main, const ViewerPlan& plan) {
    ViewerSeen seen;
    if (plan.openWithKey) desktop::PressKeys({VK_CONTROL, 'A'});
    else ChooseMenuItem(2, 0);   // Windows, Airport Viewer
    HWND viewer = desktop::WaitForWindow(processId, kTitle, 10000);
    seen.opened = viewer != nullptr;
    if (!viewer) return seen;
    seen.map = Map(viewer, plan, "6-viewer.bmp");
    if (HWND status = desktop::ChildAt(viewer, 6, 362)) seen.status = WindowTextOf(status);

    MoveAside(viewer, main);
    seen.mainClicked = ClickUncovered(main);
    seen.mainInFront = IsFrontDocument(main);
    if (seen.mainClicked && seen.mainInFront) {
        desktop::PressKeys({VK_CONTROL, 'A'});
        for (DWORD start = GetTickCount(); !seen.frontByKey && GetTickCount() - start < 5000; Sleep(50))
            seen.frontByKey = IsFrontDocument(viewer);
    }
    seen.windows = CountWindows(processId, kTitle);

    // back where it opened, wholly in the frame window
    SetWindowPos(viewer, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (!plan.retypedMaxlat.empty()) {
        HWND maxlat = desktop::ChildAt(main, kCornerFields[0].x, kCornerFields[0].y);
        SendMessageA(maxlat, EM_SETSEL, 0, -1);
        desktop::TypeInto(maxlat, plan.retypedMaxlat);
        seen.retyped = Map(viewer, plan, "6-viewer-retyped.bmp");
    }
    if (plan.draw) DrawRectangle(viewer, main, plan, seen);
    if (plan.navigate) Navigate(viewer, main, plan, seen.navigated);
    // the session goes on in the main window
    MoveAside(viewer, main);
    ClickUncovered(main);
    return seen;
}
