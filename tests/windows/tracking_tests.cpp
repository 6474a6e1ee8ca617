// The pointer over real windows, moved with SendInput: a window's and its
// control's MouseEnter, MouseMove and MouseExit as the pointer crosses them,
// nothing outside the content area, drags while the window holds the
// capture, and the wheel turned over canvases. Outside MDI mode the loop
// polls the cursor; in MDI mode the windows' own mouse messages report it.
// Both modes run the same steps.
#include "windowtesting.h"
#include "ui/loop/uistate.h"
#include <gtest/gtest.h>

namespace {

// A pointer position in the content coordinates of the window (or the
// parking point far from it) with button flags, and the log it must give.
struct Step {
    int x, y;
    DWORD buttons;
    const char* log;
};
constexpr int kParked = -10000;

// Runs each step: the pointer moves, the loop runs until the step's log is
// complete (or a while, for steps that must log nothing), and nothing else
// was logged.
void RunSteps(WindowImage& image, HWND hwnd, const Step* steps, size_t count) {
    POINT origin = ContentOrigin(hwnd);
    for (size_t i = 0; i < count; i++) {
        const Step& s = steps[i];
        SCOPED_TRACE(testing::Message() << "step " << i << " at " << s.x << "," << s.y);
        image.ClearLog();
        POINT at = s.x == kParked ? ParkingPoint() : POINT{origin.x + s.x, origin.y + s.y};
        SendMouseAt(at, s.buttons);
        const std::string expected = s.log;
        RunLoopFor(expected.empty() ? 600 : 4000, [&] { return !expected.empty() && image.Log() == expected; });
        EXPECT_EQ(expected, image.Log());
    }
    image.ClearLog();
    RunLoopFor(400);
    EXPECT_EQ("", image.Log()) << "nothing comes late";
}

// Shows the tracking window with the pointer parked away from it.
HWND ShowTrackingWindow(WindowImage& image, ObjectInstance* window) {
    SendMouseAt(ParkingPoint());
    RunLoopFor(400);
    HWND hwnd = HandleOf(window);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    image.ClearLog();
    return hwnd;
}

// "spot" lies at 100, 40 and is 60 x 40; the window's content is 240 x 140.
TEST(MouseTracking, WindowAndControlEnterMoveAndExitInOrder) {
    const Step steps[] = {
        {20, -8, 0, ""},                                       // the title bar is not content
        {20, 20, 0, "track:enter track:move(20,20) "},
        {60, 30, 0, "track:move(60,30) "},
        {110, 50, 0, "spot:enter spot:move(10,10) track:move(110,50) "},
        {125, 65, 0, "spot:move(25,25) track:move(125,65) "},
        {200, 100, 0, "spot:exit track:move(200,100) "},
        {130, 60, 0, "spot:enter spot:move(30,20) track:move(130,60) "},
        {kParked, 0, 0, "spot:exit track:exit "},              // straight out from the control
        {20, 20, 0, "track:enter track:move(20,20) "},
        {20, -8, 0, "track:exit "},
        {kParked, 0, 0, ""},
    };
    for (const char* mode : {"single", "mdi"}) {
        SCOPED_TRACE(mode);
        WindowImage image(mode);
        ObjectRef window(image.Create("TrackingWindow"));
        HWND hwnd = ShowTrackingWindow(image, window.get());
        RunSteps(image, hwnd, steps, sizeof steps / sizeof *steps);
        EXPECT_EQ(nullptr, gUI.trackedWindow);
    }
}

// The pointer waits where the window will show: once the loop has shown it,
// the window is entered without the pointer moving again.
TEST(MouseTracking, WindowShownUnderThePointerIsEntered) {
    for (const char* mode : {"single", "mdi"}) {
        SCOPED_TRACE(mode);
        WindowImage image(mode);
        SendMouseAt(ParkingPoint());
        ObjectRef window(image.Create("TrackingWindow"));
        POINT origin = ContentOrigin(HandleOf(window.get()));
        SendMouseAt(POINT{origin.x + 20, origin.y + 20});
        RunLoopFor(3000, [&] { return image.Log() == "track:enter track:move(20,20) "; });
        EXPECT_EQ("track:enter track:move(20,20) ", image.Log());
        SendMouseAt(ParkingPoint());
        RunLoopFor(3000, [&] { return image.Log() == "track:enter track:move(20,20) track:exit "; });
        EXPECT_EQ("track:enter track:move(20,20) track:exit ", image.Log());
    }
}

TEST(MouseTracking, MovesWhileCapturedAreDrags) {
    const Step steps[] = {
        {20, 20, 0, "track:enter track:move(20,20) "},
        {20, 20, MOUSEEVENTF_LEFTDOWN, "track:down(20,20) "},
        {60, 30, 0, "track:drag(60,30) "},
        {110, 50, 0, "track:drag(110,50) "},                   // over the control: still the window's
        {300, 170, 0, "track:drag(300,170) "},                 // outside the window
        {300, 170, MOUSEEVENTF_LEFTUP, "track:up(300,170) track:exit "},
        {kParked, 0, 0, ""},
    };
    for (const char* mode : {"single", "mdi"}) {
        SCOPED_TRACE(mode);
        WindowImage image(mode);
        image.Global<bool>("mouseDownResult") = true;
        ObjectRef window(image.Create("TrackingWindow"));
        HWND hwnd = ShowTrackingWindow(image, window.get());
        RunSteps(image, hwnd, steps, sizeof steps / sizeof *steps);
        EXPECT_EQ(nullptr, gUI.captureWindow);
    }
}

// The wheel message goes to the window with the focus; the turn goes to the
// canvas under the pointer, in its own coordinates, in whole notches.
// "near" lies at 20, 20 and "far" at 120, 20, both 80 x 60.
TEST(MouseWheel, TurnsGoToTheCanvasUnderThePointer) {
    struct Turn {
        int x, y, delta;
        const char* log;
    } const turns[] = {
        {30, 35, WHEEL_DELTA, "near:wheel(10,15,1) "},
        {30, 35, -2 * WHEEL_DELTA, "near:wheel(10,15,-2) "},
        {150, 70, 3 * WHEEL_DELTA, "far:wheel(30,50,3) "},
        {110, 50, WHEEL_DELTA, ""},                            // between the canvases
    };
    for (const char* mode : {"single", "mdi"}) {
        SCOPED_TRACE(mode);
        WindowImage image(mode);
        ObjectRef window(image.Create("WheelWindow"));
        HWND hwnd = ShowTrackingWindow(image, window.get());
        SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));
        RunLoopFor(2000, [&] { return GetFocus() == hwnd; });
        ASSERT_EQ(hwnd, GetFocus()) << "the window has the focus";
        POINT origin = ContentOrigin(hwnd);
        for (const Turn& turn : turns) {
            SCOPED_TRACE(testing::Message() << turn.delta << " at " << turn.x << "," << turn.y);
            SendMouseAt(POINT{origin.x + turn.x, origin.y + turn.y});
            RunLoopFor(200);
            image.ClearLog();
            SendWheel(turn.delta);
            const std::string expected = turn.log;
            RunLoopFor(expected.empty() ? 600 : 4000, [&] { return !expected.empty() && image.Log() == expected; });
            EXPECT_EQ(expected, image.Log());
        }
        SendMouseAt(ParkingPoint());
    }
}

} // namespace
