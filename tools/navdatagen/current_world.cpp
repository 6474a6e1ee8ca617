// Full-size files of the current formats, for benchmarks: airports with
// whole blocks (runways, metadata, frequencies, pavements, taxi networks,
// start locations and jetways as the version has them), navaids whose
// ILS parts and DMEs name their airports, and en-route and terminal fixes.
// About 35,000 airports make an apt.dat of about 300 MB, as X-Plane 12's
// is. The same sizes always give the same bytes.
#include "current_lines.h"
#include "navdata_files.h"
#include "random_numbers.h"
#include <cmath>
#include <vector>

namespace navdata {
namespace {

using current::Place;

std::string Letters(Random& random, int count) {
    std::string text;
    for (int i = 0; i < count; i++) text += static_cast<char>('A' + random.Below(26));
    return text;
}

// Names with a letter beyond ASCII now and then, as current files have them.
std::string Name(Random& random) {
    const char* const parts[] = {"Nord", "S\xC3\xBC" "d", "Ost", "West", "Ville", "Field", "Airpark", "R\xC3\xB8" "d",
                                 "S\xC3\xA3o", "Bay", "Lake", "Ridge", "Port", "\xC3\x89" "tang", "Hill", "Creek"};
    return std::string(parts[random.Below(16)]) + " " + Letters(random, 1) + parts[random.Below(16)];
}

struct WorldAirport {
    std::string id;
    Place place;
};

void Lines(LineFile& file, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) file.Line(line);
}

// One airport's whole block; a large one in eight, with many pavements and
// a large taxi network.
void WriteBlock(LineFile& apt, int version, Random& random, const WorldAirport& airport) {
    int kind = random.Below(100);
    int code = kind < 5 ? 17 : kind < 7 ? 16 : 1;
    bool large = code == 1 && random.Below(8) == 0;
    apt.Line(current::AirportHeader(code, random.Below(3000) - 50, large, airport.id, Name(random)));
    if (version >= 1100) {
        apt.Line(current::Metadata("city", Name(random)));
        apt.Line(current::Metadata("country", Name(random)));
        apt.Line(current::Metadata("icao_code", airport.id));
        apt.Line(current::Metadata("region_code", airport.id.substr(0, 2)));
        apt.Line(current::Metadata("transition_alt", "18000"));
        if (kind >= 7) {
            apt.Line(current::Metadata("datum_lat", std::to_string(airport.place.lat)));
            apt.Line(current::Metadata("datum_lon", std::to_string(airport.place.lon)));
        }
    }
    if (code == 17) {
        apt.Line(current::Helipad(airport.place, "H1"));
        return;
    }
    if (code == 16) {
        apt.Line(current::WaterRunway({airport.place, random.Between(0, 180), 3000, 100, 1 + random.Below(18), 'x'}));
        return;
    }
    if (kind < 10 && version >= 1100) return;   // placed by its datum only
    int runways = large ? 2 + random.Below(3) : 1 + random.Below(2);
    for (int r = 0; r < runways; r++) {
        Place centre = current::Offset(airport.place, 400.0 * r, 150.0 * r);
        apt.Line(current::LandRunway(version, {centre, random.Between(0, 180), 2000.0 + random.Below(10000),
                                               75.0 + random.Below(125), 1 + random.Below(18), "xLRC"[r % 4]}));
    }
    if (version < 850) {
        for (int t = 0; t < (large ? 40 : 3); t++)
            apt.Line(current::OldTaxiway(current::Offset(airport.place, 30.0 * t, -50.0 * t), random.Between(0, 360),
                                         500 + random.Below(3000), 75));
        return;
    }
    for (int f = 0; f < (large ? 6 : 2); f++)
        apt.Line(current::Frequency(version, f, 118000 + 25 * random.Below(800), "Frequency " + Letters(random, 2)));
    for (int p = 0; p < (large ? 50 : 1); p++)
        Lines(apt, current::Pavement(current::Offset(airport.place, 200.0 * (p % 7), 150.0 * (p / 7)), "Apron"));
    if (version >= 1000) Lines(apt, current::TaxiNetwork(version, airport.place, large ? 700 : 12));
}

std::vector<WorldAirport> WriteAirports(const Output& output, int version, long count, Random& random) {
    std::vector<WorldAirport> airports;
    LineFile apt(output, "apt.dat");
    apt.Line("I");
    apt.Line(current::AptVersionLine(version));
    for (long i = 0; i < count; i++) {
        WorldAirport airport{Letters(random, 4), {random.Between(-56, 71), random.Between(-180, 180)}};
        apt.Line("");
        WriteBlock(apt, version, random, airport);
        airports.push_back(airport);
    }
    apt.Line("");
    apt.Line("99");
    return airports;
}

// An ILS with its glide slope, markers and DME, named after an airport; or
// an en-route VOR with its DME, or an NDB.
void WriteNavaidGroup(LineFile& nav, int version, Random& random, const std::vector<WorldAirport>& airports) {
    const WorldAirport& airport = airports[random.Below(static_cast<int>(airports.size()))];
    int frequency = 10800 + random.Below(1000);
    std::string ident = Letters(random, 3);
    if (random.Below(3) == 0) {
        std::string runway = std::to_string(1 + random.Below(36));
        double course = random.Between(0, 360);
        const int codes[] = {4, 6, 7, 8, 12};
        const char* names[] = {"ILS-cat-I", "GS", "OM", "MM", "DME-ILS"};
        for (int i = 0; i < 5; i++) {
            Place at = current::Offset(airport.place, 500.0 * i * cos(course), 500.0 * i * sin(course));
            double angle = codes[i] == 6 ? 300000 + course : codes[i] == 12 ? 0 : course;
            nav.Line(current::NavaidLine(version, {codes[i], at, 100, frequency, 18, angle, ident, airport.id,
                                                   airport.id.substr(0, 2), runway, names[i]}));
        }
        return;
    }
    Place at{random.Between(-60, 75), random.Between(-180, 180)};
    if (random.Below(2)) {
        nav.Line(current::NavaidLine(version, {2, at, 0, 200 + random.Below(1500), 50, 0, ident, "ENRT", "ZZ", "",
                                               Name(random) + " NDB"}));
        return;
    }
    nav.Line(current::NavaidLine(version, {3, at, 500, frequency, 130, random.Between(-20, 20), ident, "ENRT", "ZZ",
                                           "", Name(random) + " VOR/DME"}));
    nav.Line(current::NavaidLine(version, {12, at, 500, frequency, 130, 0, ident, "ENRT", "ZZ", "",
                                           Name(random) + " VOR/DME DME"}));
}

void WriteNavaids(const Output& output, int version, long rows, Random& random,
                  const std::vector<WorldAirport>& airports) {
    LineFile nav(output, "nav.dat");
    nav.Line("I");
    nav.Line(current::NavVersionLine(version));
    while (nav.Count() - 2 < rows) WriteNavaidGroup(nav, version, random, airports);
    nav.Line("99");
}

void WriteFixes(const Output& output, int version, long rows, Random& random,
                const std::vector<WorldAirport>& airports) {
    LineFile fix(output, "fix.dat");
    fix.Line("I");
    fix.Line(current::FixVersionLine(version));
    for (long i = 0; i < rows; i++) {
        std::string ident = Letters(random, 5);
        if (random.Below(6) == 0) {
            const WorldAirport& airport = airports[random.Below(static_cast<int>(airports.size()))];
            Place at = current::Offset(airport.place, random.Between(-20000, 20000), random.Between(-20000, 20000));
            fix.Line(current::FixLine(version, {at, ident, airport.id, airport.id.substr(0, 2), 4530263, ident}));
        } else {
            Place at{random.Between(-80, 80), random.Between(-180, 180)};
            fix.Line(current::FixLine(version, {at, ident, "ENRT", "ZZ", 2115159, ident}));
        }
    }
    fix.Line("99");
}

} // namespace

void WriteCurrentWorld(const Output& output, const CurrentWorldSizes& sizes) {
    Random random(20260101u);
    std::vector<WorldAirport> airports = WriteAirports(output, sizes.aptVersion, sizes.airports, random);
    WriteNavaids(output, sizes.navVersion, sizes.navaids, random, airports);
    WriteFixes(output, sizes.fixVersion, sizes.fixes, random, airports);
}

} // namespace navdata
