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

void PointList::Add(double latitude, double longitude, PointKind what) {
    if (count == capacity) {
        int more = capacity ? capacity * 2 : 1024;
        float* newLat = Grown(lat, more);
        float* newLon = Grown(lon, more);
        unsigned char* newKind = Grown(kind, more);
        // out of memory: the point is left off the map
        if (!newLat || !newLon || !newKind) return;
        lat = newLat;
        lon = newLon;
        kind = newKind;
        capacity = more;
    }
    lat[count] = static_cast<float>(latitude);
    lon[count] = static_cast<float>(longitude);
    kind[count] = what;
    count++;
}

MapPoints& Points() { return points; }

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
