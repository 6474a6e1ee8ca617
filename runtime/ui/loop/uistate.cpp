// The user-interface state and its reset between images.
#include "uistate.h"
#include "ui/menus/menubar.h"
#include "ui/windows/windowlist.h"
#include "uistartup.h"
#include "deferredevents.h"

UserInterfaceState gUI;

void ResetUserInterface() {
    DiscardAllWindows();
    DiscardDeferredEvents();
    DiscardMenuBar();
    if (gUI.frame) DestroyWindow(gUI.frame);
    FreeClosedWindows();
    gUI = UserInterfaceState{};
}
