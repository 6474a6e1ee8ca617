#include "map_points.h"
#include "process_heap.h"

namespace tessel21 {
namespace {

MapPoints points;

// A grown block keeps its contents; a first one is new.
template <class T> T* Grown(T* block, int count) {
    unsigned long bytes = static_cast<unsigned long>(count) * sizeof(T);
    void* heap = GetProcessHeap();
    return static_cast<T*>(block ? HeapReAlloc(heap, 0, block, bytes) : HeapAlloc(heap, 0, bytes));
}

// An airport's place is its first runway's, as the writers decide by it.
void AddAirports() {
    RuntimeArray* airports = glob()->airports;
    for (int i = 1, last = RuntimeUBound(airports); i <= last; i++) {
        Obj airport = RecordAt(airports, i);
        if (!airport) continue;
        RuntimeArray* runways = airport.As<Apt>()->runways;
        if (!runways || RuntimeUBound(runways) < 1) continue;
        Obj first = RecordAt(runways, 1);
        if (first) points.airports.Add(first.As<Rwy>()->lat, first.As<Rwy>()->lon, kLandAirport);
    }
}

void AddNavaidRecords() {
    RuntimeArray* navaids = glob()->navaids;
    for (int i = 1, last = RuntimeUBound(navaids); i <= last; i++) {
        Obj nav = RecordAt(navaids, i);
        if (nav) points.navaids.Add(nav.As<Nav>()->lat, nav.As<Nav>()->lon, NavaidKind(nav.As<Nav>()->navType));
    }
}

void AddFixRecords() {
    RuntimeArray* fixes = glob()->fixes;
    for (int i = 1, last = RuntimeUBound(fixes); i <= last; i++) {
        Obj fix = RecordAt(fixes, i);
        if (fix) points.fixes.Add(fix.As<Fix>()->lat, fix.As<Fix>()->lon, kFixPoint);
    }
}

} // namespace

void PointList::Add(double latitude, double longitude, PointKind what, int namedAirport) {
    if (count == capacity) {
        int more = capacity ? capacity * 2 : 1024;
        double* newLat = Grown(lat, more);
        double* newLon = Grown(lon, more);
        unsigned char* newKind = Grown(kind, more);
        int* newAirport = Grown(airport, more);
        // out of memory: the point is left off the map (what did grow is kept)
        if (newLat) lat = newLat;
        if (newLon) lon = newLon;
        if (newKind) kind = newKind;
        if (newAirport) airport = newAirport;
        if (!newLat || !newLon || !newKind || !newAirport) return;
        capacity = more;
    }
    lat[count] = latitude;
    lon[count] = longitude;
    kind[count] = what;
    airport[count] = namedAirport;
    count++;
}

MapPoints& Points() { return points; }

int NamedAirport(const Fields& fields, int field) {
    if (field < 0) return 0;
    // the airports are all read before the first navaid
    if (!points.identifiers.Built()) points.identifiers.Build(glob()->airports);
    return points.identifiers.FirstOf(fields, field);
}

// The extent of the airports, or of whatever else was read when no airport
// has a position.
Bounds PointsBounds() {
    const PointList* lists[] = {&points.airports, &points.navaids, &points.fixes};
    for (const PointList* list : lists) {
        if (list->count == 0) continue;
        Bounds b{list->lat[0], list->lon[0], list->lat[0], list->lon[0]};
        for (int i = 1; i < list->count; i++) {
            if (list->lat[i] < b.south) b.south = list->lat[i];
            if (list->lat[i] > b.north) b.north = list->lat[i];
            if (list->lon[i] < b.west) b.west = list->lon[i];
            if (list->lon[i] > b.east) b.east = list->lon[i];
        }
        return b;
    }
    return Bounds{-90, -180, 90, 180};
}

PointKind NavaidKind(int code) {
    switch (code) {
    case kVOR: return kVORPoint;
    case kNDB: return kNDBPoint;
    case kILS: return kILSPoint;
    default: return kOtherNavaidPoint;
    }
}

void PrepareMapPoints() {
    if (points.prepared) return;
    points.prepared = true;
    // the current formats' readers filled their lists as they read
    if (glob()->aptFormat == 0) AddAirports();
    if (glob()->navFormat == 0) AddNavaidRecords();
    if (glob()->fixFormat == 0) AddFixRecords();
}

} // namespace tessel21
