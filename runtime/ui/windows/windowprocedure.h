// The window procedures of the runtime's native window classes.
#pragma once
#include <windows.h>

LRESULT CALLBACK RuntimeWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DrawnPaneProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK FrameWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The frame window became active or inactive. Its active document window
// goes with it: a document window gets no activation of its own when the
// frame comes back from one of the program's other windows (a floating or
// modal window that closed), yet it is the front window again.
void FrameActivated(bool active);
