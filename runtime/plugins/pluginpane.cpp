// Plug-in panes. Mouse and key slots are called with a reference held on
// the instance, so that application code they run cannot free it; a slot
// that closed its control counts as handled and starts no tracking. The
// focus slots are called plainly. A control takes the keyboard focus only
// when its definition says so: then a click gives it the focus, Tab stops
// at it, and keys go to its key slot before the window sees them.
#include "pluginpane.h"
#include "pluginclasses.h"
#include "plugincontrols.h"
#include "core/objects/objects.h"
#include "core/services/periodictasks.h"
#include "ui/controls/controlbase.h"
#include "ui/controls/controlshortcuts.h"
#include "ui/panes/drawnpane.h"
#include "ui/drawing/graphics.h"
#include "ui/windows/windowinput.h"

namespace {

constexpr uint32_t kIdlePeriod = 10;
constexpr uint32_t kAcceptsFocus = 1;
enum { kSlotMouseEnter = 16, kSlotMouseExit = 17, kSlotMouseMove = 18 };

// The modifier keys as plug-ins read them: the event-record bits of the
// platform the plug-in interface comes from. Its command key is Control
// here, as in the runtime's menu shortcuts, so a key typed or a click made
// with Control held arrives with the command bit as well as the control
// bit. That platform's contextual click is a click with Control held: a
// right-button press arrives with the control bit alone.
enum : uint32_t {
    kCommandKey = 0x100, kShiftKey = 0x200, kCapsLock = 0x400, kOptionKey = 0x800, kControlKey = 0x1000
};

bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

uint32_t ModifierBits() {
    uint32_t bits = 0;
    if (KeyIsDown(VK_SHIFT)) bits |= kShiftKey;
    if (GetKeyState(VK_CAPITAL) & 1) bits |= kCapsLock;
    if (KeyIsDown(VK_MENU)) bits |= kOptionKey;
    if (KeyIsDown(VK_CONTROL)) bits |= kControlKey | kCommandKey;
    return bits;
}

// Shift, Control, Alt and Caps Lock only change the keys typed with them:
// pressed alone they are nothing to the key slot.
bool IsModifierKey(WPARAM key) {
    switch (key) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_CAPITAL:
    case VK_LSHIFT: case VK_RSHIFT: case VK_LCONTROL: case VK_RCONTROL: case VK_LMENU: case VK_RMENU:
        return true;
    default: return false;
    }
}

bool MouseButtonIsDown() { return KeyIsDown(VK_LBUTTON) || KeyIsDown(VK_RBUTTON); }

class PluginPane;

// The idle task and the pane it belongs to.
struct IdleTask {
    PeriodicTask task;
    PluginPane* pane;
};

class PluginPane : public DrawnPane {
public:
    PluginPane(ObjectInstance* control, const PluginClass* cls)
        : DrawnPane(control, AsControl(control)->runtimeWindow, AsRectControl(control)->bounds),
          cls_(cls) {
        idle_.task.next = nullptr;
        idle_.task.period = kIdlePeriod;
        idle_.task.run = RunIdle;
        idle_.pane = this;
    }

    void Open() {
        CreateDrawnPaneWindow(this, WS_EX_TRANSPARENT);
        if (Slot(kSlotIdle)) {
            AddPeriodicTask(&idle_.task);
            idleAdded_ = true;
        }
        if (auto open = reinterpret_cast<void (*)(ObjectInstance*)>(Slot(kSlotOpen))) open(control_);
    }

    void Forget() { instance_ = false; }

    void Paint(HDC dc) override {
        auto redraw = reinterpret_cast<void (*)(ObjectInstance*, ObjectInstance*)>(Slot(kSlotRedraw));
        if (!redraw || !visible || !instance_) return;
        RectControlFields* fields = AsRectControl(control_);
        uint8_t enabled = fields->enabled;
        // The controls of a window that is not the active one draw as disabled.
        if (!active || (window_ && !window_->active)) fields->enabled = 0;
        ObjectRef graphics(NewGraphics(dc, bounds_.Width(), bounds_.Height()));
        redraw(control_, graphics.get());
        DetachGraphics(graphics.get());
        fields->enabled = enabled;
    }

    bool MouseDown(int x, int y, bool rightButton) override {
        if (!TakeFocus()) return false;
        uint32_t modifiers = ModifierBits() | (rightButton ? kControlKey : 0);
        bool handled = false;
        bool closed = Call<bool (*)(ObjectInstance*, int, int, uint32_t)>(kSlotMouseDown, &handled, x, y, modifiers);
        return handled && !closed;
    }
    void MouseDrag(int x, int y) override { CallVoid<void (*)(ObjectInstance*, int, int)>(kSlotMouseDrag, x, y); }
    void MouseUp(int x, int y) override { CallVoid<void (*)(ObjectInstance*, int, int)>(kSlotMouseUp, x, y); }
    void MouseEnter() override { CallVoid<void (*)(ObjectInstance*)>(kSlotMouseEnter); }
    void MouseExit() override { CallVoid<void (*)(ObjectInstance*)>(kSlotMouseExit); }
    void MouseMove(int x, int y) override { CallVoid<void (*)(ObjectInstance*, int, int)>(kSlotMouseMove, x, y); }

    // The pane framework's state notification: slot 13 hears of every
    // state change once it has been applied (enabled, shown).
    void ApplyState(int code) override {
        DrawnPane::ApplyState(code);
        if (!instance_ || closing) return;
        if (auto changed = reinterpret_cast<void (*)(ObjectInstance*)>(Slot(kSlotStateChanged))) changed(control_);
    }

    bool AcceptsFocus() override { return (cls_->definition[3] & kAcceptsFocus) != 0; }

    void FocusChanged(bool gained) override {
        if (!AcceptsFocus() || !instance_) return;
        if (auto slot = reinterpret_cast<void (*)(ObjectInstance*)>(Slot(gained ? kSlotGotFocus : kSlotLostFocus)))
            slot(control_);
    }

    // The key slot gets the character that the key types (0 for none), its
    // virtual-key code and the modifier bits; keys typed with Control come
    // in as command keys. A key it takes types nothing into the window. A
    // key taken while a mouse button is held starts tracking the mouse, as
    // a press does; without a button down there is no release to wait for.
    bool KeyDown(UINT message, WPARAM key) override {
        if (!AcceptsFocus() || IsModifierKey(key)) return false;
        const UINT typing = message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
        HWND hwnd = hwnd_;
        RuntimeWindow* window = window_;
        MSG typed;
        bool types = PeekMessageA(&typed, hwnd, typing, typing, PM_NOREMOVE) != 0;
        uint32_t character = types ? typed.wParam & 0xFF : 0;
        uint32_t modifiers = ModifierBits();
        bool handled = false;
        if (Call<bool (*)(ObjectInstance*, uint32_t, uint32_t, uint32_t)>(kSlotKeyDown, &handled, character,
                                                                          key & 0xFF, modifiers))
            return true;
        if (!handled) return false;
        if (types) PeekMessageA(&typed, hwnd, typing, typing, PM_REMOVE);
        if (MouseButtonIsDown() && IsLiveRuntimeWindow(window)) StartCapture(window, this);
        return true;
    }

    // The pane's Alt shortcut goes with it: the shortcut table must not
    // point at a pane that is gone.
    void Close() override {
        RemoveShortcutsOf(nullptr, this);
        if (idleAdded_) RemovePeriodicTask(&idle_.task);
        idleAdded_ = false;
        if (instance_)
            if (auto close = reinterpret_cast<void (*)(ObjectInstance*)>(Slot(kSlotClose))) close(control_);
        DrawnPane::Close();
    }

private:
    void* Slot(int slot) const { return cls_->behaviour ? cls_->behaviour[slot] : nullptr; }

    // A press gives the focus to a control that takes it, before its click
    // slot runs; false when gaining it closed the control.
    bool TakeFocus() {
        HWND hwnd = hwnd_;
        if (!AcceptsFocus() || !hwnd || GetFocus() == hwnd) return true;
        SetFocus(hwnd);
        return IsWindow(hwnd) && Pane::FromHandle(hwnd) == this && !closing;
    }

    // Calls a slot with a reference on the instance; true when the call
    // closed the control (the instance went or its pane is closing).
    template <typename F, typename... A>
    bool Call(int slot, bool* result, A... arguments) {
        F routine = reinterpret_cast<F>(Slot(slot));
        if (!routine || !instance_) return false;
        ObjectInstance* instance = control_;
        LockObject(instance);
        bool answer = routine(instance, arguments...);
        // A pane taken from its control may be gone already: ask the control first.
        bool closed = AsControl(instance)->pane != this || closing || !instance_ || instance->refs <= 1;
        UnlockObject(instance);
        if (result) *result = answer;
        return closed;
    }

    template <typename F, typename... A>
    void CallVoid(int slot, A... arguments) {
        F routine = reinterpret_cast<F>(Slot(slot));
        if (!routine || !instance_) return;
        ObjectInstance* instance = control_;
        LockObject(instance);
        routine(instance, arguments...);
        UnlockObject(instance);
    }

    static void RunIdle(PeriodicTask* task) {
        PluginPane* pane = reinterpret_cast<IdleTask*>(task)->pane;
        if (!pane->instance_ || pane->closing) return;
        reinterpret_cast<void (*)(ObjectInstance*)>(pane->Slot(kSlotIdle))(pane->control_);
    }

    const PluginClass* cls_;
    bool instance_ = true;
    IdleTask idle_;
    bool idleAdded_ = false;
};

} // namespace

void CreatePluginPane(ObjectInstance* control) {
    const PluginClass* cls = PluginControlOf(control);
    RectControlFields* fields = AsRectControl(control);
    if (!cls || !fields->control.runtimeWindow) return;
    PluginPane* pane = new PluginPane(control, cls);
    AddPane(fields->control.runtimeWindow, pane);
    fields->control.pane = pane;
    RegisterMnemonicKey(pane, AsPluginControl(control)->mnemonic, ShortcutKind::Button);
    pane->Open();
}

void ForgetPaneInstance(ObjectInstance* control) {
    if (Pane* pane = AsControl(control)->pane) static_cast<PluginPane*>(pane)->Forget();
}

ObjectInstance* NewPluginPaneGraphics(ObjectInstance* control) {
    Pane* pane = AsControl(control)->pane;
    if (!pane) return nullptr;
    const Bounds& b = pane->bounds();
    return NewWindowGraphics(pane->hwnd(), RECT{b.left, b.top, b.right, b.bottom});
}
