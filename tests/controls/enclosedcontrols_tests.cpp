// Controls that lie on a canvas, in a window made from a description as the
// application's main window is: the canvas's map lies beneath them, so the
// fields, the button and the label show on the map on the screen when the
// window first shows and every time the canvas redraws, what compiled code
// draws through the canvas's Graphics stays off the fields, a click into a
// field reaches the field, and hiding or disabling the canvas takes the
// controls on it along.
#include <gtest/gtest.h>
#include "controlhost.h"
#include "pixels.h"
#include "core/strings/string.h"
#include "ui/controls/controlclasses.h"
#include "ui/drawing/graphics.h"
#include <string>
#include <vector>

extern "C" {
ObjectInstance* RuntimeControlFetch(ObjectInstance* window, StringObject* name);
ObjectInstance* RuntimeProjectObject(int32_t);
StringObject* editTextGetter(ObjectInstance*, uint32_t);
void canvasBackdropSetter(ObjectInstance*, uint32_t, ObjectInstance*);
ObjectInstance* canvasGraphicsGetter(ObjectInstance*, uint32_t);
void formRefresh(ObjectInstance* window);
void ControlVisibleSetter(ObjectInstance*, uint32_t, bool);
void controlEnabledSetter(ObjectInstance*, uint32_t, bool);
}

namespace {

constexpr int kWidth = 240, kHeight = 200;
constexpr COLORREF kPaintedColor = RGB(0x30, 0x50, 0xA0);

} // namespace

// The painting canvas covers itself with its own colour.
extern "C" void DescribedCanvasPaint(ObjectInstance*, ObjectInstance* g) {
    graphicsForeColorSetter(g, 0, 0x3050A0);
    RuntimeGraphicsFillRect(g, 0, 0, kMapPictureWidth, kMapPictureHeight);
}

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

struct Place {
    const char* name;
    int left, top, width, height;
};

// The map at 20, 20 in its picture's size, and what lies on it.
constexpr Place kMap = {"map", 20, 20, kMapPictureWidth, kMapPictureHeight};
constexpr Place kNorth = {"north", 30, 30, 50, 20};
constexpr Place kSouth = {"south", 110, 112, 60, 20};
constexpr Place kGo = {"go", 30, 70, 60, 24};
constexpr Place kLabel = {"label", 100, 40, 70, 20};

DescribedControl Described(int classIndex, const Place& at, Pairs own) {
    Pairs pairs = {{"Name", at.name},
                   {"Index", "-2147483648"},
                   {"TabPanelIndex", "0"},
                   {"Visible", "True"},
                   {"Left", std::to_string(at.left)},
                   {"Top", std::to_string(at.top)},
                   {"Width", std::to_string(at.width)},
                   {"Height", std::to_string(at.height)},
                   {"AutoDeactivate", "True"}};
    pairs.insert(pairs.end(), own.begin(), own.end());
    return DescribedControl{classIndex, pairs};
}

const Pairs kField = {{"Text", ""}, {"TextFont", "Geneva"}, {"TextSize", "10"}, {"Border", "True"},
                     {"BackColor", "16777215"}, {"Enabled", "True"}};

// The canvas first, as a window editor stores what lies beneath first.
std::vector<DescribedControl> MapWindow(int canvasClass) {
    return {
        Described(canvasClass, kMap, {{"Backdrop", "3"}, {"Enabled", "True"}}),
        Described(kEditFieldIndex, kNorth, kField),
        Described(kEditFieldIndex, kSouth, kField),
        Described(kPushButtonIndex, kGo, {{"Caption", "Go"}, {"TextFont", "Geneva"}, {"TextSize", "10"}}),
        Described(kStaticTextIndex, kLabel, {{"Text", "Schiphol"}, {"TextColor", "0"}, {"TextFont", "Geneva"},
                                             {"TextSize", "12"}}),
    };
}

ObjectInstance* Control(const ControlHost& host, const char* name) {
    StringRef key(NewStringFromText(name));
    return RuntimeControlFetch(host.windowObject(), key.get());
}

void CaptureWindow(const ControlHost& host, Surface& into) {
    HDC window = GetDC(host.hwnd());
    BitBlt(into.dc(), 0, 0, kWidth, kHeight, window, 0, 0, SRCCOPY);
    ReleaseDC(host.hwnd(), window);
}

int PixelsOfColorIn(const Surface& screen, const Place& at, COLORREF color) {
    int count = 0;
    for (int y = at.top; y < at.top + at.height; y++)
        for (int x = at.left; x < at.left + at.width; x++) count += screen.At(x, y) == color;
    return count;
}

// Pixels of the canvas's own drawing inside a place.
int CanvasPixelsIn(const Surface& screen, const Place& at) {
    return PixelsOfColorIn(screen, at, kMapColor) + PixelsOfColorIn(screen, at, kPaintedColor);
}

// What a person must see: each field white inside its sunken border, the
// button's face, the label's letters, and the canvas around them.
void ExpectControlsOnTheCanvas(const ControlHost& host, COLORREF canvasColor, const char* when) {
    SCOPED_TRACE(when);
    Surface screen(kWidth, kHeight);
    CaptureWindow(host, screen);
    for (const Place& field : {kNorth, kSouth}) {
        SCOPED_TRACE(field.name);
        EXPECT_EQ(CanvasPixelsIn(screen, field), 0) << "the canvas drew over the field";
        EXPECT_EQ(screen.At(field.left + field.width / 2, field.top + field.height / 2), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(screen.At(field.left, field.top), GetSysColor(COLOR_BTNSHADOW)) << "the sunken border";
        EXPECT_EQ(screen.At(field.left + field.width - 1, field.top + field.height - 1),
                  GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    EXPECT_EQ(CanvasPixelsIn(screen, kGo), 0) << "the canvas drew over the button";
    EXPECT_EQ(screen.At(kGo.left + 4, kGo.top + 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(PixelsOfColorIn(screen, kLabel, RGB(0, 0, 0)), 10) << "the label's letters";
    EXPECT_GT(PixelsOfColorIn(screen, kLabel, canvasColor), kLabel.width * kLabel.height / 2)
        << "the label lies on the canvas";
    EXPECT_EQ(screen.At(kMap.left + 4, kMap.top + 4), canvasColor) << "the canvas itself";
    EXPECT_EQ(screen.At(kMap.left + kMap.width - 5, kMap.top + kMap.height - 30), canvasColor);
}

struct CanvasCase {
    const char* what;
    int canvasClass;
    COLORREF color;
};

const CanvasCase kCanvasCases[] = {
    {"a canvas that only shows its backdrop (drawn transparent)", kCanvasIndex, kMapColor},
    {"a canvas that draws in its Paint event", kPaintingCanvasIndex, kPaintedColor},
};

TEST(EnclosedControls, ShowOnTheCanvasAndTakeTheirClicks) {
    RegisterControlClasses();
    for (const CanvasCase& c : kCanvasCases) {
        SCOPED_TRACE(c.what);
        ControlHost host(kWidth, kHeight, MapWindow(c.canvasClass));
        ASSERT_NE(host.hwnd(), nullptr);
        ObjectInstance* canvas = Control(host, kMap.name);
        ASSERT_NE(canvas, nullptr);
        ExpectControlsOnTheCanvas(host, c.color, "when the window first shows");

        ObjectRef map(RuntimeProjectObject(3));
        canvasBackdropSetter(canvas, 0, map.get());
        ControlHost::Pump(150);
        ExpectControlsOnTheCanvas(host, c.color, "after the canvas's Backdrop was set");

        AsControl(canvas)->pane->Invalidate();
        AsControl(canvas)->pane->UpdateNow();
        ControlHost::Pump(150);
        ExpectControlsOnTheCanvas(host, c.color, "after the canvas was invalidated and updated");

        formRefresh(host.windowObject());
        ExpectControlsOnTheCanvas(host, c.color, "right after formRefresh");

        ClickAt(host.hwnd(), kSouth.left + 10, kSouth.top + 10);
        TypeText("51.5");
        StringObject* typed = editTextGetter(Control(host, kSouth.name), 0);
        EXPECT_STREQ(StringText(typed), "51.5") << "the click reached the field";
        RuntimeUnlockString(typed);
        ExpectControlsOnTheCanvas(host, c.color, "after typing into a field");

        ObjectRef graphics(canvasGraphicsGetter(canvas, 0));
        ASSERT_NE(graphics.get(), nullptr);
        graphicsForeColorSetter(graphics.get(), 0, 0xFF0000);
        RuntimeGraphicsFillRect(graphics.get(), 0, 0, kMap.width, kMap.height);
        GdiFlush();
        Surface screen(kWidth, kHeight);
        CaptureWindow(host, screen);
        EXPECT_EQ(screen.At(kMap.left + 4, kMap.top + 4), RGB(255, 0, 0)) << "the Graphics draws on the canvas";
        for (const Place& field : {kNorth, kSouth, kGo})
            EXPECT_EQ(PixelsOfColorIn(screen, field, RGB(255, 0, 0)), 0) << field.name;
    }
}

// A state of the canvas reaches the controls on it, but showing or enabling
// the canvas again leaves a control hidden or disabled that the window made so.
struct StateCase {
    const char* property;
    void (*set)(ObjectInstance*, uint32_t, bool);
    BOOL (WINAPI *shows)(HWND);
};

const StateCase kStateCases[] = {
    {"Visible", &ControlVisibleSetter, &IsWindowVisible},
    {"Enabled", &controlEnabledSetter, &IsWindowEnabled},
};

TEST(EnclosedControls, FollowTheCanvasUnlessSetOtherwise) {
    RegisterControlClasses();
    for (const StateCase& c : kStateCases) {
        SCOPED_TRACE(c.property);
        Pairs off = kField;
        off.push_back({c.property, "False"});
        ControlHost host(kWidth, kHeight, {Described(kCanvasIndex, kMap, {{"Backdrop", "3"}}),
                                           Described(kEditFieldIndex, kNorth, kField),
                                           Described(kEditFieldIndex, kSouth, off)});
        ObjectInstance* canvas = Control(host, kMap.name);
        ASSERT_NE(canvas, nullptr);
        HWND north = AsControl(Control(host, kNorth.name))->pane->hwnd();
        HWND south = AsControl(Control(host, kSouth.name))->pane->hwnd();
        EXPECT_TRUE(c.shows(north));
        EXPECT_FALSE(c.shows(south));
        c.set(canvas, 0, false);
        EXPECT_FALSE(c.shows(north)) << "the canvas takes the field with it";
        c.set(canvas, 0, true);
        EXPECT_TRUE(c.shows(north));
        EXPECT_FALSE(c.shows(south)) << "the field that is off stays off";
    }
}

} // namespace
