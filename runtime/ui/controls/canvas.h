// The Canvas class: a drawn pane that shows a backdrop picture and lets the
// application draw in its Paint event.
#pragma once

struct ClassRecord;
struct ObjectInstance;

void RegisterCanvasClass();
ClassRecord* CanvasClass();
bool IsCanvas(const ObjectInstance* object);

// A control lies on a canvas when the canvas's bounds contain its bounds.
bool CanvasEncloses(ObjectInstance* canvas, ObjectInstance* control);
// Once both have panes: the control's pane becomes a child pane of the
// canvas's, and its window lies in front of the canvas's window.
void EncloseInCanvas(ObjectInstance* canvas, ObjectInstance* control);
