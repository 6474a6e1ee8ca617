#include "map_painting.h"
#include "map_pixels.h"
#include "map_points.h"
#include "process_heap.h"

namespace tessel21 {
namespace {

constexpr unsigned kBackground = 0xF7F9FC;
constexpr unsigned kGraticule = 0xD8DEE6;
constexpr unsigned kLabel = 0x5A6473;
constexpr unsigned kRectangle = 0xDC1E1E;

// Colour and square size of each kind's mark.
struct Mark {
    unsigned color;
    int size;
};
const Mark kMarks[] = {
    {0x143CA0, 4},   // land airport
    {0x0096C8, 4},   // seaplane base
    {0xA028A0, 4},   // heliport
    {0x2E8B57, 2},   // VOR
    {0xB8860B, 2},   // NDB
    {0x808080, 2},   // ILS
    {0xA0A0A0, 2},   // other navaids
    {0xC8BEE1, 1},   // fix
};

int Round(double value) { return FPToInt(value < 0 ? value - 0.5 : value + 0.5); }

// One bit a pixel of the canvas: whether a mark of the layer being painted
// is there already.
class Occupied {
public:
    Occupied(int width, int height)
        : width_(width), bits_(static_cast<unsigned char*>(
                             HeapAlloc(GetProcessHeap(), kHeapZeroMemory, static_cast<unsigned long>(width) * height / 8 + 1))) {}
    ~Occupied() {
        if (bits_) HeapFree(GetProcessHeap(), 0, bits_);
    }
    Occupied(const Occupied&) = delete;
    Occupied& operator=(const Occupied&) = delete;

    // Marks the pixel; false when it was marked already.
    bool Take(int x, int y) {
        if (!bits_) return true;
        unsigned index = static_cast<unsigned>(y) * width_ + x;
        unsigned char bit = static_cast<unsigned char>(1u << (index & 7));
        if (bits_[index >> 3] & bit) return false;
        bits_[index >> 3] |= bit;
        return true;
    }

private:
    int width_;
    unsigned char* bits_;
};

// A point's pixel; false when it lies off the map. The test comes before
// the conversion, so that far points (zoomed in) cost no more.
bool PixelOf(const MapView& view, double lat, double lon, int width, int height, int& x, int& y) {
    double px = view.X(lon), py = view.Y(lat);
    if (!(px >= 0 && px < width && py >= 0 && py < height)) return false;
    x = static_cast<int>(px);
    y = static_cast<int>(py);
    return true;
}

// Calls mark(i, x, y) for each point of the list that lies on the map,
// except where one of the list lies on the same pixel already.
template <class Mark> void ForEachMarkedPoint(const MapView& view, const PointList& points, int width, int height,
                                              Mark mark) {
    Occupied taken(width, height);
    int x, y;
    for (int i = 0; i < points.count; i++)
        if (PixelOf(view, points.lat[i], points.lon[i], width, height, x, y) && taken.Take(x, y)) mark(i, x, y);
}

// The pixels a list's marks fall on, and the box around them.
struct Spread {
    int marks = 0;
    int left = 0x7fffffff, top = 0x7fffffff, right = -1, bottom = -1;
    void Add(int x, int y) {
        marks++;
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
    }
    double Area() const { return marks ? IntToFP(right - left + 1) * (bottom - top + 1) : 0; }
};

// Marks shrink where a list is dense, so that they cover at most two thirds
// of the part of the map they lie on: a world of airports stays dots
// instead of one block of colour.
int DenseSize(int size, const Spread& spread) {
    double room = spread.Area() * 2 / 3;
    while (size > 1 && IntToFP(spread.marks) * size * size > room) size--;
    return size;
}

void PaintPoints(MapPixels& pixels, const MapView& view, const PointList& points) {
    int width = pixels.Width(), height = pixels.Height();
    Spread spread;
    ForEachMarkedPoint(view, points, width, height, [&spread](int, int x, int y) { spread.Add(x, y); });
    constexpr int kKinds = sizeof kMarks / sizeof kMarks[0];
    int sizes[kKinds];
    for (int kind = 0; kind < kKinds; kind++) sizes[kind] = DenseSize(kMarks[kind].size, spread);
    ForEachMarkedPoint(view, points, width, height, [&](int i, int x, int y) {
        int size = sizes[points.kind[i]];
        pixels.FillSquare(x - size / 2, y - size / 2, size, kMarks[points.kind[i]].color);
    });
}

// A coordinate as a label: whole degrees, or with the decimals a fine step
// needs, and the hemisphere's letter.
Str Label(double degrees, double step, StringObject* positive, StringObject* negative) {
    StringObject* mask = step >= 1 ? TS("0") : step >= 0.1 ? TS("0.0#") : step >= 0.01 ? TS("0.0##") : TS("0.0###");
    Str number(StringFormat(degrees < 0 ? -degrees : degrees, mask));
    if (Round(degrees * 1000) == 0) return number;
    return Join(number, TS("\xB0"), degrees < 0 ? negative : positive);
}

// The first multiple of step at or above value.
double FirstLine(double value, double step) {
    double n = IntToFP(FPToInt(value / step));
    return n * step < value ? (n + 1) * step : n * step;
}

// Labels need room: on a map where the lines lie close (the whole world) only
// every so many lines is labelled.
int LabelEvery(double gap) {
    constexpr double kLabelRoom = 44;   // pixels
    int every = 1;
    while (every * gap < kLabelRoom) every++;
    return every;
}

// Calls meridian(lon, x) for each line of the graticule across the map,
// then parallel(lat, y) for each along it.
template <class Meridian, class Parallel>
void ForEachGraticuleLine(const MapView& view, int width, int height, double step, Meridian meridian,
                          Parallel parallel) {
    double west = view.Lon(0), east = view.Lon(width);
    double north = view.Lat(0), south = view.Lat(height);
    for (double lon = FirstLine(west < -180 ? -180 : west, step); lon <= east && lon <= 180; lon += step)
        meridian(lon, Round(view.X(lon)));
    for (double lat = FirstLine(south < -90 ? -90 : south, step); lat <= north && lat <= 90; lat += step)
        parallel(lat, Round(view.Y(lat)));
}

void PaintGraticuleLines(MapPixels& pixels, const MapView& view) {
    ForEachGraticuleLine(
        view, pixels.Width(), pixels.Height(), GraticuleStep(view.PixelsPerDegree()),
        [&pixels](double, int x) { pixels.Column(x, kGraticule); },
        [&pixels](double, int y) { pixels.Row(y, kGraticule); });
}

// Over the marks, so that they stay readable where the map is full.
void PaintGraticuleLabels(Object* g, const MapView& view, int width, int height) {
    double step = GraticuleStep(view.PixelsPerDegree());
    int every = LabelEvery(step * view.PixelsPerDegree());
    auto labelled = [step, every](double degrees) { return Round(degrees / step) % every == 0; };
    graphicsForeColorSetter(g, 0, kLabel);
    ForEachGraticuleLine(
        view, width, height, step,
        [&](double lon, int x) {
            if (labelled(lon)) RuntimeGraphicsDrawString(g, Label(lon, step, TS("E"), TS("W")), x + 3, 14);
        },
        [&](double lat, int y) {
            // the top row is the meridians' labels
            constexpr int kBelowTopLabels = 28;
            if (labelled(lat) && y >= kBelowTopLabels)
                RuntimeGraphicsDrawString(g, Label(lat, step, TS("N"), TS("S")), 3, y - 3);
        });
}

// Two pixels wide, so that it stands out over the marks.
void PaintRectangle(Object* g, const MapView& view, const Rectangle& area) {
    int left = Round(view.X(area.minlon)), right = Round(view.X(area.maxlon));
    int top = Round(view.Y(area.maxlat)), bottom = Round(view.Y(area.minlat));
    graphicsForeColorSetter(g, 0, kRectangle);
    RuntimeGraphicsDrawRect(g, left, top, right - left + 1, bottom - top + 1);
    RuntimeGraphicsDrawRect(g, left + 1, top + 1, right - left - 1, bottom - top - 1);
}

} // namespace

void PaintMap(Object* g, const MapView& view, const Rectangle* area) {
    int width = graphicsWidthGetter(g, 0), height = graphicsHeightGetter(g, 0);
    if (width <= 0 || height <= 0) return;
    MapPixels pixels(width, height);
    if (pixels.Ready()) {
        pixels.Fill(kBackground);
        PaintGraticuleLines(pixels, view);
        const MapPoints& points = Points();
        // the faintest first, so that the airports lie on top
        PaintPoints(pixels, view, points.fixes);
        PaintPoints(pixels, view, points.navaids);
        PaintPoints(pixels, view, points.airports);
        pixels.Show(g);
    } else {
        // no memory for the marks: the map shows the rest
        graphicsForeColorSetter(g, 0, kBackground);
        RuntimeGraphicsFillRect(g, 0, 0, width, height);
    }
    PaintGraticuleLabels(g, view, width, height);
    if (area) PaintRectangle(g, view, *area);
}

} // namespace tessel21
