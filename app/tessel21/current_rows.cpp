#include "current_rows.h"

namespace tessel21 {
namespace {

const int kAptKnown[] = {715, 810, 850, 1000, 1050, 1100, 1130, 1200};
const int kNavKnown[] = {740, 810, 1100, 1150, 1200};
const int kFixKnown[] = {600, 1101, 1200};

template <int N>
CurrentVersions Versions(const int (&known)[N], StringObject* oldFamily) { return {known, N, oldFamily}; }

// Rows of the navaid formats before 1100 that name an airport: the parts of
// an ILS (localizer, glide slope, markers) and the DMEs paired with one.
bool NamesAirportBefore1100(const Fields& fields, int code) {
    return (code >= 4 && code <= 9) || (code == 12 && fields.LastIs("DME-ILS"));
}

// The airport field, when it is there: -1 when it is missing.
int AirportField(const Fields& fields, int index, DataRow* row) {
    if (!fields.Has(index)) return -1;
    row->airport = fields.Is(index, "ENRT") ? -1 : index;
    return index;
}

} // namespace

CurrentVersions AptVersions() { return Versions(kAptKnown, TS("AptXP520 ")); }
CurrentVersions NavVersions() { return Versions(kNavKnown, TS("NavXP51 ")); }
CurrentVersions FixVersions() { return Versions(kFixKnown, TS("FixXP ")); }

bool IsEndLine(const Fields& fields) { return fields.Count() == 1 && fields.Is(0, "99"); }

DataRow ReadNavRow(const Fields& fields, int version) {
    DataRow row;
    if (IsEndLine(fields) || !fields.IsDigits(0) || !fields.IsNumber(1) || !fields.IsNumber(2)) return row;
    row.code = fields.Whole(0);
    bool namesAirport = version >= 1100 || NamesAirportBefore1100(fields, row.code);
    if (namesAirport && AirportField(fields, 8, &row) < 0) return row;
    row.lat = fields.Value(1);
    row.lon = fields.Value(2);
    row.record = true;
    return row;
}

DataRow ReadFixRow(const Fields& fields, int version) {
    DataRow row;
    if (IsEndLine(fields) || !fields.IsNumber(0) || !fields.IsNumber(1)) return row;
    if (version >= 1101 && AirportField(fields, 3, &row) < 0) return row;
    row.lat = fields.Value(0);
    row.lon = fields.Value(1);
    row.record = true;
    return row;
}

AptRow ClassifyAptRow(const Fields& fields) {
    if (IsEndLine(fields)) return AptRow::kNoAirport;
    if (!fields.IsDigits(0)) return AptRow::kOther;
    int code = fields.Whole(0);
    if (code != 1 && code != 16 && code != 17) return AptRow::kOther;
    return fields.Has(kIdentifierField) ? AptRow::kAirport : AptRow::kNoAirport;
}

bool AirportPlace::Midpoint(const Fields& fields, int lat1, int lon1, int lat2, int lon2) {
    if (!fields.IsNumber(lat1) || !fields.IsNumber(lon1) || !fields.IsNumber(lat2) || !fields.IsNumber(lon2))
        return false;
    lat_ = (fields.Value(lat1) + fields.Value(lat2)) / 2;
    lon_ = (fields.Value(lon1) + fields.Value(lon2)) / 2;
    return true;
}

void AirportPlace::Feed(const Fields& fields) {
    if (runway_ || !fields.IsDigits(0)) return;
    switch (fields.Whole(0)) {
    case 100: runway_ = Midpoint(fields, 9, 10, 18, 19); break;
    case 101: runway_ = Midpoint(fields, 4, 5, 7, 8); break;
    case 102: runway_ = Midpoint(fields, 2, 3, 2, 3); break;
    case 10: runway_ = fields.Has(3) && !fields.Is(3, "xxx") && Midpoint(fields, 1, 2, 1, 2); break;
    case 1302:
        if (!hasDatumLat_ && fields.Is(1, "datum_lat") && fields.IsNumber(2)) {
            datumLat_ = fields.Value(2);
            hasDatumLat_ = true;
        }
        if (!hasDatumLon_ && fields.Is(1, "datum_lon") && fields.IsNumber(2)) {
            datumLon_ = fields.Value(2);
            hasDatumLon_ = true;
        }
        break;
    }
}

} // namespace tessel21
