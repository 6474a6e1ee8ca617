// The Airport Viewer's projection: equirectangular, a degree of latitude as
// many pixels as a degree of longitude, the map's top-left corner at
// (west, north).
#pragma once

namespace tessel21 {

struct Bounds {
    double south, west, north, east;
};

class MapView {
public:
    // The whole of bounds, with a margin, centred in a canvas of width by
    // height pixels.
    void Fit(const Bounds& bounds, int width, int height);

    double X(double lon) const { return (lon - west_) * scale_; }
    double Y(double lat) const { return (north_ - lat) * scale_; }
    double Lon(double x) const { return west_ + x / scale_; }
    double Lat(double y) const { return north_ - y / scale_; }
    double PixelsPerDegree() const { return scale_; }

    // Scales by factor keeping the place under pixel (x, y) where it is.
    void ZoomAt(double x, double y, double factor);
    // Moves the map by dx, dy pixels, as when it is dragged.
    void PanBy(double dx, double dy);

private:
    double west_ = -180, north_ = 90, scale_ = 1;
};

// The spacing of the graticule's lines in degrees: 10, or finer where 10
// degrees span much of the map.
double GraticuleStep(double pixelsPerDegree);

// The decimals a corner drawn with the mouse is written with: as few as
// keep it within two pixels of where it was drawn, at most the data's six.
int CornerDecimals(double pixelsPerDegree);

} // namespace tessel21
