// Blocks of the process heap, for the viewer's arrays of plain numbers that
// are no runtime objects.
#pragma once

extern "C" {
void* __stdcall GetProcessHeap() __asm__("\"!Xkernel32.dll!GetProcessHeap\"");
void* __stdcall HeapAlloc(void* heap, unsigned flags, unsigned long bytes) __asm__("\"!Xkernel32.dll!HeapAlloc\"");
void* __stdcall HeapReAlloc(void* heap, unsigned flags, void* block, unsigned long bytes)
    __asm__("\"!Xkernel32.dll!HeapReAlloc\"");
int __stdcall HeapFree(void* heap, unsigned flags, void* block) __asm__("\"!Xkernel32.dll!HeapFree\"");
}

namespace tessel21 {
constexpr unsigned kHeapZeroMemory = 8;
}
