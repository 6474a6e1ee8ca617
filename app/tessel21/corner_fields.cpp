#include "corner_fields.h"
#include "number_text.h"

namespace tessel21 {
namespace {

StringObject* const* CornerNames() {
    static StringObject* const names[] = {TS("maxlat"), TS("minlat"), TS("maxlon"), TS("minlon")};
    return names;
}

} // namespace

bool TypedRectangle(Rectangle& area) {
    Object* main = glob()->mainWindow;
    if (!main) return false;
    double values[4];
    for (int i = 0; i < 4; i++) {
        Str text(editTextGetter(Control(main, CornerNames()[i]), 0));
        if (StringDBCSLen(text) == 0) return false;
        values[i] = StringVal(text);
    }
    area = {values[0], values[1], values[2], values[3]};
    return true;
}

void WriteCorners(const Rectangle& area, int decimals) {
    // a mask shows the sign of a negative number only where it has a "-"
    static StringObject* const masks[] = {TS("-0"), TS("-0.0"), TS("-0.00"), TS("-0.000"),
                                          TS("-0.0000"), TS("-0.00000"), TS("-0.000000")};
    StringObject* mask = masks[decimals];
    Str separator(DecimalSeparatorText());
    double values[] = {area.maxlat, area.minlat, area.maxlon, area.minlon};
    for (int i = 0; i < 4; i++) {
        Str text(FormatWithPoint(values[i], mask, separator));
        editTextSetter(Control(glob()->mainWindow, CornerNames()[i]), 0, text);
    }
}

} // namespace tessel21
