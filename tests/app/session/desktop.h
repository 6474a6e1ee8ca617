// Acting on another program's windows as a person does: finding them by
// title, their controls by class, text or place, clicking with the mouse
// and typing on the keyboard (real input through SendInput).
#pragma once
#include <windows.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace desktop {

// Every visible window of the process, top-level and child, in Z order.
std::vector<HWND> WindowsOf(DWORD processId);

// The first visible window of the process with that exact title; null when
// none appears within timeoutMs.
HWND WaitForWindow(DWORD processId, const std::string& title, DWORD timeoutMs = 60000);
bool WaitUntilGone(HWND window, DWORD timeoutMs = 60000);

// A child (at any depth) whose window text is text; null when none.
HWND ChildWithText(HWND parent, const std::string& text);
// The child (at any depth) whose top-left corner lies at left, top of
// parent's client area; null when none.
HWND ChildAt(HWND parent, int left, int top);
// The child whose right edge and top are there (a right-aligned text keeps them).
HWND ChildEndingAt(HWND parent, int right, int top);
// Waits until a child with that text exists, up to timeoutMs.
HWND WaitForChildWithText(HWND parent, const std::string& text, DWORD timeoutMs = 60000);

// Whether the window has the keyboard focus of its program.
bool HasFocus(HWND window);
// Waits until it has, up to timeoutMs; false when it does not get it.
bool WaitForFocus(HWND window, DWORD timeoutMs);

// A left click at the middle of the window (or at x, y of its client area).
void Click(HWND window);
void ClickAt(HWND window, int x, int y);
// Moves the mouse to (x, y) of the window's client area.
void PointAt(HWND window, int x, int y);
// Turns the mouse wheel by notches (positive away from the user) with the
// pointer at (x, y) of the window's client area.
void TurnWheel(HWND window, int x, int y, int notches);
// Presses the button at (fromX, fromY) of the window's client area, moves
// the mouse in steps to (toX, toY) and lets go there, as a person drags.
// The right button, or the left with Shift held, when asked.
enum class DragWith { kLeftButton, kRightButton, kShiftLeftButton };
void DragFrom(HWND window, int fromX, int fromY, int toX, int toY, DragWith with = DragWith::kLeftButton);
// Types the text into the focused control, key by key.
void Type(const std::string& text);
// Presses the keys down in order and lets them go in reverse: a
// combination such as Control+Q.
void PressKeys(std::initializer_list<WORD> keys);
// Types the text into that control, key by key, as the keyboard's messages
// reach it (for a control whose window the X server does not let have the
// keyboard focus).
void TypeInto(HWND control, const std::string& text);

} // namespace desktop
