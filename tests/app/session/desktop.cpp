#include "desktop.h"
#include "windowlookup.h"
#include <iterator>

namespace desktop {
namespace {

BOOL CALLBACK AddChild(HWND window, LPARAM parameter) {
    auto* windows = reinterpret_cast<std::vector<HWND>*>(parameter);
    if (IsWindowVisible(window)) windows->push_back(window);
    return TRUE;
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(parent, AddChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

void SendMouse(DWORD flags, int x, int y) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
}

void SendKey(WORD key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

} // namespace

std::vector<HWND> WindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    for (HWND window : TopLevelWindowsOf(processId)) {
        windows.push_back(window);
        EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&windows));
    }
    return windows;
}

HWND WaitForWindow(DWORD processId, const std::string& title, DWORD timeoutMs) {
    for (DWORD start = GetTickCount();; Sleep(50)) {
        for (HWND window : WindowsOf(processId))
            if (WindowTextOf(window) == title) return window;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
    }
}

bool WaitUntilGone(HWND window, DWORD timeoutMs) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
        if (!IsWindow(window) || !IsWindowVisible(window)) return true;
    return false;
}

HWND ChildWithText(HWND parent, const std::string& text) {
    for (HWND child : ChildrenOf(parent))
        if (WindowTextOf(child) == text) return child;
    return nullptr;
}

namespace {

// The child whose corner (top-left, or top-right with rightEdge) lies there.
HWND ChildWithCorner(HWND parent, int x, int top, bool rightEdge) {
    for (HWND child : ChildrenOf(parent)) {
        RECT r;
        GetWindowRect(child, &r);
        POINT corner{rightEdge ? r.right : r.left, r.top};
        ScreenToClient(parent, &corner);
        if (corner.x == x && corner.y == top) return child;
    }
    return nullptr;
}

} // namespace

HWND ChildAt(HWND parent, int left, int top) { return ChildWithCorner(parent, left, top, false); }

HWND ChildEndingAt(HWND parent, int right, int top) { return ChildWithCorner(parent, right, top, true); }

HWND WaitForChildWithText(HWND parent, const std::string& text, DWORD timeoutMs) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
        if (HWND child = ChildWithText(parent, text)) return child;
    return nullptr;
}

bool HasFocus(HWND window) {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus == window;
}

bool WaitForFocus(HWND window, DWORD timeoutMs) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(20))
        if (HasFocus(window)) return true;
    return HasFocus(window);
}

void ClickAt(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, at.x, at.y);
    SendMouse(MOUSEEVENTF_LEFTUP, at.x, at.y);
    Sleep(100);
}

void PointAt(HWND window, int x, int y) {
    POINT at{x, y};
    ClientToScreen(window, &at);
    SendMouse(MOUSEEVENTF_MOVE, at.x, at.y);
    Sleep(100);
}

void TurnWheel(HWND window, int x, int y, int notches) {
    PointAt(window, x, y);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    SendInput(1, &input, sizeof input);
    Sleep(100);
}

void DragFrom(HWND window, int fromX, int fromY, int toX, int toY, DragWith with) {
    constexpr int kSteps = 8;
    POINT from{fromX, fromY}, to{toX, toY};
    ClientToScreen(window, &from);
    ClientToScreen(window, &to);
    bool right = with == DragWith::kRightButton;
    if (with == DragWith::kShiftLeftButton) SendKey(VK_SHIFT, false);
    SendMouse(MOUSEEVENTF_MOVE, from.x, from.y);
    SendMouse(right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, from.x, from.y);
    Sleep(100);
    for (int step = 1; step <= kSteps; step++) {
        SendMouse(MOUSEEVENTF_MOVE, from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps);
        Sleep(50);
    }
    SendMouse(right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, to.x, to.y);
    if (with == DragWith::kShiftLeftButton) SendKey(VK_SHIFT, true);
    Sleep(100);
}

void Click(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    ClickAt(window, r.right / 2, r.bottom / 2);
}

void Type(const std::string& text) {
    for (char c : text) {
        SHORT key = VkKeyScanA(c);
        bool shift = (key >> 8) & 1;
        if (shift) SendKey(VK_SHIFT, false);
        SendKey(LOBYTE(key), false);
        SendKey(LOBYTE(key), true);
        if (shift) SendKey(VK_SHIFT, true);
    }
    Sleep(100);
}

void PressKeys(std::initializer_list<WORD> keys) {
    for (WORD key : keys) SendKey(key, false);
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) SendKey(*key, true);
    Sleep(100);
}

void TypeInto(HWND control, const std::string& text) {
    for (char c : text) {
        // the character alone: a posted key-down would be translated into a
        // second one by the program's loop
        UINT scan = MapVirtualKeyA(LOBYTE(VkKeyScanA(c)), 0);
        PostMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1 | scan << 16);
    }
    Sleep(200);
}

} // namespace desktop
