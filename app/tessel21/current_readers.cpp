#include "current_readers.h"
#include "current_rows.h"

namespace tessel21 {
namespace {

// The airport under construction goes to glob's airports with its position,
// when it has one.
void Finish(Obj& airport, const AirportPlace& place) {
    if (!airport) return;
    if (place.Known()) {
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
    int airports = 0;
    while (!reader.AtEnd()) {
        Str line = reader.NextLine();
        Fields fields(line);
        AptRow row = ClassifyAptRow(fields);
        if (row == AptRow::kOther) {
            if (airport) place.Feed(fields);
        } else {
            Finish(airport, place);
            place = AirportPlace();
        }
        if (row == AptRow::kAirport) {
            airport = Obj(RuntimeNewObject(kAptClass));
            airport.As<Apt>()->icao = fields.Text(kIdentifierField).Release();
            airports++;
        }
        window->aptOK = true;
        reader.EndOfLine(1000);
    }
    Finish(airport, place);
    return airports;
}

NavaidCounts ReadCurrentNavaids(DataFileReader& reader, int version) {
    NavaidCounts counts;
    while (!reader.AtEnd()) {
        Str line = reader.NextLine();
        DataRow row = ReadNavRow(Fields(line), version);
        if (row.record) {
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
        if (ReadFixRow(Fields(line), version).record) fixes++;
        reader.EndOfLine(200);
    }
    return fixes;
}

} // namespace tessel21
