// What the mouse's buttons and the modifier keys were when the message
// being handled was sent: the viewer pans on a right-button or Shift drag.
#pragma once

extern "C" {
short __stdcall GetKeyState(int key) __asm__("\"!Xuser32.dll!GetKeyState\"");
}

namespace tessel21 {

inline bool KeyDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }
inline bool ShiftDown() { return KeyDown(0x10); }            // VK_SHIFT
inline bool RightButtonDown() { return KeyDown(0x02); }      // VK_RBUTTON

} // namespace tessel21
