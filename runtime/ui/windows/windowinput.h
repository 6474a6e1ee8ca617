// Mouse, keyboard, paint and resize handling of runtime windows, called by
// the window procedures (windowprocedure.cpp). Positions are in the window's
// content coordinates.
#pragma once
#include "window.h"

class Pane;

// windowmouse.cpp
void HandleMouseDown(RuntimeWindow* window, int x, int y, bool rightButton);
void HandleMouseUp(RuntimeWindow* window, int x, int y);
// WM_MOUSEWHEEL, which comes to the window with the focus or one of its
// panes: the turn (WHEEL_DELTA a notch) goes to the drawn panes under the
// pointer, as a press would. False when none took it.
bool HandleMouseWheel(RuntimeWindow* window, POINT screen, int delta);
// Makes the pane (null: the window itself) the mouse-capture target: it gets
// the moves as drags and the next release.
void StartCapture(RuntimeWindow* window, Pane* pane);
// The cursor at a screen point: enter, move, exit and drag.
void TrackMouseAt(POINT screen);
// WM_MOUSELEAVE of a runtime window or of a pane: the pointer left hwnd.
void HandleMouseLeave(HWND hwnd);
// The front-most visible pane at the point; null when there is none.
Pane* VisiblePaneAt(RuntimeWindow* window, int x, int y);
// The click refusal of the modal stack: true when the click must be eaten.
bool RefusesActivation(HWND hwnd);

// windowkeys.cpp
// A key reaches the window's KeyDown as a one-character string; true when
// KeyDown handled it.
bool SendKeyToWindow(RuntimeWindow* window, char key);
// The control character that stands for a key that types none (Home: 1,
// End: 4, Page Up: 11, Page Down: 12, Left: 28, Right: 29, Up: 30, Down:
// 31, Delete: 127); 0 for every other key.
char NavigationKeyCharacter(WPARAM virtualKey);

// windowcursor.cpp
// WM_SETCURSOR in the window's content, the pointer over the native window
// under (the window itself or a pane's).
void ShowMouseCursor(RuntimeWindow* window, HWND under);
// Over the frame window's own area: the application-wide cursor, when the
// application has one (false: it has none).
bool ShowApplicationCursor();
// Shows the cursor again where the pointer is, after a MouseCursor changed.
void ShowMouseCursorAgain();

// windowpaint.cpp
void PaintWindow(RuntimeWindow* window);
void EraseWindow(RuntimeWindow* window, HDC dc);

// windowresize.cpp
void HandleResize(RuntimeWindow* window);
void HandleMove(RuntimeWindow* window);
void LimitSizing(RuntimeWindow* window, WPARAM edge, RECT* frame);
