// The pane of a plug-in control: a drawn "OB_Pane" child window through
// which the control's behaviour table is called (painting, the mouse, the
// keyboard focus, idle work).
#pragma once

struct ObjectInstance;
#include <windows.h>

// The named hook "CreatePane" of plug-in controls that have a pane.
void CreatePluginPane(ObjectInstance* control);
// Tells the pane that its instance is gone.
void ForgetPaneInstance(ObjectInstance* control);
// A new Graphics object drawing into the pane in its window's client
// coordinates, where the pane is now; null without a pane.
ObjectInstance* NewPluginPaneGraphics(ObjectInstance* control);
