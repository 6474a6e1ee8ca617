// The positions the Airport Viewer paints and counts, kept compact: a
// position, a kind byte and the airport a row names, a point. Current
// navaid and fix files keep no records, so their readers add each row here
// as they read it; airports and the fixed-column formats' records are taken
// from glob's arrays once, when the viewer first needs them. Painting and
// counting walk these lists, never the files. Positions are the doubles the
// writers test, so that a count matches what a save writes.
#pragma once
#include "airport_index.h"
#include "map_view.h"
#include "records.h"

namespace tessel21 {

// What a point is, for the colour and size of its mark.
enum PointKind : unsigned char {
    kLandAirport, kSeaplaneBase, kHeliport,
    kVORPoint, kNDBPoint, kILSPoint, kOtherNavaidPoint,
    kFixPoint,
};

struct PointList {
    double* lat = nullptr;
    double* lon = nullptr;
    unsigned char* kind = nullptr;
    int* airport = nullptr;   // the first airport of the identifier the row names, 0 for none
    int count = 0;
    int capacity = 0;

    void Add(double latitude, double longitude, PointKind what, int namedAirport = 0);
};

struct MapPoints {
    PointList airports;
    PointList navaids;
    PointList fixes;
    // glob's airports by identifier, built for the first row that names one
    AirportIdentifiers identifiers;
    bool prepared = false;
};

MapPoints& Points();

// The mark of a navaid of that nav.dat row code.
PointKind NavaidKind(int code);

// The first airport of the identifier in field of a row (-1: the row names
// none); 0 when no airport has it.
int NamedAirport(const Fields& fields, int field);

// The extent of the airports, or of whatever else was read when no airport
// has a position; the whole globe when nothing was.
Bounds PointsBounds();

// Takes what glob's arrays hold into the lists, the first time only.
void PrepareMapPoints();

} // namespace tessel21
