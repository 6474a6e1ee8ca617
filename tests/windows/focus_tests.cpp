// The keyboard focus as keys typed with SendInput move it: Tab and the arrow
// keys in a window where no control has the focus yet, and the Edit menu
// once the focus has left a field for another window. And the keys that
// type no character, which reach the window's KeyDown when nothing before
// it took them.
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
    SetForegroundWindow(GetAncestor(hwnd, GA_ROOT));   // a document window's frame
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

// The caret's place in an edit field.
int CaretOf(HWND field) {
    DWORD start = 0;
    SendMessageA(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return static_cast<int>(start);
}

// A key pressed in a new window, the focus given to a control of it (or to
// none), "ab" typed first when that is the field; and what follows: what
// KeyDown logs (the navigation keys come as control characters), where the
// focus is, and where the field's caret is.
struct KeyCase {
    const char* what;
    const char* window;
    const char* focus;          // the control given the focus, "" for none
    WORD key;
    const char* log;
    const char* focusedAfter;
    int caret;                  // in the field afterwards; -1: no field
};

void PressInNewWindow(WindowImage& image, const KeyCase& c) {
    SCOPED_TRACE(c.what);
    ObjectRef window(image.Create(c.window));
    HWND hwnd = ShowInFront(window.get());
    Pane* focus = *c.focus ? PaneNamed(window.get(), c.focus) : nullptr;
    SetFocus(focus ? focus->hwnd() : hwnd);
    RunLoopFor(2000, [&] { return FocusedControl(window.get()) == c.focus; });
    ASSERT_EQ(c.focus, FocusedControl(window.get()));
    if (c.caret >= 0) {
        for (WORD key : {'A', 'B'}) Press(key);
        RunLoopFor(2000, [&] { return CaretOf(focus->hwnd()) == 2; });
    }
    image.ClearLog();
    Press(c.key);
    const std::string expected = c.log;
    RunLoopFor(expected.empty() ? 600 : 3000, [&] { return !expected.empty() && image.Log() == expected; });
    RunLoopFor(100);   // nothing comes twice
    EXPECT_EQ(expected, image.Log());
    EXPECT_EQ(c.focusedAfter, FocusedControl(window.get()));
    if (c.caret >= 0) EXPECT_EQ(c.caret, CaretOf(focus->hwnd())) << "the field moved its caret";
    RuntimeCloseWindow(window.get());
    RunLoopFor(100);
}

TEST(NavigationKeys, ReachKeyDownOnlyWhenNothingElseTookThem) {
    const KeyCase cases[] = {
        {"Home", "Kind0Window", "", VK_HOME, "kind0:key=\x01 ", "", -1},
        {"End", "Kind0Window", "", VK_END, "kind0:key=\x04 ", "", -1},
        {"Page Up", "Kind0Window", "", VK_PRIOR, "kind0:key=\x0B ", "", -1},
        {"Page Down", "Kind0Window", "", VK_NEXT, "kind0:key=\x0C ", "", -1},
        {"Left", "Kind0Window", "", VK_LEFT, "kind0:key=\x1C ", "", -1},
        {"Right", "Kind0Window", "", VK_RIGHT, "kind0:key=\x1D ", "", -1},
        {"Up", "Kind0Window", "", VK_UP, "kind0:key=\x1E ", "", -1},
        {"Down", "Kind0Window", "", VK_DOWN, "kind0:key=\x1F ", "", -1},
        {"Delete", "Kind0Window", "", VK_DELETE, "kind0:key=\x7F ", "", -1},
        {"a letter, once", "Kind0Window", "", 'K', "kind0:key=k ", "", -1},
        {"Home, a drawn pane focused", "LocksWindow", "fixed", VK_HOME, "locks:key=\x01 ", "fixed", -1},
        {"Left moves the focus", "FocusWindow", "", VK_LEFT, "", "field", -1},
        {"Left in the field", "FocusWindow", "field", VK_LEFT, "", "field", 1},
        {"Home in the field", "FocusWindow", "field", VK_HOME, "", "field", 0},
    };
    for (const char* mode : {"single", "mdi"}) {
        SCOPED_TRACE(mode);
        WindowImage image(mode);
        ObjectRef keeper(image.Create("HiddenWindow"));   // closing the last window would end the run
        for (const KeyCase& c : cases) PressInNewWindow(image, c);
    }
}

} // namespace
