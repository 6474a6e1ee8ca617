// Plug-in panes in a real runtime window, driven by real clicks and key
// presses: which control the keyboard focus goes to, what the key slot
// receives and what its answer leaves to the window, and the colour behind
// a control. The test plug-in's Keypad (takes the focus) and Plate (does
// not) write down every slot call.
#include "controlhost.h"
#include "storedplugin.h"
#include "core/strings/string.h"
#include "plugins/pluginclasses.h"
#include "ui/controls/canvas.h"
#include "ui/windows/windowproperties.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

extern "C" void DescribedCheckBoxAction(ObjectInstance*) {}
extern "C" void DescribedTimerAction(ObjectInstance*) {}
extern "C" void DescribedCanvasPaint(ObjectInstance*, ObjectInstance*) {}
extern "C" void OPALSetSpecialBackground(ObjectInstance* instance, uint32_t* colour);
extern "C" void ControlVisibleSetter(ObjectInstance* control, uint32_t, bool visible);
extern "C" void controlEnabledSetter(ObjectInstance* control, uint32_t, bool enabled);
extern "C" void editBackColorSetter(ObjectInstance* field, uint32_t, uint32_t color);

namespace {

ClassRecord* Named(const char* name) { return FindClassNamed(name, uint32_t(strlen(name))); }

// One slot call as the test plug-in wrote it down.
struct SlotCall {
    void* instance;
    int slot;
    unsigned a, b, c;
    bool operator==(const SlotCall& o) const {
        return instance == o.instance && slot == o.slot && a == o.a && b == o.b && c == o.c;
    }
};

std::ostream& operator<<(std::ostream& out, const SlotCall& call) {
    return out << "{" << call.instance << " slot " << call.slot << ": " << call.a << ", " << call.b << ", "
               << call.c << "}";
}

// The calls since the last time asked, without the redraws (not written
// down) and the mouse positions (slot 3 keeps only its modifiers here).
std::vector<SlotCall> TakeCalls() {
    using Reader = const SlotCall* (*)(int*, bool);
    auto read = reinterpret_cast<Reader>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("tplugin.dll"), "TestPluginSlotCalls")));
    if (!read) return {};                 // not installed yet
    int count = 0;
    const SlotCall* calls = read(&count, true);
    std::vector<SlotCall> taken;
    for (int i = 0; i < count; i++) {
        SlotCall call = calls[i];
        if (call.slot == 3) call.a = call.b = 0;
        taken.push_back(call);
    }
    return taken;
}

SlotCall Call(ObjectInstance* instance, int slot, unsigned a = 0, unsigned b = 0, unsigned c = 0) {
    return SlotCall{instance, slot, a, b, c};
}

HWND PaneWindow(ObjectInstance* control) { return AsControl(control)->pane->hwnd(); }

// What the application's handlers saw.
struct Seen {
    bool answer = false;                 // Typed's result
    std::vector<std::string> windowKeys; // the window's KeyDown
    std::vector<int32_t> typedRefs, focusRefs;
    ControlHost* closeOnKey = nullptr;
} seen;

bool Typed(ObjectInstance* pad, int, int, int) {
    seen.typedRefs.push_back(pad->refs);
    if (seen.closeOnKey) seen.closeOnKey->CloseWindow();
    return seen.answer;
}

void Focused(ObjectInstance* pad, bool) { seen.focusRefs.push_back(pad->refs); }

bool WindowKeyDown(ObjectInstance*, StringObject* key) {
    seen.windowKeys.push_back(StringText(key));
    return true;
}

// The window as an application's subclass with a KeyDown handler.
void HandleWindowKeys(ControlHost& host) {
    static ClassRecord* keyWindow;
    ObjectInstance* window = host.windowObject();
    if (!keyWindow) keyWindow = SubclassWith("KeyWindow", window->cls, {{"KeyDown", AsHandler(WindowKeyDown)}});
    window->cls = keyWindow;
}

ClassRecord* MyKeypad() {
    static ClassRecord* cls =
        SubclassWith("MyKeypad", Named("Keypad"), {{"Typed", AsHandler(Typed)}, {"Focus", AsHandler(Focused)}});
    return cls;
}

// A plate at (20, 20) with its pane, its calls so far taken.
ObjectInstance* PlateIn(ControlHost& host) {
    ObjectInstance* plate = host.New(Named("Plate"), 20, 20, 80, 30);
    host.CreatePane(plate);
    TakeCalls();
    return plate;
}

class PluginPanes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallStoredPlugin("tplugin.dll"); }
    void SetUp() override {
        seen = Seen{};
        TakeCalls();
    }
};

} // namespace

// A click gives the focus to a control that takes it, before its click slot
// runs, and never to one that does not; Tab and Shift+Tab go through the
// window's controls that take it, in the order they were made.
TEST_F(PluginPanes, ClicksAndTabGiveTheFocusOnlyToControlsThatTakeIt) {
    ControlHost host(320, 80);
    ObjectInstance* button = host.New(Named("PushButton"), 10, 10, 60, 24);
    ObjectInstance* first = host.New(Named("Keypad"), 80, 10, 60, 30);
    ObjectInstance* plate = host.New(Named("Plate"), 150, 10, 60, 30);
    ObjectInstance* second = host.New(Named("Keypad"), 220, 10, 60, 30);
    for (ObjectInstance* control : {button, first, plate, second}) host.CreatePane(control);
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(first, 9), Call(plate, 9), Call(second, 9)}));

    ClickAt(host.hwnd(), 160, 20);
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(plate, 3)}));
    EXPECT_NE(GetFocus(), PaneWindow(plate));

    ClickAt(host.hwnd(), 90, 20);
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(first, 6), Call(first, 3)}));
    EXPECT_EQ(GetFocus(), PaneWindow(first));
    ClickAt(host.hwnd(), 90, 20);                 // it has the focus already
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(first, 3)}));

    PressKey(VK_TAB);                             // over the plate
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(first, 7), Call(second, 6)}));
    EXPECT_EQ(GetFocus(), PaneWindow(second));
    PressKey(VK_TAB);                             // round to the button
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(second, 7)}));
    EXPECT_EQ(GetFocus(), PaneWindow(button));
    PressKey(VK_TAB, VK_SHIFT);
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(second, 6)}));

    controlEnabledSetter(first, 0, false);        // a disabled control is passed over
    PressKey(VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), PaneWindow(button));
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(first, 13, 1, 0), Call(second, 7)}));
}

// The key slot gets the character the key types, the key code and the
// modifier bits (shift 0x200; Control also sets the command bit 0x100);
// a key it takes goes no further, one it leaves reaches the window's
// KeyDown. It runs with a reference held on the instance, the focus slots
// without one.
TEST_F(PluginPanes, KeysGoToTheKeySlotAndWhatItLeavesToTheWindow) {
    ControlHost host(200, 80);
    HandleWindowKeys(host);
    ObjectInstance* pad = host.New(MyKeypad(), 20, 20, 80, 30);
    host.CreatePane(pad);
    ClickAt(host.hwnd(), 40, 30);
    ASSERT_EQ(GetFocus(), PaneWindow(pad));
    TakeCalls();

    struct Case {
        WORD key, modifier;
        bool answer;
        unsigned character, modifiers;
        const char* window;    // what the window's KeyDown got, "" for nothing
    } cases[] = {
        {'A', 0, true, 'a', 0, ""},
        {'A', 0, false, 'a', 0, "a"},
        {'B', VK_SHIFT, false, 'B', 0x200, "B"},
        {'K', VK_CONTROL, true, 0x0B, 0x1100, ""},
        {VK_F5, 0, false, 0, 0, ""},             // types no character
    };
    for (const Case& c : cases) {
        seen.answer = c.answer;
        seen.windowKeys.clear();
        PressKey(c.key, c.modifier);
        EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(pad, 8, c.character, c.key, c.modifiers)})) << c.key;
        std::string window;
        for (const std::string& key : seen.windowKeys) window += key;
        EXPECT_EQ(window, c.window) << c.key;
    }
    EXPECT_EQ(GetFocus(), PaneWindow(pad));

    PressKey(VK_TAB);                            // the only control: the focus stays
    ClickAt(host.hwnd(), 150, 60);               // the window's background keeps it too
    EXPECT_EQ(GetFocus(), PaneWindow(pad));
    ASSERT_FALSE(seen.focusRefs.empty());
    ASSERT_FALSE(seen.typedRefs.empty());
    EXPECT_EQ(seen.typedRefs[0], seen.focusRefs[0] + 1);
}

namespace {

// Slots 4 and 5 among the calls, positions left out.
std::vector<int> TrackingSlots(const std::vector<SlotCall>& calls) {
    std::vector<int> slots;
    for (const SlotCall& call : calls)
        if ((call.slot == 4 || call.slot == 5) && (slots.empty() || slots.back() != call.slot))
            slots.push_back(call.slot);
    return slots;
}

void MouseButton(bool down) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    SendInput(1, &input, sizeof input);
    ControlHost::Pump(100);
}

void MoveTo(HWND window, int x, int y) {
    POINT at = {x, y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    ControlHost::Pump(100);
}

} // namespace

// A key the key slot takes while a mouse button is held tracks the mouse
// as a taken press does: the moves and the release go to the control. With
// no button down there is no release to wait for, and the mouse stays free.
TEST_F(PluginPanes, AKeyTakenWithTheButtonHeldTracksTheMouse) {
    ControlHost host(200, 100);
    ObjectInstance* pad = host.New(MyKeypad(), 20, 20, 80, 30);
    host.CreatePane(pad);
    ClickAt(host.hwnd(), 40, 30);
    seen.answer = true;
    PressKey('A');
    MoveTo(host.hwnd(), 150, 70);
    ClickAt(host.hwnd(), 150, 70);
    EXPECT_EQ(TrackingSlots(TakeCalls()), std::vector<int>{});

    MoveTo(host.hwnd(), 150, 70);
    MouseButton(true);                 // on the window, which does not track it
    PressKey('A');
    MoveTo(host.hwnd(), 160, 80);
    MouseButton(false);
    MoveTo(host.hwnd(), 170, 90);
    EXPECT_EQ(TrackingSlots(TakeCalls()), (std::vector<int>{4, 5}));
    EXPECT_EQ(GetCapture(), nullptr);
}

// A press that slot 3 asks to track captures the mouse to the control's own
// pane: the plug-in finds the capture there (GetControlHWND) while it drags.
TEST_F(PluginPanes, ATrackedPressCapturesTheMouseToThePane) {
    ControlHost host(200, 100);
    ObjectInstance* pad = host.New(MyKeypad(), 20, 20, 80, 30);
    host.CreatePane(pad);
    ClickAt(host.hwnd(), 40, 30);       // the focus, so that the press below is a plain one
    auto track = reinterpret_cast<void (*)(bool)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("tplugin.dll"), "TestPluginTrackPresses")));
    ASSERT_NE(nullptr, track);
    track(true);
    TakeCalls();
    DragFrom(host.hwnd(), 40, 30, 150, 70);
    track(false);
    int drags = 0;
    for (const SlotCall& call : TakeCalls())
        if (call.slot == 4) {
            drags++;
            EXPECT_EQ(1u, call.c) << "captured to the pane while dragging";
        }
    EXPECT_GT(drags, 0);
    EXPECT_EQ(nullptr, GetCapture()) << "released with the button";
}

// A control that does not take the focus never gets a key, even when the
// program puts the focus on its pane: its keys are the window's.
TEST_F(PluginPanes, AControlThatTakesNoFocusGetsNoKeys) {
    ControlHost host(200, 80);
    HandleWindowKeys(host);
    ObjectInstance* plate = PlateIn(host);
    SetFocus(PaneWindow(plate));
    PressKey('Q');
    EXPECT_EQ(TakeCalls(), std::vector<SlotCall>{});
    EXPECT_EQ(seen.windowKeys, std::vector<std::string>{"q"});
}

// Application code run by the key slot that closes the window: the key
// counts as handled, the window sees nothing of it, and the instance lives
// on until the call has returned. A pane that closes reports no loss of the
// focus, only its closing.
TEST_F(PluginPanes, AKeyWhoseHandlerClosesTheWindowCountsAsHandled) {
    ControlHost host(200, 80);
    HandleWindowKeys(host);
    ObjectInstance* pad = host.New(MyKeypad(), 20, 20, 80, 30);
    host.CreatePane(pad);
    ClickAt(host.hwnd(), 40, 30);
    TakeCalls();
    seen.closeOnKey = &host;
    seen.answer = false;
    PressKey('Z');
    EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(pad, 8, 'z', 'Z', 0), Call(pad, 10)}));
    EXPECT_TRUE(seen.windowKeys.empty());
    EXPECT_EQ(pad->refs, 1);                     // the host's own reference
}

namespace {

// The count of each watched control when its pane's window is destroyed.
struct PaneEnd {
    HWND pane;
    ObjectInstance* control;
    int32_t refs = -1;
};
std::vector<PaneEnd> paneEnds;

LRESULT CALLBACK WatchPaneEnds(int code, WPARAM wParam, LPARAM lParam) {
    const CWPSTRUCT* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_DESTROY)
        for (PaneEnd& end : paneEnds)
            if (end.pane == message->hwnd) end.refs = end.control->refs;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// Closing a window closes every pane while its control is whole. A control
// that the window held alone closes its pane as it is destroyed: the
// plug-in's close slot runs before its destructor slot, both with the
// plug-in's data intact, and a built-in control's pane window goes while
// the control still holds the count of 1 that an object keeps while its
// destructors run (its freed block would hold the allocator's link there).
// A control the application still holds, with that one count left, keeps
// its instance and loses its pane.
TEST_F(PluginPanes, PanesCloseWhileTheirControlsAreWhole) {
    struct Case {
        const char* what;
        bool heldByTheApplication;
    } cases[] = {{"held by the window alone", false}, {"held by the application too", true}};
    for (const Case& c : cases) {
        ControlHost host(300, 100);
        ObjectInstance* sentinel = host.New(Named("Sentinel"), 10, 10, 40, 20);
        ObjectInstance* button = host.New(Named("PushButton"), 60, 10, 80, 24);
        ObjectInstance* canvas = host.New(Named("Canvas"), 150, 10, 100, 60);
        const char* names[] = {"sentinel", "button", "canvas"};
        ObjectInstance* controls[] = {sentinel, button, canvas};
        for (int i = 0; i < 3; i++) {
            if (c.heldByTheApplication) LockObject(controls[i]);
            host.Adopt(controls[i], names[i]);
            host.CreatePane(controls[i]);
        }
        paneEnds = {{PaneWindow(button), button}, {PaneWindow(canvas), canvas}};
        EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(sentinel, 0, 1), Call(sentinel, 9, 1)})) << c.what;

        HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchPaneEnds, nullptr, GetCurrentThreadId());
        host.CloseWindow();
        UnhookWindowsHookEx(hook);
        std::vector<SlotCall> expected = {Call(sentinel, 10, 1)};
        if (!c.heldByTheApplication) expected.push_back(Call(sentinel, 1, 1));
        EXPECT_EQ(TakeCalls(), expected) << c.what;
        for (const PaneEnd& end : paneEnds) EXPECT_EQ(end.refs, 1) << c.what;
        if (!c.heldByTheApplication) continue;

        for (ObjectInstance* control : controls) {
            EXPECT_EQ(AsControl(control)->pane, nullptr) << c.what;
            UnlockObject(control);
        }
        EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(sentinel, 1, 1)})) << c.what;
    }
}

namespace {

uint32_t BehindOf(ObjectInstance* control) {
    uint32_t colour = 0x123456;
    OPALSetSpecialBackground(control, &colour);
    return colour;
}

uint32_t AsRgb(COLORREF colour) {
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

} // namespace

// The colour behind a control: the window's own when nothing on its level
// that shows and takes input encloses the control and has a colour (a
// canvas has none; the controls on a canvas are the canvas's, not the
// window's), the system's face colour without one, white without a pane.
TEST_F(PluginPanes, TheColourBehindAControl) {
    ControlHost host(360, 160);
    ObjectInstance* field = host.New(Named("EditField"), 10, 10, 150, 60);
    ObjectInstance* canvas = host.New(Named("Canvas"), 180, 10, 170, 140);
    ObjectInstance* onWindow = host.New(Named("Plate"), 10, 100, 60, 30);
    ObjectInstance* onField = host.New(Named("Plate"), 20, 20, 60, 30);
    ObjectInstance* overField = host.New(Named("Plate"), 100, 40, 80, 40);    // runs off its edge
    ObjectInstance* onCanvas = host.New(Named("Plate"), 200, 30, 60, 30);
    ObjectInstance* fieldOnCanvas = host.New(Named("EditField"), 190, 80, 150, 60);
    ObjectInstance* onCanvasField = host.New(Named("Plate"), 200, 90, 60, 30);
    EXPECT_EQ(BehindOf(onWindow), 0xFFFFFFu);                                 // no pane yet
    for (ObjectInstance* control : {field, canvas, onWindow, onField, overField, onCanvas, fieldOnCanvas, onCanvasField})
        host.CreatePane(control);
    for (ObjectInstance* control : {onCanvas, fieldOnCanvas, onCanvasField}) EncloseInCanvas(canvas, control);
    editBackColorSetter(field, 0, 0xFFEE00);
    editBackColorSetter(fieldOnCanvas, 0, 0x00EEFF);

    const uint32_t face = AsRgb(GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(BehindOf(onWindow), face);
    EXPECT_EQ(BehindOf(onField), 0xFFEE00u);
    EXPECT_EQ(BehindOf(overField), face);
    EXPECT_EQ(BehindOf(onCanvas), face);
    EXPECT_EQ(BehindOf(onCanvasField), face);       // that field lies on the canvas

    windowBackColorSetter(host.windowObject(), 0, 0x336699);
    windowHasBackColorSetter(host.windowObject(), 0, 1);
    struct Case { const char* what; bool fieldVisible, fieldEnabled; uint32_t onWindow, onField, onCanvas; } cases[] = {
        {"shown", true, true, 0x336699, 0xFFEE00, 0x336699},
        {"hidden", false, true, 0x336699, 0x336699, 0x336699},
        {"disabled", true, false, 0x336699, 0x336699, 0x336699},
    };
    for (const Case& c : cases) {
        ControlVisibleSetter(field, 0, c.fieldVisible);
        controlEnabledSetter(field, 0, c.fieldEnabled);
        EXPECT_EQ(BehindOf(onWindow), c.onWindow) << c.what;
        EXPECT_EQ(BehindOf(onField), c.onField) << c.what;
        EXPECT_EQ(BehindOf(onCanvas), c.onCanvas) << c.what;
    }

    // The plates draw their faces in that colour.
    ControlHost::Pump(200);
    RedrawWindow(host.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ControlHost::Pump(200);
    HDC dc = GetDC(host.hwnd());
    EXPECT_EQ(GetPixel(dc, 30, 110), RGB(0x33, 0x66, 0x99));
    ReleaseDC(host.hwnd(), dc);
}

namespace {

// A press of the left or right button at client coordinates of the window,
// with a modifier key held.
void PressAt(HWND window, int x, int y, bool right, WORD modifier) {
    POINT at = {x, y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    ControlHost::Pump(30);
    INPUT inputs[4] = {};
    UINT n = 0;
    auto key = [&](bool up) {
        inputs[n].type = INPUT_KEYBOARD;
        inputs[n].ki.wVk = modifier;
        inputs[n++].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    };
    if (modifier) key(false);
    inputs[n].type = INPUT_MOUSE;
    inputs[n++].mi.dwFlags = right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN;
    inputs[n].type = INPUT_MOUSE;
    inputs[n++].mi.dwFlags = right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP;
    if (modifier) key(true);
    SendInput(n, inputs, sizeof(INPUT));
    ControlHost::Pump(300);
}

} // namespace

// The click slot gets the modifier bits of the press, as the key slot does
// (Control also sets the command bit), and a right-button press as the
// contextual click of those bits: the control bit alone.
TEST_F(PluginPanes, TheClickSlotGetsTheModifiersAndTheButton) {
    ControlHost host(200, 80);
    ObjectInstance* plate = PlateIn(host);
    struct Case {
        const char* what;
        bool right;
        WORD modifier;
        unsigned modifiers;
    } cases[] = {
        {"left", false, 0, 0},
        {"Shift and left", false, VK_SHIFT, 0x200},
        {"Control and left", false, VK_CONTROL, 0x1100},
        {"right", true, 0, 0x1000},
        {"Shift and right", true, VK_SHIFT, 0x1200},
    };
    for (const Case& c : cases) {
        PressAt(host.hwnd(), 40, 30, c.right, c.modifier);
        EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(plate, 3, 0, 0, c.modifiers)})) << c.what;
    }
}

// Every change of a pane's state reaches slot 13 once it has been applied:
// the control reads as it now is.
TEST_F(PluginPanes, StateChangesReachSlot13) {
    ControlHost host(200, 80);
    ObjectInstance* plate = PlateIn(host);
    struct Case {
        const char* what;
        void (*change)(ObjectInstance*, uint32_t, bool);
        bool value;
        unsigned visible, enabled;
    } cases[] = {
        {"hidden", ControlVisibleSetter, false, 0, 1},
        {"disabled", controlEnabledSetter, false, 0, 0},
        {"shown", ControlVisibleSetter, true, 1, 0},
        {"enabled", controlEnabledSetter, true, 1, 1},
    };
    for (const Case& c : cases) {
        c.change(plate, 0, c.value);
        EXPECT_EQ(TakeCalls(), (std::vector<SlotCall>{Call(plate, 13, c.visible, c.enabled)})) << c.what;
    }
}
