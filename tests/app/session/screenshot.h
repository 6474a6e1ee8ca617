// Pictures of windows as they stand on the screen: saved as a .bmp file, or
// kept as pixels to look at.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

bool SaveWindowPicture(HWND window, const std::string& path);

// A window's pixels as 0xRRGGBB, rows from the top; empty when the window
// is not there.
struct WindowPixels {
    int width = 0, height = 0;
    std::vector<unsigned> rgb;
    unsigned At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};
WindowPixels CaptureWindow(HWND window);

// The bounds of a window's pixels of one colour; right and bottom inclusive.
struct Frame {
    int left = 0x7fffffff, top = 0x7fffffff, right = -1, bottom = -1;
    bool Found() const { return right >= 0; }
};
Frame FrameOf(const WindowPixels& pixels, unsigned color);
