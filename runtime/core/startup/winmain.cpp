// The process entry of Tessel21.exe.
#include "core/image/image.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    return ProcessEntry(instance, commandLine);
}
