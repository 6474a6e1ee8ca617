// Cursors stored as project resources. A cursor resource holds a Windows
// cursor file as it is written to disk (.cur): a directory of images, each
// entry with its hot spot, size and offset from the start of the resource.
// The first image is the cursor.
#include "image.h"
#include <cstring>

namespace {

constexpr uint16_t kCursorType = 2;
constexpr uint32_t kLargestImage = 1 << 20;

uint16_t Word16(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t Word32(const uint8_t* at) { return uint32_t(at[0] | at[1] << 8 | at[2] << 16 | uint32_t(at[3]) << 24); }

bool ReadAt(HANDLE file, uint32_t position, void* into, uint32_t size) {
    DWORD got = 0;
    return SetFilePointer(file, static_cast<LONG>(position), nullptr, FILE_BEGIN) == position &&
           ReadFile(file, into, size, &got, nullptr) && got == size;
}

} // namespace

HCURSOR LoadProjectCursor(int number) {
    HANDLE file;
    uint32_t start;
    // The directory's header (reserved, type, count) and its first entry.
    uint8_t head[6 + 16];
    if (!FindProjectResource(number, &file, &start) || !ReadAt(file, start, head, sizeof head) ||
        Word16(head + 2) != kCursorType || Word16(head + 4) == 0)
        return nullptr;
    const uint8_t* entry = head + 6;
    uint32_t size = Word32(entry + 8), offset = Word32(entry + 12);
    if (size == 0 || size > kLargestImage) return nullptr;
    // CreateIconFromResourceEx takes a cursor's image behind its hot spot.
    uint8_t* image = static_cast<uint8_t*>(HeapAlloc(GetProcessHeap(), 0, size + 4));
    if (!image) return nullptr;
    memcpy(image, entry + 4, 4);
    HCURSOR cursor = nullptr;
    if (ReadAt(file, start + offset, image + 4, size))
        cursor = reinterpret_cast<HCURSOR>(
            CreateIconFromResourceEx(image, size + 4, FALSE, 0x00030000, 0, 0, LR_DEFAULTCOLOR));
    HeapFree(GetProcessHeap(), 0, image);
    return cursor;
}
