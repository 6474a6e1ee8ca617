// The control host.
#include "controlhost.h"
#include "core/exceptions/compiledcalls.h"
#include "core/services/periodictasks.h"
#include "core/strings/string.h"
#include "core/strings/stringmap.h"
#include "ui/loop/keyboard.h"
#include <string>
#include <vector>

extern "C" void RuntimeInit(const uint32_t* classList);

namespace {

void AppendText(std::string& bytes, const std::string& text) {
    bytes += char(text.size());   // lengths below 64 are one byte
    bytes += text;
}

// A picture project item of one colour, 24 bits a pixel (rows of a width
// divisible by four need no padding).
template <int Width, int Height>
struct PictureItem {
    static_assert(Width % 4 == 0, "rows without padding");
    uint32_t kind = 1;
    uint32_t transparent = 0;
    BITMAPINFOHEADER header = {};
    uint8_t pixels[Width * Height * 3];
    explicit PictureItem(COLORREF color) {
        header.biSize = sizeof header;
        header.biWidth = Width;
        header.biHeight = Height;
        header.biPlanes = 1;
        header.biBitCount = 24;
        for (int i = 0; i < Width * Height; i++) {
            pixels[3 * i] = GetBValue(color);
            pixels[3 * i + 1] = GetGValue(color);
            pixels[3 * i + 2] = GetRValue(color);
        }
    }
};

void AppendRecord(std::string& bytes, const char* text, const char* name) {
    bytes += char(0);                               // kind: a normal item
    AppendText(bytes, text);
    AppendText(bytes, name);
    bytes += std::string("\x80\x80\x80\x80\x10", 5);   // index 0x80000000: none
    bytes += std::string(3, '\0');                 // command key, balloon helps
    bytes += std::string(2, '\0');                 // unused byte, no submenu
    bytes += char(1);                               // class index: MenuItem
}

// Project item 2: an Edit menu with the four items an edit field serves.
const uint32_t* MenuBarItem() {
    std::string bytes(1, char(1));                  // one menu
    AppendRecord(bytes, "Edit", "");
    bytes += char(4);
    AppendRecord(bytes, "Cut", "EditCut");
    AppendRecord(bytes, "Copy", "EditCopy");
    AppendRecord(bytes, "Paste", "EditPaste");
    AppendRecord(bytes, "Clear", "EditClear");
    static uint32_t item[64];
    item[0] = 2;
    item[1] = uint32_t(bytes.size());
    memcpy(&item[2], bytes.data(), bytes.size());
    return item;
}

uint32_t Word(const void* pointer) { return reinterpret_cast<uint32_t>(pointer); }

const uint32_t* ClassReference(const char* name) {
    uint32_t* entry = new uint32_t[2]{1, Word(NewStringFromText(name))};
    return entry;
}

// A class descriptor: an anonymous subclass with one event handler.
const uint32_t* SubclassWithHandler(int superclass, const char* event, const void* handler) {
    return new uint32_t[15]{0, 0, 0, uint32_t(superclass), 0, 0, 0, 0,
                            1, Word(NewStringFromText(event)), Word(handler), 0, 0, 1, 0};
}

// The host's class list (HostClass), then the project items: the red
// picture, the menu bar and the map.
void StartRuntimeOnce() {
    static bool started;
    if (started) return;
    started = true;
    static PictureItem<kTestPictureSize, kTestPictureSize> picture(RGB(255, 0, 0));
    static PictureItem<kMapPictureWidth, kMapPictureHeight> map(kMapColor);
    const char* const builtins[] = {"Window", "MenuItem", "PushButton", "CheckBox", "StaticText",
                                    "EditField", "ProgressBar", "Timer", "Canvas"};
    static uint32_t classList[1 + kHostClassCount + 4];
    classList[0] = kHostClassCount;
    int at = 1;
    for (const char* name : builtins) classList[at++] = Word(ClassReference(name));
    classList[at++] = Word(SubclassWithHandler(kCheckBoxIndex, "Action", (void*)&DescribedCheckBoxAction));
    classList[at++] = Word(SubclassWithHandler(kTimerIndex, "Action", (void*)&DescribedTimerAction));
    classList[at++] = Word(SubclassWithHandler(kCanvasIndex, "Paint", (void*)&DescribedCanvasPaint));
    classList[at++] = 3;
    classList[at++] = Word(&picture);
    classList[at++] = Word(MenuBarItem());
    classList[at++] = Word(&map);
    RuntimeInit(classList);
}

// A description of a window of class 0 with the given content size and
// controls.
std::vector<uint8_t> WindowDescription(int width, int height, const std::vector<DescribedControl>& controls) {
    const std::pair<std::string, std::string> pairs[] = {
        {"Title", "Controls"}, {"Width", std::to_string(width)}, {"Height", std::to_string(height)},
        {"Placement", "5"},  // not moved: top-left of the screen
    };
    std::string body;
    body += char(sizeof pairs / sizeof pairs[0]);
    body += char(0);                       // class index
    for (const auto& pair : pairs) {
        AppendText(body, pair.first);
        AppendText(body, pair.second);
    }
    body += char(controls.size());
    for (const DescribedControl& control : controls) {
        body += char(control.classIndex);
        body += char(control.pairs.size());
        for (const auto& pair : control.pairs) {
            AppendText(body, pair.first);
            AppendText(body, pair.second);
        }
    }
    body += char(0);                       // no bindings
    std::vector<uint8_t> description(4 + body.size());
    uint32_t length = uint32_t(body.size());
    memcpy(description.data(), &length, 4);
    memcpy(description.data() + 4, body.data(), body.size());
    return description;
}

} // namespace

ControlHost::ControlHost(int width, int height, const std::vector<DescribedControl>& controls) {
    StartRuntimeOnce();
    std::vector<uint8_t> description = WindowDescription(width, height, controls);
    object_ = RuntimeCreateWindow(description.data(), nullptr);
    window_ = RuntimeWindowOf(object_);
    RuntimeShowWindow(object_);
    SetForegroundWindow(hwnd());
    Pump(100);
}

ControlHost::~ControlHost() {
    CloseWindow();
    for (int i = 0; i < count_; i++) UnlockObject(controls_[i]);
    UnlockObject(object_);
    Pump(20);
}

ObjectInstance* ControlHost::New(ClassRecord* cls, int left, int top, int width, int height) {
    ObjectInstance* control = NewInstance(cls);
    RectControlFields* rect = AsRectControl(control);
    rect->control.runtimeWindow = window_;
    rect->control.window = object_;
    rect->control.index = kNoIndex;
    rect->visible = rect->enabled = 1;
    rect->bounds = Bounds{int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
    controls_[count_++] = control;
    return control;
}

void ControlHost::Adopt(ObjectInstance* control, const char* name) {
    WindowFields* fields = AsWindow(object_);
    if (!fields->controls) fields->controls = NewStringMap();
    StringRef key(NewStringFromText(name));
    StringMapInsert(fields->controls, key.get(), reinterpret_cast<uint32_t>(control));
    for (int i = 0; i < count_; i++)
        if (controls_[i] == control) controls_[i] = controls_[--count_];
}

void ControlHost::CreatePane(ObjectInstance* control) {
    uint32_t code = FindEventHandler(control, ControlEventDeclaration(ControlEvent::CreatePane));
    if (code) CallCompiled(code, control);
    Pump(50);
}

// The window closes every pane, the host's own controls' too; they lose
// their link to the window here.
void ControlHost::CloseWindow() {
    if (!window_) return;
    RuntimeCloseWindow(object_);
    window_ = nullptr;
    for (int i = 0; i < count_; i++) AsControl(controls_[i])->runtimeWindow = nullptr;
}

void ControlHost::Pump(DWORD milliseconds) {
    DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (PreprocessKey(&message)) continue;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        RunDuePeriodicTasks();
        Sleep(5);
    } while (GetTickCount() - start < milliseconds);
}

namespace {

void SendInputs(INPUT* inputs, UINT count) {
    SendInput(count, inputs, sizeof(INPUT));
    ControlHost::Pump(60);
}

INPUT Key(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

} // namespace

void ClickAt(HWND window, int x, int y) {
    POINT at = {x, y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    ControlHost::Pump(30);
    INPUT inputs[2] = {};
    inputs[0].type = inputs[1].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInputs(inputs, 2);
    ControlHost::Pump(300);   // no double click with the next one
}

void TurnWheelAt(HWND window, int x, int y, int delta) {
    POINT at = {x, y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    ControlHost::Pump(30);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = static_cast<DWORD>(delta);
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    SendInputs(&input, 1);
}

void DragFrom(HWND window, int x, int y, int toX, int toY) {
    POINT from = {x, y}, to = {toX, toY};
    ClientToScreen(window, &from);
    ClientToScreen(window, &to);
    SetCursorPos(from.x, from.y);
    ControlHost::Pump(30);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInputs(&input, 1);
    SetCursorPos((from.x + to.x) / 2, (from.y + to.y) / 2);
    ControlHost::Pump(60);
    SetCursorPos(to.x, to.y);
    ControlHost::Pump(60);
    input.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInputs(&input, 1);
    ControlHost::Pump(300);
}

void PressKey(WORD virtualKey, WORD modifier) {
    INPUT inputs[4];
    UINT n = 0;
    if (modifier) inputs[n++] = Key(modifier, false);
    inputs[n++] = Key(virtualKey, false);
    inputs[n++] = Key(virtualKey, true);
    if (modifier) inputs[n++] = Key(modifier, true);
    SendInputs(inputs, n);
}

void TypeText(const char* text) {
    for (; *text; text++) {
        SHORT key = VkKeyScanA(*text);
        PressKey(LOBYTE(key), (key & 0x100) ? VK_SHIFT : 0);
    }
}
