// The control-related entry points that plug-ins call: geometry, state,
// drawing and the window of a plug-in control instance.
#include "pluginpane.h"
#include "plugincontrols.h"
#include "core/objects/objects.h"
#include "ui/controls/controlbase.h"
#include "ui/controls/controlshortcuts.h"
#include "ui/drawing/graphics.h"
#include "ui/controls/mnemonics.h"
#include "ui/panes/pane.h"
#include "ui/drawing/picture.h"
#include <cstring>

extern "C" void ControlVisibleSetter(ObjectInstance* control, uint32_t, bool visible);

extern "C" {

void GetControlBounds(ObjectInstance* instance, Bounds* bounds) {
    if (instance && bounds) *bounds = AsRectControl(instance)->bounds;
}

void PluginGetControlBounds(ObjectInstance* instance, Bounds* bounds) { GetControlBounds(instance, bounds); }

bool GetControlVisible(ObjectInstance* instance) { return instance && AsRectControl(instance)->visible; }

void SetControlVisible(ObjectInstance* instance, bool visible) {
    if (instance) ControlVisibleSetter(instance, 0, visible);
}

ObjectInstance* OPALGetControlGraphics(ObjectInstance* instance) {
    return instance ? NewPluginPaneGraphics(instance) : nullptr;
}

HWND GetControlHWND(ObjectInstance* instance) {
    if (!instance) return nullptr;
    if (Pane* pane = AsControl(instance)->pane) return pane->hwnd();
    RuntimeWindow* window = AsControl(instance)->runtimeWindow;
    return window ? window->hwnd : nullptr;
}

void OPALInvalidateControl(ObjectInstance* instance) {
    if (Pane* pane = instance ? AsControl(instance)->pane : nullptr) pane->Invalidate();
}

// The rectangle is left, top, right, bottom in the window's client
// coordinates.
void OPALInvalidateControlRect(ObjectInstance* instance, int32_t left, int32_t top, int32_t right,
                               int32_t bottom) {
    Pane* pane = instance ? AsControl(instance)->pane : nullptr;
    if (!pane || !pane->hwnd()) return;
    const Bounds& b = pane->bounds();
    RECT area = {left - b.left, top - b.top, right - b.left, bottom - b.top};
    InvalidateRect(pane->hwnd(), &area, TRUE);
}

// The colour behind the control: white for a control without a pane; else
// the colour of the panes on the window's own level (canvases, fields;
// not the controls lying on a canvas) that show and take input and whose
// area holds the control's, the front-most of those that have a colour
// winning; else the window's background colour when it has one; else the
// system's face colour.
void OPALSetSpecialBackground(ObjectInstance* instance, uint32_t* colour) {
    if (!colour) return;
    *colour = 0xFFFFFF;
    if (!instance || !AsControl(instance)->pane) return;
    RuntimeWindow* window = AsControl(instance)->runtimeWindow;
    if (!window) return;
    const Bounds& control = AsRectControl(instance)->bounds;
    COLORREF behind = 0;
    bool found = false;
    for (Pane* pane = window->firstPane; pane; pane = pane->nextInWindow) {
        if (pane->parent() || !pane->visible || !pane->enabled || !Encloses(pane->bounds(), control)) continue;
        COLORREF own;
        if (pane->BackgroundColor(&own)) {
            behind = own;
            found = true;
        }
    }
    if (!found) behind = window->hasBackColor ? window->backColor : GetSysColor(COLOR_BTNFACE);
    *colour = (GetRValue(behind) << 16) | (GetGValue(behind) << 8) | GetBValue(behind);
}

ObjectInstance* getControlWindow(ObjectInstance* instance) {
    return instance ? AsControl(instance)->window : nullptr;
}

// The caption's mnemonic becomes the control's Alt shortcut, in place of
// the one it had; a caption without one changes nothing. The control keeps
// it for its pane: a caption set before the pane exists (from the window's
// description) is registered when the pane is made.
void OPALSetAccelerator(ObjectInstance* instance, StringObject* caption) {
    char mnemonic = instance ? MnemonicOf(caption) : 0;
    if (!mnemonic) return;
    AsPluginControl(instance)->mnemonic = mnemonic;
    if (Pane* pane = AsControl(instance)->pane) RegisterMnemonicKey(pane, mnemonic, ShortcutKind::Button);
}

// A picture description: words 2 and 3 are the width and height in pixels.
void lockPictureDescription(ObjectInstance* picture, uint32_t* description) {
    if (!description) return;
    memset(description, 0, 16);
    int width = 0, height = 0;
    if (picture && PictureSize(picture, &width, &height)) {
        description[2] = static_cast<uint32_t>(width);
        description[3] = static_cast<uint32_t>(height);
    }
}

// Pictures keep no drawing data that a hold or a cache would pin.
void unlockPictureDescription(ObjectInstance*) {}
void OPALPictureClearCache(ObjectInstance*) {}

void drawPicturePrimitive(HDC dc, ObjectInstance* picture, const Bounds* rect, int32_t) {
    if (dc && picture && rect) DrawPicture(dc, picture, rect->left, rect->top, rect->Width(), rect->Height());
}

}
