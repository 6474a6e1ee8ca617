// The Airport Viewer's map as pixels in memory: the painting fills it
// square by square and line by line, then shows it with one call to the
// window system, where a fill through the Graphics object for each of a
// world's half a million marks took seconds. Colours are &hRRGGBB.
#pragma once
#include <tessel/runtime.h>

namespace tessel21 {

class MapPixels {
public:
    MapPixels(int width, int height);
    ~MapPixels();
    MapPixels(const MapPixels&) = delete;
    MapPixels& operator=(const MapPixels&) = delete;

    // False when there was no memory for them: nothing is drawn then.
    bool Ready() const { return pixels_ != nullptr; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(unsigned color);
    // A square of size pixels whose top-left corner is x, y; what lies
    // outside the map is left out.
    void FillSquare(int x, int y, int size, unsigned color);
    void Column(int x, unsigned color);
    void Row(int y, unsigned color);

    // Draws them at the top-left corner of the Graphics object's surface.
    void Show(Object* g) const;

private:
    int width_, height_;
    unsigned* pixels_;   // rows from the top
};

} // namespace tessel21
