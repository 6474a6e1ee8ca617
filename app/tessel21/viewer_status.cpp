#include "viewer_status.h"
#include "corner_fields.h"
#include "map_counts.h"
#include "map_points.h"
#include "number_text.h"
#include "window_descriptions.h"

namespace tessel21 {
namespace {

Str Coordinate(double degrees, StringObject* positive, StringObject* negative) {
    Str number(FormatWithPoint(degrees < 0 ? -degrees : degrees, TS("0.000"), Str(DecimalSeparatorText())));
    return Join(number, TS("\xB0 "), degrees < 0 ? negative : positive);
}

Str PointerText(const MapView& view, const Pointer& pointer) {
    if (!pointer.known) return Str();
    Str lat = Coordinate(view.Lat(pointer.y), TS("N"), TS("S"));
    return Join(Join(lat, TS(" "), Coordinate(view.Lon(pointer.x), TS("E"), TS("W"))), TS("     "));
}

// "12 of 345 airports"
Str OneCount(int inside, int all, StringObject* what) {
    return Join(Join(Number(inside), TS(" of "), Number(all)), TS(" "), what);
}

Str CountsText(const Rectangle* area) {
    const MapPoints& points = Points();
    if (!area) {
        Str text = Join(TS("Airports: "), Number(points.airports.count), TS("   Navaids: "));
        text = Join(text, Number(points.navaids.count), TS("   Fixes: "));
        return Join(text, Number(points.fixes.count));
    }
    InsideCounts inside = CountInside(*area);
    Str text = Join(TS("Inside: "), OneCount(inside.airports, points.airports.count, TS("airports")), TS(", "));
    text = Join(text, OneCount(inside.navaids, points.navaids.count, TS("navaids")), TS(", "));
    return Join(text, OneCount(inside.fixes, points.fixes.count, TS("fixes")));
}

} // namespace

void ShowViewerStatus(Object* window, const MapView& view, const Pointer& pointer) {
    // the counts' text and the rectangle it was counted for (typed: a
    // rectangle, else all); none before the first call
    static StringObject* countsText = nullptr;
    static bool countedTyped = false;
    static Rectangle counted;
    Rectangle area;
    bool typed = TypedRectangle(area);
    bool same = countsText && typed == countedTyped &&
                (!typed || (counted.maxlat == area.maxlat && counted.minlat == area.minlat &&
                            counted.maxlon == area.maxlon && counted.minlon == area.minlon));
    if (!same) {
        Str text = CountsText(typed ? &area : nullptr);
        RuntimeUnlockString(countsText);
        countsText = text.Release();
        countedTyped = typed;
        counted = area;
    }
    staticCaptionSetter(Control(window, TS("status")), kStaticTextField, Join(PointerText(view, pointer), countsText));
}

} // namespace tessel21
