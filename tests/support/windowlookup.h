// Looking at the windows of a process, this one or another: their texts,
// classes and the visible top-level ones, as tests and drivers find them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

std::string WindowTextOf(HWND window);
std::string WindowClassOf(HWND window);

// The visible top-level windows of the process, in Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
