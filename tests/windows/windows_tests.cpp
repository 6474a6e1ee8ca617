// Windows made from their descriptions: kinds, styles and placement, when
// they show, closing during Open, the modal refusal and the dialog owner.
#include "windowtesting.h"
#include "msgboxwatcher.h"
#include "ui/shell/dialogowner.h"
#include "ui/loop/uistate.h"
#include "core/objects/properties.h"
#include "core/entrytable/entrytable.h"
#include "core/strings/string.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct PlacementCase {
    const char* label;
    int width, height;
    DWORD style, exStyle;     // bits that must be set
};

TEST(WindowKinds, PlaceEachKindAndGiveItsStyles) {
    WindowImage image("single");
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    const PlacementCase cases[] = {
        {"Kind0Window", 200, 100, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, 0},
        {"Kind2Window", 300, 150, WS_POPUP | WS_DLGFRAME, 0},
        {"Kind3Window", 160, 80, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOPMOST | WS_EX_TOOLWINDOW},
        {"ModalWindow", 220, 90, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
    };
    const POINT expected[] = {
        {10, 50},
        {(screenWidth - 300) / 2, (screenHeight - 150) / 4},
        {4, 100},
        {(screenWidth - 220) / 2, (screenHeight - 90) / 4},
    };
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(cases[i].label);
        ObjectRef window(image.Create(cases[i].label));
        HWND hwnd = HandleOf(window.get());
        ASSERT_TRUE(hwnd);
        EXPECT_FALSE(IsWindowVisible(hwnd)) << "shown before the loop ran";
        POINT origin = ContentOrigin(hwnd);
        EXPECT_EQ(expected[i].x, origin.x);
        EXPECT_EQ(expected[i].y, origin.y);
        RECT client;
        GetClientRect(hwnd, &client);
        EXPECT_EQ(cases[i].width, client.right);
        EXPECT_EQ(cases[i].height, client.bottom);
        DWORD style = GetWindowLongA(hwnd, GWL_STYLE), exStyle = GetWindowLongA(hwnd, GWL_EXSTYLE);
        EXPECT_EQ(cases[i].style, style & cases[i].style);
        EXPECT_EQ(cases[i].exStyle, exStyle & cases[i].exStyle);
        char className[32];
        GetClassNameA(hwnd, className, sizeof className);
        EXPECT_STREQ("OBWindow", className);
        // The window's bounds read back through its properties.
        const WindowFields* w = AsWindow(window.get());
        EXPECT_EQ(expected[i].x, w->bounds.left);
        EXPECT_EQ(cases[i].height, w->bounds.Height());
        EXPECT_EQ(w->bounds, w->creation);
    }
    RunLoopFor(300);
    for (RuntimeWindow* rw = FirstRuntimeWindow(); rw; rw = rw->nextWindow)
        EXPECT_TRUE(IsWindowVisible(rw->hwnd)) << "a window that wants to be visible shows in the loop";
    // Only the overlapped window hears of its size and place as it shows;
    // the system tells the others while it makes them, before they are ours.
    EXPECT_EQ("kind0:open kind2:open kind3:open modal:open kind0:resized kind0:moved ", image.Log());
}

TEST(WindowKinds, MainWindowCarriesTheMenuBarOutsideMdiMode) {
    WindowImage image("single");
    ObjectRef first(image.Create("Kind0Window"));
    ObjectRef second(image.Create("Kind0Window"));
    EXPECT_TRUE(GetMenu(HandleOf(first.get())));
    EXPECT_FALSE(GetMenu(HandleOf(second.get())));
    EXPECT_EQ(HandleOf(second.get()), DialogOwner()) << "the newest window of Frame 0 owns dialogs";
}

TEST(WindowKinds, FrameOutsideTheTableIsAFailedAssertion) {
    WindowImage image("single");
    MessageBoxWatcher watcher;
    watcher.Answer({IDOK});
    EXPECT_EQ(nullptr, image.Create("BadKindWindow"));
    ASSERT_TRUE(watcher.WaitForBoxes(1));
    EXPECT_EQ(FailedAssertionText(4, "window", 0), watcher.Seen()[0].text);
    EXPECT_EQ(nullptr, FirstRuntimeWindow());
}

// "Visible" "False", or no "Visible" pair at all.
TEST(WindowVisibility, HiddenWindowStaysHiddenUntilShown) {
    for (const char* label : {"HiddenWindow", "UnstatedWindow"}) {
        SCOPED_TRACE(label);
        WindowImage image("single");
        ObjectRef window(image.Create(label));
        HWND hwnd = HandleOf(window.get());
        RunLoopFor(300);
        EXPECT_FALSE(IsWindowVisible(hwnd));
        EXPECT_FALSE(AsWindow(window.get())->visible);
        RuntimeShowWindow(window.get());
        EXPECT_TRUE(IsWindowVisible(hwnd));
        EXPECT_TRUE(AsWindow(window.get())->visible);
        RuntimeHideWindow(window.get());
        EXPECT_FALSE(IsWindowVisible(hwnd));
        RunLoopFor(200);
        EXPECT_FALSE(IsWindowVisible(hwnd)) << "hiding clears the wish to be visible";
    }
}

TEST(WindowVisibility, SizeSetThroughPropertiesTakesEffectInTheLoop) {
    WindowImage image("single");
    ObjectRef window(image.Create("Kind0Window"));
    StringRef width(NewStringFromText("Width")), value(NewStringFromText("260"));
    ASSERT_TRUE(SetPropertyFromText(window.get(), width.get(), value.get()));
    RECT client;
    GetClientRect(HandleOf(window.get()), &client);
    EXPECT_EQ(200, client.right) << "not before the next iteration";
    RunLoopFor(200);
    GetClientRect(HandleOf(window.get()), &client);
    EXPECT_EQ(260, client.right);
}

// The accessors of the properties used at creation, as an image's code
// reaches them by name: each reads what the description stored, and a
// new value reads back.
TEST(WindowProperties, CreationPropertiesReadAndStoreThroughTheirAccessors) {
    WindowImage image("single");
    ObjectRef window(image.Create("ShapedWindow"));
    ASSERT_NE(nullptr, HandleOf(window.get()));
    struct Case {
        const char* getter;
        const char* setter;
        bool boolean;                           // a Boolean result is its low byte
        int32_t described, changed;
    } const cases[] = {
        {"windowFrameGetter", "windowFrameSetter", false, 3, 7},
        {"windowPlacementGetter", "windowPlacementSetter", false, 5, 2},
        {"windowCloseBoxGetter", "windowCloseBoxSetter", true, 1, 0},
        {"windowGrowIconGetter", "windowGrowIconSetter", true, 0, 1},
        {"windowZoomIconGetter", "windowZoomIconSetter", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.getter);
        auto get = reinterpret_cast<int32_t (*)(ObjectInstance*, uint32_t)>(LinkLookup(c.getter));
        auto set = reinterpret_cast<void (*)(ObjectInstance*, uint32_t, int32_t)>(LinkLookup(c.setter));
        ASSERT_TRUE(get && set);
        auto read = [&] { return c.boolean ? get(window.get(), 0) & 0xFF : get(window.get(), 0); };
        EXPECT_EQ(c.described, read());
        set(window.get(), 0, c.changed);
        EXPECT_EQ(c.changed, read());
    }
    EXPECT_EQ(7, AsWindow(window.get())->frame);
    EXPECT_EQ(2, AsWindow(window.get())->placement);
}

TEST(WindowClosing, OpenHandlerThatClosesItsWindowGivesNilAndClearsTheSlot) {
    WindowImage image("single");
    ObjectInstance* slot = nullptr;
    EXPECT_EQ(nullptr, image.Create("SelfClosingWindow", &slot));
    EXPECT_EQ(nullptr, slot);
    EXPECT_EQ("selfclose:open selfclose:close ", image.Log());
    EXPECT_EQ(nullptr, FirstRuntimeWindow());
    // It was the only window outside MDI mode: the program ends instead of
    // waiting for messages that no window will send.
    EXPECT_TRUE(RunLoopWithDriver([] {}, 10000));
}

TEST(WindowClosing, ImplicitInstanceSlotHoldsTheWindowUntilItCloses) {
    WindowImage image("single");
    ObjectInstance* slot = nullptr;
    ObjectRef window(image.Create("Kind0Window", &slot));
    EXPECT_EQ(window.get(), slot);
    RuntimeCloseWindow(window.get());
    EXPECT_EQ(nullptr, slot);
    EXPECT_EQ(nullptr, HandleOf(window.get()));
    EXPECT_EQ("kind0:open kind0:agree kind0:close ", image.Log());
    RuntimeCloseWindow(window.get());   // a closed window: nothing happens
    RuntimeShowWindow(window.get());
    EXPECT_EQ("kind0:open kind0:agree kind0:close ", image.Log());
}

TEST(Modality, ClickOnAnotherWindowIsRefusedWhileAModalWindowShows) {
    WindowImage image("single");
    ObjectRef main(image.Create("Kind0Window"));
    ObjectRef modal(image.Create("ModalWindow"));
    RunLoopFor(300);
    HWND mainHwnd = HandleOf(main.get()), modalHwnd = HandleOf(modal.get());
    EXPECT_EQ(modalHwnd, DialogOwner());
    EXPECT_EQ(mainHwnd, GetWindow(modalHwnd, GW_OWNER)) << "owned by the dialog owner of its creation";
    LRESULT answer = SendMessageA(mainHwnd, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(mainHwnd),
                                  MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(MA_NOACTIVATEANDEAT, answer);
    EXPECT_NE(MA_NOACTIVATEANDEAT, SendMessageA(modalHwnd, WM_MOUSEACTIVATE,
                                                reinterpret_cast<WPARAM>(modalHwnd),
                                                MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
    RuntimeHideWindow(modal.get());
    EXPECT_EQ(nullptr, DialogOwner()) << "a stack of hidden windows gives no owner";
    EXPECT_NE(MA_NOACTIVATEANDEAT, SendMessageA(mainHwnd, WM_MOUSEACTIVATE,
                                                reinterpret_cast<WPARAM>(mainHwnd),
                                                MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
    RuntimeCloseWindow(modal.get());
    EXPECT_EQ(mainHwnd, DialogOwner());
}

TEST(Modality, ShowModalReturnsWhenTheWindowCloses) {
    WindowImage image("single");
    ObjectRef main(image.Create("Kind0Window"));
    ObjectRef modal(image.Create("ModalWindow"));
    HWND modalHwnd = HandleOf(modal.get());
    std::thread closer([modalHwnd] {
        Sleep(500);
        PostMessageA(modalHwnd, WM_CLOSE, 0, 0);
    });
    RuntimeShowModal(modal.get());
    closer.join();
    EXPECT_EQ(nullptr, HandleOf(modal.get()));
    EXPECT_FALSE(gUI.quit) << "the main window keeps the program running";
}

} // namespace

namespace {

// Presses the keys in order and releases them in reverse, as a person would.
void PressKeys(std::initializer_list<WORD> codes) {
    std::vector<INPUT> keys;
    for (WORD code : codes) {
        INPUT key{};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = code;
        keys.push_back(key);
    }
    for (auto code = codes.end(); code != codes.begin();) {
        INPUT key{};
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = *--code;
        key.ki.dwFlags = KEYEVENTF_KEYUP;
        keys.push_back(key);
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

COLORREF PixelAt(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return colour;
}

// A document window of the frame paints its background, its backdrop
// picture at the top left, then what its Paint handler draws.
TEST(Painting, DocumentWindowPaintsBackdropThenPaint) {
    WindowImage image("mdi");
    ObjectRef window(image.Create("BackdropWindow"));
    HWND hwnd = HandleOf(window.get());
    char className[32];
    GetClassNameA(hwnd, className, sizeof className);
    EXPECT_STREQ("OB_MDICHILD", className);
    EXPECT_EQ(gUI.mdiClient, GetParent(hwnd));
    RunLoopFor(5000, [&] { return image.Global<int>("paintCount") > 0; });
    ASSERT_GT(image.Global<int>("paintCount"), 0);
    int before = image.Global<int>("paintCount");
    formRefresh(window.get());
    EXPECT_EQ(before + 1, image.Global<int>("paintCount")) << "formRefresh paints at once";
    EXPECT_EQ(RGB(220, 120, 200), PixelAt(hwnd, 2, 2)) << "the backdrop's top-left pixel";
    EXPECT_EQ(RGB(40, 120, 40), PixelAt(hwnd, 40, 20)) << "the backdrop's bottom-right quarter";
    EXPECT_EQ(RGB(0x33, 0x66, 0xCC), PixelAt(hwnd, 40, 50)) << "the Paint handler's rectangle";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), PixelAt(hwnd, 200, 150));
    // For the README's picture: with TESSEL_SCREENSHOT_MS set, a click on
    // "Edit" in the menu bar drops its menu down and keeps it open that long.
    char hold[16];
    if (GetEnvironmentVariableA("TESSEL_SCREENSHOT_MS", hold, sizeof hold)) {
        HWND frame = gUI.frame;
        std::atomic<bool> menuShown{false};
        std::thread hand([&] {
            Sleep(500);
            RECT edit;
            ASSERT_TRUE(GetMenuItemRect(frame, GetMenu(frame), 1, &edit));
            POINT at{(edit.left + edit.right) / 2, (edit.top + edit.bottom) / 2};
            SendMouseAt(at, MOUSEEVENTF_LEFTDOWN);
            SendMouseAt(at, MOUSEEVENTF_LEFTUP);
            Sleep(atoi(hold));
            HWND menu = FindWindowA("#32768", nullptr);
            menuShown = menu && IsWindowVisible(menu);
            PressKeys({VK_ESCAPE});
            PressKeys({VK_ESCAPE});
            SendMouseAt(ParkingPoint());
        });
        RunLoopFor(atoi(hold) + 1500);
        hand.join();
        EXPECT_TRUE(menuShown) << "the Edit menu was down";
    }
}

} // namespace
