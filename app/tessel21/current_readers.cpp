#include "current_readers.h"
#include "current_rows.h"
#include "map_points.h"

namespace tessel21 {
namespace {

// The mark of an airport by its header row's code.
PointKind AirportKind(int code) { return code == 16 ? kSeaplaneBase : code == 17 ? kHeliport : kLandAirport; }

// The airport under construction goes to glob's airports with its position,
// when it has one, and onto the viewer's map.
void Finish(Obj& airport, const AirportPlace& place, PointKind kind) {
    if (!airport) return;
    if (place.Known()) {
        Points().airports.Add(place.Lat(), place.Lon(), kind);
        Obj position(RuntimeNewObject(kRwyClass));
        position.As<Rwy>()->lat = place.Lat();
        position.As<Rwy>()->lon = place.Lon();
        RuntimeObjectArrayAppend(airport.As<Apt>()->runways, position);
    }
    RuntimeObjectArrayAppend(glob()->airports, airport);
    airport = Obj();
}

} // namespace

int ReadCurrentAirports(InitWin* window, DataFileReader& reader) {
    Obj airport;
    AirportPlace place;
    PointKind kind = kLandAirport;
    int airports = 0;
    while (!reader.AtEnd()) {
        Str line = reader.NextLine();
        Fields fields(line);
        AptRow row = ClassifyAptRow(fields);
        if (row == AptRow::kOther) {
            if (airport) place.Feed(fields);
        } else {
            Finish(airport, place, kind);
            place = AirportPlace();
        }
        if (row == AptRow::kAirport) {
            kind = AirportKind(fields.Whole(0));
            airport = Obj(RuntimeNewObject(kAptClass));
            airport.As<Apt>()->icao = fields.Text(kIdentifierField).Release();
            airports++;
        }
        window->aptOK = true;
        reader.EndOfLine(1000);
    }
    Finish(airport, place, kind);
    return airports;
}

NavaidCounts ReadCurrentNavaids(DataFileReader& reader, int version) {
    NavaidCounts counts;
    while (!reader.AtEnd()) {
        Str line = reader.NextLine();
        Fields fields(line);
        DataRow row = ReadNavRow(fields, version);
        if (row.record) {
            Points().navaids.Add(row.lat, row.lon, NavaidKind(row.code), NamedAirport(fields, row.airport));
            counts.rows++;
            if (row.code == kVOR) counts.vors++;
            if (row.code == kNDB) counts.ndbs++;
            if (row.code == kILS) counts.ils++;
        }
        reader.EndOfLine(500);
    }
    return counts;
}

int ReadCurrentFixes(DataFileReader& reader, int version) {
    int fixes = 0;
    while (!reader.AtEnd()) {
        Str line = reader.NextLine();
        Fields fields(line);
        DataRow row = ReadFixRow(fields, version);
        if (row.record) {
            Points().fixes.Add(row.lat, row.lon, kFixPoint, NamedAirport(fields, row.airport));
            fixes++;
        }
        reader.EndOfLine(200);
    }
    return fixes;
}

} // namespace tessel21
