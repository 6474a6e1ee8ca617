#include "screenshot.h"

namespace {

// The window's rectangle copied from the screen, handed to read(memory DC,
// bitmap, width, height) before it is released.
template <typename Read> bool WithScreenCopy(HWND window, Read read) {
    RECT r;
    if (!GetWindowRect(window, &r)) return false;
    int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    read(memory, bitmap, width, height);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return true;
}

} // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
    BITMAPINFOHEADER info = {};
    std::vector<char> pixels;
    bool copied = WithScreenCopy(window, [&](HDC memory, HBITMAP bitmap, int width, int height) {
        info.biSize = sizeof info;
        info.biWidth = width;
        info.biHeight = height;
        info.biPlanes = 1;
        info.biBitCount = 24;
        int stride = (width * 3 + 3) & ~3;
        pixels.resize(static_cast<size_t>(stride) * height);
        GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    });
    if (!copied) return false;

    BITMAPFILEHEADER header = {};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written;
    bool ok = WriteFile(file, &header, sizeof header, &written, nullptr) &&
              WriteFile(file, &info, sizeof info, &written, nullptr) &&
              WriteFile(file, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr);
    CloseHandle(file);
    return ok;
}

WindowPixels CaptureWindow(HWND window) {
    WindowPixels picture;
    WithScreenCopy(window, [&](HDC memory, HBITMAP bitmap, int width, int height) {
        BITMAPINFOHEADER info = {};
        info.biSize = sizeof info;
        info.biWidth = width;
        info.biHeight = -height;   // top row first
        info.biPlanes = 1;
        info.biBitCount = 32;      // blue, green, red, unused: 0xRRGGBB as a little-endian word
        picture.rgb.resize(static_cast<size_t>(width) * height);
        GetDIBits(memory, bitmap, 0, height, picture.rgb.data(), reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS);
        for (unsigned& pixel : picture.rgb) pixel &= 0xFFFFFF;
        picture.width = width;
        picture.height = height;
    });
    return picture;
}

Frame FrameOf(const WindowPixels& pixels, unsigned color) {
    Frame f;
    for (int y = 0; y < pixels.height; y++)
        for (int x = 0; x < pixels.width; x++)
            if (pixels.At(x, y) == color) {
                if (x < f.left) f.left = x;
                if (x > f.right) f.right = x;
                if (y < f.top) f.top = y;
                if (y > f.bottom) f.bottom = y;
            }
    return f;
}
