// The deferred event queue: drops wait here until the event loop delivers
// them at the start of its next iteration, so that no compiled handler runs
// inside the system's drag and drop.
#pragma once

struct ObjectInstance;

// Queues DropObject for the control (or, with no control, for the window).
// The window, the control and the drag item are locked until delivery.
void QueueDropEvent(ObjectInstance* window, ObjectInstance* control, ObjectInstance* item);

// Delivers the queued events in order, each one taken off the queue before
// its handler runs (a handler may run nested loop iterations).
void DeliverDeferredEvents();

// Drops what is queued without delivering it.
void DiscardDeferredEvents();
