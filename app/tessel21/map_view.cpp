#include "map_view.h"

namespace tessel21 {
namespace {

constexpr double kSmallestSpan = 0.5;   // degrees around a lone airport
constexpr double kMargin = 0.05;        // of the span, on each side

double Larger(double a, double b) { return a > b ? a : b; }
double Smaller(double a, double b) { return a < b ? a : b; }

} // namespace

void MapView::Fit(const Bounds& bounds, int width, int height) {
    double lonSpan = Larger(bounds.east - bounds.west, kSmallestSpan);
    double latSpan = Larger(bounds.north - bounds.south, kSmallestSpan);
    lonSpan *= 1 + 2 * kMargin;
    latSpan *= 1 + 2 * kMargin;
    scale_ = Smaller(Larger(width, 1) / lonSpan, Larger(height, 1) / latSpan);
    double centreLon = (bounds.west + bounds.east) / 2;
    double centreLat = (bounds.south + bounds.north) / 2;
    west_ = centreLon - width / scale_ / 2;
    north_ = centreLat + height / scale_ / 2;
}

void MapView::ZoomAt(double x, double y, double factor) {
    constexpr double kNearest = 200000;   // pixels a degree: a few decimetres a pixel
    constexpr double kFarthest = 0.05;    // the world a few pixels wide
    double scale = scale_ * factor;
    if (scale > kNearest) scale = kNearest;
    if (scale < kFarthest) scale = kFarthest;
    double lon = Lon(x), lat = Lat(y);
    scale_ = scale;
    west_ = lon - x / scale_;
    north_ = lat + y / scale_;
}

void MapView::PanBy(double dx, double dy) {
    west_ -= dx / scale_;
    north_ += dy / scale_;
}

int CornerDecimals(double pixelsPerDegree) {
    int decimals = 0;
    for (double unit = 1; unit * pixelsPerDegree > 2 && decimals < 6; unit /= 10) decimals++;
    return decimals;
}

double GraticuleStep(double pixelsPerDegree) {
    static const double kSteps[] = {10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05, 0.02, 0.01, 0.005, 0.002, 0.001};
    constexpr double kWidestGap = 120;   // pixels between lines before finer ones are drawn
    double step = kSteps[0];
    for (double finer : kSteps)
        if (step * pixelsPerDegree > kWidestGap) step = finer;
    return step;
}

} // namespace tessel21
