// A runtime window made by RuntimeCreateWindow from a description, to which
// a test adds controls as the window's creation does (the control object,
// then its class's CreatePane handler). Messages go through the runtime's
// own window procedures and keyboard pre-processing.
#pragma once
#include "ui/controls/controlbase.h"
#include "ui/panes/pane.h"
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// The host's runtime has two pictures: project object 1, red, this size,
// and project object 3, a map of one colour, this size.
constexpr int kTestPictureSize = 16;
constexpr int kMapPictureWidth = 160, kMapPictureHeight = 120;
constexpr COLORREF kMapColor = RGB(46, 139, 87);

// The class indexes of the host's class list: the built-in classes, then
// subclasses whose handlers are the test's DescribedCheckBoxAction,
// DescribedTimerAction and DescribedCanvasPaint.
enum HostClass {
    kWindowIndex, kMenuItemIndex, kPushButtonIndex, kCheckBoxIndex, kStaticTextIndex,
    kEditFieldIndex, kProgressBarIndex, kTimerIndex, kCanvasIndex, kActingCheckBoxIndex,
    kActingTimerIndex, kPaintingCanvasIndex, kHostClassCount
};
extern "C" void DescribedCheckBoxAction(ObjectInstance* box);
extern "C" void DescribedTimerAction(ObjectInstance* timer);
extern "C" void DescribedCanvasPaint(ObjectInstance* canvas, ObjectInstance* g);

// A control record of a window description: class index and pairs.
struct DescribedControl {
    int classIndex;
    std::vector<std::pair<std::string, std::string>> pairs;
};

class ControlHost {
public:
    ControlHost(int width, int height, const std::vector<DescribedControl>& controls = {});
    ObjectInstance* windowObject() const { return object_; }
    ~ControlHost();
    ControlHost(const ControlHost&) = delete;
    ControlHost& operator=(const ControlHost&) = delete;

    // A new control of the class at the bounds (left, top, width, height),
    // as the window creates it: visible, enabled, not in a control array,
    // without a pane. The host holds one reference.
    ObjectInstance* New(ClassRecord* cls, int left, int top, int width, int height);
    // Hands a control made by New to the window, as one made from its
    // description: its control dictionary holds it under the name, and the
    // host lets go of its reference.
    void Adopt(ObjectInstance* control, const char* name);
    // Runs the class's built-in CreatePane handler.
    void CreatePane(ObjectInstance* control);
    // Closes the window, as the user or the program would.
    void CloseWindow();

    HWND hwnd() const { return window_ ? window_->hwnd : nullptr; }
    RuntimeWindow* window() { return window_; }
    // Runs the loop's message handling for that long: keyboard
    // pre-processing, dispatch, periodic tasks.
    static void Pump(DWORD milliseconds);

private:
    ObjectInstance* object_ = nullptr;
    RuntimeWindow* window_ = nullptr;
    ObjectInstance* controls_[64] = {};
    int count_ = 0;
};

// Input as a person gives it, at client coordinates of a window.
void ClickAt(HWND window, int x, int y);
void TypeText(const char* text);
void PressKey(WORD virtualKey, WORD modifier = 0);
// Turns the wheel with the pointer at the point: delta in WHEEL_DELTA units
// (120 a notch, positive away from the user).
void TurnWheelAt(HWND window, int x, int y, int delta);
// Presses at one point, moves to another and releases there.
void DragFrom(HWND window, int x, int y, int toX, int toY);
