#include "map_counts.h"
#include "map_points.h"

namespace tessel21 {
namespace {

// index is null when no row names an airport
int CountList(const PointList& list, const AirportIndex* index, const Rectangle& area) {
    int inside = 0;
    for (int i = 0; i < list.count; i++) {
        bool holds = index ? RowGoesInside(*index, list.airport[i], list.lat[i], list.lon[i], area)
                           : area.Holds(list.lat[i], list.lon[i]);
        if (holds) inside++;
    }
    return inside;
}

} // namespace

InsideCounts CountInside(const Rectangle& area) {
    const MapPoints& points = Points();
    InsideCounts counts;
    counts.airports = CountList(points.airports, nullptr, area);
    if (!points.identifiers.Built()) {
        counts.navaids = CountList(points.navaids, nullptr, area);
        counts.fixes = CountList(points.fixes, nullptr, area);
        return counts;
    }
    AirportIndex index(points.identifiers, area);
    counts.navaids = CountList(points.navaids, &index, area);
    counts.fixes = CountList(points.fixes, &index, area);
    return counts;
}

} // namespace tessel21
