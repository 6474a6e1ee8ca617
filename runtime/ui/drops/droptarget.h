// The OLE drop target of runtime windows: a window accepts drops from its
// creation until it closes. A drop becomes a DragItem and a deferred event.
#pragma once
#include <windows.h>

// Registers the window's native window for OLE drops (the thread has
// initialised OLE); false when the system refused.
bool AcceptDrops(HWND hwnd);
void StopAcceptingDrops(HWND hwnd);
