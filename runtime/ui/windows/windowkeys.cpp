// Keys that reach a window: the characters it is typed, and the keys that
// type none (the caret and page keys, Delete), which reach KeyDown as the
// control characters that stand for them by the classic convention.
#include "windowinput.h"
#include "windowevents.h"
#include "ui/loop/uistate.h"
#include "core/strings/string.h"

bool SendKeyToWindow(RuntimeWindow* window, char key) {
    StringRef text(NewString(&key, 1));
    ObjectRef object(LockedObject(window->object));
    return SendWindowEvent(object.get(), WindowEvent::KeyDown, reinterpret_cast<uint32_t>(text.get()));
}

char NavigationKeyCharacter(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_HOME: return 1;
    case VK_END: return 4;
    case VK_PRIOR: return 11;
    case VK_NEXT: return 12;
    case VK_LEFT: return 28;
    case VK_RIGHT: return 29;
    case VK_UP: return 30;
    case VK_DOWN: return 31;
    case VK_DELETE: return 127;
    default: return 0;
    }
}
