// The cursor shown over a window, as the pointer moved with SendInput finds
// it: the MouseCursor of the control under the pointer, else the window's,
// else the application's, else the arrow. The two cursors are the fixture
// images' project objects 3 and 4, made from their stored cursor files.
#include "windowtesting.h"
#include "msgboxwatcher.h"
#include "ui/controls/controlbase.h"
#include "ui/panes/pane.h"
#include "ui/windows/windowproperties.h"
#include "ui/loop/uistate.h"
#include "core/objects/applicationclass.h"
#include "core/image/projectobjects.h"
#include <gtest/gtest.h>

extern "C" void controlMouseCursorSetter(ObjectInstance* control, uint32_t, ObjectInstance* cursor);

namespace {

using SetAppCursor = void (*)(ObjectInstance* app, ObjectInstance* cursor);
using GetResourceFork = ObjectInstance* (*)(ObjectInstance* app);

// Who has which cursor (null: none), where the pointer is, what shows.
struct CursorCase {
    const char* what;
    int application, window, control;   // project numbers, 0 for nil
    int x, y;                           // content coordinates of "track"
    int shown;                          // project number, 0 for the arrow
};

TEST(MouseCursor, ControlThenWindowThenApplicationThenArrow) {
    MessageBoxWatcher boxes;
    WindowImage image("single");
    ASSERT_NE(nullptr, MouseCursorHandle(ProjectObject(3)));
    ASSERT_NE(nullptr, MouseCursorHandle(ProjectObject(4)));
    ASSERT_NE(MouseCursorHandle(ProjectObject(3)), MouseCursorHandle(ProjectObject(4)));
    auto setAppCursor = reinterpret_cast<SetAppCursor>(image.image()["SetAppMouseCursor"]);
    SendMouseAt(ParkingPoint());
    ObjectRef window(image.Create("TrackingWindow"));
    RunLoopFor(400);
    HWND hwnd = HandleOf(window.get());
    ASSERT_TRUE(IsWindowVisible(hwnd));
    SetForegroundWindow(hwnd);
    ObjectInstance* spot = RuntimeWindowOf(window.get())->firstPane->control();   // 100, 40, 60 x 40

    const CursorCase cases[] = {
        {"nobody has one", 0, 0, 0, 20, 20, 0},
        {"the application's", 3, 0, 0, 20, 20, 3},
        {"the application's over a control", 3, 0, 0, 120, 60, 3},
        {"the window's before the application's", 3, 4, 0, 20, 20, 4},
        {"the window's over a control without one", 3, 4, 0, 120, 60, 4},
        {"the control's before the window's", 0, 4, 3, 120, 60, 3},
        {"the control's only over the control", 0, 4, 3, 20, 20, 4},
        {"the control's before the application's", 4, 0, 3, 120, 60, 3},
    };
    const POINT origin = ContentOrigin(hwnd);
    for (const CursorCase& c : cases) {
        SCOPED_TRACE(c.what);
        setAppCursor(ApplicationObject(), ProjectObject(c.application));
        formMouseCursorSetter(window.get(), 0, ProjectObject(c.window));
        controlMouseCursorSetter(spot, 0, ProjectObject(c.control));
        SendMouseAt(ParkingPoint());
        RunLoopFor(150);
        SendMouseAt(POINT{origin.x + c.x, origin.y + c.y});
        HCURSOR expected = c.shown ? MouseCursorHandle(ProjectObject(c.shown)) : LoadCursorA(nullptr, IDC_ARROW);
        RunLoopFor(2000, [&] { return GetCursor() == expected; });
        EXPECT_EQ(expected, GetCursor());
    }

    // A cursor set while the pointer rests shows without a move.
    setAppCursor(ApplicationObject(), ProjectObject(3));
    controlMouseCursorSetter(spot, 0, nullptr);
    formMouseCursorSetter(window.get(), 0, nullptr);
    EXPECT_EQ(MouseCursorHandle(ProjectObject(3)), GetCursor()) << "the pointer rests over the window";
    setAppCursor(ApplicationObject(), nullptr);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), GetCursor());
    EXPECT_TRUE(boxes.Seen().empty()) << "no routine stopped at a report";
}

// In MDI mode the frame's own area, where no document window lies, shows
// the application-wide cursor too.
TEST(MouseCursor, TheApplicationsCursorShowsOverTheFrame) {
    WindowImage image("mdi");
    auto setAppCursor = reinterpret_cast<SetAppCursor>(image.image()["SetAppMouseCursor"]);
    RunLoopFor(300);
    SetForegroundWindow(gUI.frame);
    const POINT origin = ContentOrigin(gUI.mdiClient);
    for (int shown : {3, 0}) {
        SCOPED_TRACE(shown);
        setAppCursor(ApplicationObject(), ProjectObject(shown));
        SendMouseAt(ParkingPoint());
        RunLoopFor(150);
        SendMouseAt(POINT{origin.x + 60, origin.y + 60});
        HCURSOR expected = shown ? MouseCursorHandle(ProjectObject(shown)) : LoadCursorA(nullptr, IDC_ARROW);
        RunLoopFor(2000, [&] { return GetCursor() == expected; });
        EXPECT_EQ(expected, GetCursor());
    }
}

TEST(MouseCursor, TheApplicationHasNoResourceFork) {
    MessageBoxWatcher boxes;
    WindowImage image("single");
    auto getResourceFork = reinterpret_cast<GetResourceFork>(image.image()["GetAppResourceFork"]);
    EXPECT_EQ(nullptr, getResourceFork(ApplicationObject()));
    EXPECT_TRUE(boxes.Seen().empty()) << "the getter is built, not a report";
}

} // namespace
