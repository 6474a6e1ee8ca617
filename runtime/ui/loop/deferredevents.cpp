// The deferred event queue: first in, first out.
#include "deferredevents.h"
#include "ui/controls/controlbase.h"
#include "ui/windows/window.h"
#include "ui/windows/windowevents.h"
#include "core/services/utility.h"

namespace {

struct DeferredEvent {
    DeferredEvent* next;
    ObjectInstance* window;
    ObjectInstance* control;       // null: the window's own DropObject
    ObjectInstance* item;
};

DeferredEvent* first;
DeferredEvent* last;

DeferredEvent* TakeFirst() {
    DeferredEvent* event = first;
    if (!event) return nullptr;
    first = event->next;
    if (!first) last = nullptr;
    return event;
}

void Release(DeferredEvent* event) {
    UnlockObject(event->item);
    UnlockObject(event->control);
    UnlockObject(event->window);
    DeleteRuntimeRecord(event);
}

} // namespace

void QueueDropEvent(ObjectInstance* window, ObjectInstance* control, ObjectInstance* item) {
    DeferredEvent* event = static_cast<DeferredEvent*>(NewRuntimeRecord(sizeof(DeferredEvent)));
    LockObject(window);
    LockObject(control);
    LockObject(item);
    *event = DeferredEvent{nullptr, window, control, item};
    (last ? last->next : first) = event;
    last = event;
}

void DeliverDeferredEvents() {
    while (DeferredEvent* event = TakeFirst()) {
        // A window closed since the drop takes no more events.
        if (RuntimeWindowOf(event->window)) {
            if (event->control)
                SendControlEvent(event->control, ControlEvent::DropObject, reinterpret_cast<uint32_t>(event->item));
            else
                SendWindowEvent(event->window, WindowEvent::DropObject, reinterpret_cast<uint32_t>(event->item));
        }
        Release(event);
    }
}

void DiscardDeferredEvents() {
    while (DeferredEvent* event = TakeFirst()) Release(event);
}
