#include "windowlookup.h"

namespace {

struct Collect {
    DWORD processId;
    std::vector<HWND>* windows;
};

BOOL CALLBACK AddTopLevel(HWND window, LPARAM parameter) {
    auto* collect = reinterpret_cast<Collect*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == collect->processId && IsWindowVisible(window)) collect->windows->push_back(window);
    return TRUE;
}

} // namespace

std::string WindowTextOf(HWND window) {
    char text[4096] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string WindowClassOf(HWND window) {
    char name[128] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    Collect collect{processId, &windows};
    EnumWindows(AddTopLevel, reinterpret_cast<LPARAM>(&collect));
    return windows;
}
