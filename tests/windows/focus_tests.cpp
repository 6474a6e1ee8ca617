// The keyboard focus as keys typed with SendInput move it: Tab and the arrow
// keys in a window where no control has the focus yet, and the Edit menu
// once the focus has left a field for another window.
#include "windowtesting.h"
#include "ui/controls/controlbase.h"
#include "ui/menus/menubar.h"
#include "ui/menus/menuitems.h"
#include "ui/menus/menucommands.h"
#include "ui/panes/pane.h"
#include "ui/loop/uistate.h"
#include "core/strings/string.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Presses and releases the key, with a modifier key held around it.
void Press(WORD key, WORD modifier = 0) {
    std::vector<INPUT> keys;
    auto add = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    if (modifier) add(modifier, false);
    add(key, false);
    add(key, true);
    if (modifier) add(modifier, true);
    SendInput(UINT(keys.size()), keys.data(), sizeof(INPUT));
}

// The name of the control whose pane has the focus; "" for none.
std::string FocusedControl(ObjectInstance* window) {
    RuntimeWindow* runtimeWindow = RuntimeWindowOf(window);
    Pane* pane = runtimeWindow ? FindPane(runtimeWindow, GetFocus()) : nullptr;
    return pane ? StringText(AsControl(pane->control())->name) : "";
}

Pane* PaneNamed(ObjectInstance* window, const char* name) {
    for (Pane* pane = RuntimeWindowOf(window)->firstPane; pane; pane = pane->nextInWindow)
        if (std::string(StringText(AsControl(pane->control())->name)) == name) return pane;
    return nullptr;
}

// Shows the window in front, the loop having run until it is active.
HWND ShowInFront(ObjectInstance* window) {
    EXPECT_NE(nullptr, RuntimeWindowOf(window)) << "the window was made";
    RunLoopFor(2000, [&] { return IsWindowVisible(HandleOf(window)); });
    HWND hwnd = HandleOf(window);
    SetForegroundWindow(hwnd);
    RunLoopFor(2000, [&] { return gUI.frontWindow == RuntimeWindowOf(window); });
    return hwnd;
}

// "focus" holds the push buttons "one" and "two", then the edit field "field".
TEST(KeyboardFocus, FirstKeyInAWindowWithoutFocusControl) {
    struct Case {
        const char* what;
        WORD key, modifier;
        const char* focused;
    } const cases[] = {
        {"Tab", VK_TAB, 0, "one"},        {"Shift+Tab", VK_TAB, VK_SHIFT, "field"},
        {"Right", VK_RIGHT, 0, "one"},    {"Down", VK_DOWN, 0, "one"},
        {"Left", VK_LEFT, 0, "field"},    {"Up", VK_UP, 0, "field"},
    };
    WindowImage image("single");
    ObjectRef keeper(image.Create("HiddenWindow"));   // closing the last window would end the run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectRef window(image.Create("FocusWindow"));
        ShowInFront(window.get());
        ASSERT_EQ("", FocusedControl(window.get())) << "a window opens with no control focused";
        Press(c.key, c.modifier);
        RunLoopFor(2000, [&] { return FocusedControl(window.get()) == c.focused; });
        EXPECT_EQ(c.focused, FocusedControl(window.get()));
        RuntimeCloseWindow(window.get());
        RunLoopFor(100);
    }
}

bool Grayed(HMENU menu, UINT position) {
    return (GetMenuState(menu, position, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED)) != 0;
}

// A field with its text selected loses the focus to another window: the
// Edit menu and its commands are that window's now, and the text stays.
TEST(KeyboardFocus, TheEditMenuLeavesWithTheFocus) {
    WindowImage image("single");
    image.Global<bool>("cutHandled") = true;
    ObjectRef fields(image.Create("FocusWindow"));
    HWND fieldsWindow = ShowInFront(fields.get());
    Pane* field = PaneNamed(fields.get(), "field");
    ASSERT_NE(nullptr, field);
    RECT place;
    GetWindowRect(field->hwnd(), &place);
    SendMouseAt(POINT{place.left + 5, place.top + 5}, MOUSEEVENTF_LEFTDOWN);
    SendMouseAt(POINT{place.left + 5, place.top + 5}, MOUSEEVENTF_LEFTUP);
    RunLoopFor(2000, [&] { return GetFocus() == field->hwnd(); });
    for (WORD key : {'A', 'B', 'C'}) Press(key);
    RunLoopFor(300);
    SendMessageA(field->hwnd(), EM_SETSEL, 0, -1);
    ASSERT_EQ(field, gUI.focusPane);

    ObjectRef other(image.Create("Kind0Window"));
    ShowInFront(other.get());
    EXPECT_EQ(nullptr, gUI.focusPane) << "no control of the front window has the focus";
    HMENU bar = MenuBarHandle(), edit = GetSubMenu(bar, 1);
    SendMessageA(fieldsWindow, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    EXPECT_TRUE(Grayed(edit, 2)) << "Cut: nothing in front serves it";
    image.ClearLog();
    ObjectRef cut(RuntimeMenuReference(StringRef(NewStringFromText("EditCut")).get()));
    SendMessageA(fieldsWindow, WM_COMMAND, AsMenuItem(cut.get())->commandId, 0);   // Cut chosen
    EXPECT_EQ("kind0:cut ", image.Log()) << "the front window's menu handler";
    char text[16] = "";
    GetWindowTextA(field->hwnd(), text, sizeof text);
    EXPECT_STREQ("abc", text) << "the field in the window behind kept its text";
}

} // namespace
