#include "map_pixels.h"
#include "process_heap.h"

extern "C" {
// The Graphics object's Windows device context (null once its paint is over).
void* OPALGraphicsDC(Object* g);
}

namespace {

// BITMAPINFOHEADER: 32 bits a pixel, rows from the top (a negative height).
struct BitmapHeader {
    unsigned size = sizeof(BitmapHeader);
    int width, height;
    unsigned short planes = 1, bitCount = 32;
    unsigned compression = 0;   // BI_RGB: each pixel 0x00RRGGBB
    unsigned sizeImage = 0;
    int xPelsPerMeter = 0, yPelsPerMeter = 0;
    unsigned colorsUsed = 0, colorsImportant = 0;
};
static_assert(sizeof(BitmapHeader) == 40, "BITMAPINFOHEADER is 40 bytes");

constexpr unsigned kDibRgbColors = 0;

extern "C" int __stdcall SetDIBitsToDevice(void* dc, int x, int y, unsigned width, unsigned height, int sourceX,
                                           int sourceY, unsigned firstLine, unsigned lines, const void* bits,
                                           const BitmapHeader* header, unsigned usage)
    __asm__("\"!Xgdi32.dll!SetDIBitsToDevice\"");

int Larger(int a, int b) { return a > b ? a : b; }
int Smaller(int a, int b) { return a < b ? a : b; }

} // namespace

namespace tessel21 {

MapPixels::MapPixels(int width, int height)
    : width_(width), height_(height),
      pixels_(static_cast<unsigned*>(
          HeapAlloc(GetProcessHeap(), 0, static_cast<unsigned long>(width) * height * sizeof(unsigned)))) {}

MapPixels::~MapPixels() {
    if (pixels_) HeapFree(GetProcessHeap(), 0, pixels_);
}

void MapPixels::Fill(unsigned color) {
    for (unsigned *p = pixels_, *end = pixels_ + width_ * height_; p < end; p++) *p = color;
}

void MapPixels::FillSquare(int x, int y, int size, unsigned color) {
    int left = Larger(x, 0), right = Smaller(x + size, width_);
    int top = Larger(y, 0), bottom = Smaller(y + size, height_);
    for (int row = top; row < bottom; row++) {
        unsigned* line = pixels_ + row * width_;
        for (int column = left; column < right; column++) line[column] = color;
    }
}

void MapPixels::Column(int x, unsigned color) {
    if (x < 0 || x >= width_) return;
    for (unsigned *p = pixels_ + x, *end = pixels_ + width_ * height_; p < end; p += width_) *p = color;
}

void MapPixels::Row(int y, unsigned color) {
    if (y < 0 || y >= height_) return;
    for (unsigned *p = pixels_ + y * width_, *end = p + width_; p < end; p++) *p = color;
}

void MapPixels::Show(Object* g) const {
    void* dc = OPALGraphicsDC(g);
    if (!dc || !pixels_) return;
    BitmapHeader header;
    header.width = width_;
    header.height = -height_;
    SetDIBitsToDevice(dc, 0, 0, width_, height_, 0, 0, 0, height_, pixels_, &header, kDibRgbColors);
}

} // namespace tessel21
