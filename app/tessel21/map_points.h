// The positions the Airport Viewer paints, kept compact: one float pair and
// a kind byte a point. Current navaid and fix files keep no records, so
// their readers add each row's position here as they read it; airports and
// the fixed-column formats' records are taken from glob's arrays once, when
// the viewer first needs them. Painting walks these lists, never the files.
#pragma once
#include "records.h"

namespace tessel21 {

// What a point is, for the colour and size of its mark.
enum PointKind : unsigned char {
    kLandAirport, kSeaplaneBase, kHeliport,
    kVORPoint, kNDBPoint, kILSPoint, kOtherNavaidPoint,
    kFixPoint,
};

struct PointList {
    float* lat = nullptr;
    float* lon = nullptr;
    unsigned char* kind = nullptr;
    int count = 0;
    int capacity = 0;

    void Add(double latitude, double longitude, PointKind what);
};

struct MapPoints {
    PointList airports;
    PointList navaids;
    PointList fixes;
    bool prepared = false;
};

MapPoints& Points();

// The mark of a navaid of that nav.dat row code.
PointKind NavaidKind(int code);

// Takes what glob's arrays hold into the lists, the first time only.
void PrepareMapPoints();

} // namespace tessel21
