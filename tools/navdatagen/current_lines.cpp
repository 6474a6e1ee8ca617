#include "current_lines.h"
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace navdata {
namespace current {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMetresPerDegree = 111120.0;
constexpr double kMetresPerFoot = 0.3048;

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printed(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

std::string Coordinates(Place at) { return Printed("%.8f %.8f", at.lat, at.lon); }

bool Among(int version, const int* known, int count) {
    for (int i = 0; i < count; i++)
        if (known[i] == version) return true;
    return false;
}

std::string EndName(int number, char suffix) {
    std::string name = Printed("%02d", number);
    if (suffix != 'x') name += suffix;
    return name;
}

char OppositeSuffix(char suffix) { return suffix == 'L' ? 'R' : suffix == 'R' ? 'L' : suffix; }

std::string Copyright() {
    return "Copyright (c) 2026 the makers of Airport Tessel: data made up for its tests, "
           "not for navigation.";
}

} // namespace

bool KnownAptVersion(int version) {
    const int known[] = {715, 810, 850, 1000, 1050, 1100, 1130, 1200};
    return Among(version, known, 8);
}
bool KnownNavVersion(int version) {
    const int known[] = {740, 810, 1100, 1150, 1200};
    return Among(version, known, 5);
}
bool KnownFixVersion(int version) {
    const int known[] = {600, 1101, 1200};
    return Among(version, known, 3);
}

std::string AptVersionLine(int version) {
    return Printed("%d Version - data cycle 2601, build 20260101, metadata AptXP%d. ", version, version) + Copyright();
}
std::string NavVersionLine(int version) {
    return Printed("%d Version - data cycle 2601, build 20260101, metadata NavXP%d. ", version, version) + Copyright();
}
std::string FixVersionLine(int version) {
    return Printed("%d Version - data cycle 2601, build 20260101, metadata FixXP%d. ", version, version) + Copyright();
}

Place Offset(Place from, double north, double east) {
    return {from.lat + north / kMetresPerDegree,
            from.lon + east / (kMetresPerDegree * cos(from.lat * kPi / 180))};
}

std::string AirportHeader(int code, int elevation, bool tower, const std::string& id, const std::string& name) {
    return Printed("%-4d %5d %d 0 ", code, elevation, tower ? 1 : 0) + id + " " + name;
}

std::string Metadata(const std::string& key, const std::string& value) { return "1302 " + key + " " + value; }

std::string LandRunway(int version, const Strip& strip) {
    double half = strip.lengthFeet * kMetresPerFoot / 2, rad = strip.heading * kPi / 180;
    if (version < 850)
        return Printed("10  %.6f %.6f ", strip.centre.lat, strip.centre.lon) + EndName(strip.number, strip.suffix) +
               Printed("x %.2f %.0f 0.0000 0.0000 %.0f 151141 1 0 3 0.25 1 0100.0100", strip.heading,
                       strip.lengthFeet, strip.widthFeet);
    Place low = Offset(strip.centre, -half * cos(rad), -half * sin(rad));
    Place high = Offset(strip.centre, half * cos(rad), half * sin(rad));
    int opposite = (strip.number + 17) % 36 + 1;
    return Printed("100 %.2f 1 1 0.25 1 3 1 ", strip.widthFeet * kMetresPerFoot) + EndName(strip.number, strip.suffix) +
           " " + Coordinates(low) + " 0.00 0.00 3 12 1 1 " + EndName(opposite, OppositeSuffix(strip.suffix)) + " " +
           Coordinates(high) + " 0.00 0.00 3 12 1 1";
}

std::string OldTaxiway(Place centre, double heading, double lengthFeet, double widthFeet) {
    return Printed("10  %.6f %.6f xxx %.2f %.0f 0.0000 0.0000 %.0f 111111 1 0 0 0.25 0", centre.lat, centre.lon,
                   heading, lengthFeet, widthFeet);
}

std::string WaterRunway(const Strip& strip) {
    double half = strip.lengthFeet * kMetresPerFoot / 2, rad = strip.heading * kPi / 180;
    Place low = Offset(strip.centre, -half * cos(rad), -half * sin(rad));
    Place high = Offset(strip.centre, half * cos(rad), half * sin(rad));
    int opposite = (strip.number + 17) % 36 + 1;
    return Printed("101 %.2f 1 ", strip.widthFeet * kMetresPerFoot) + EndName(strip.number, 'x') + " " +
           Coordinates(low) + " " + EndName(opposite, 'x') + " " + Coordinates(high);
}

std::string Helipad(Place at, const std::string& name) {
    return "102 " + name + " " + Coordinates(at) + " 0.00 20.00 20.00 2 0 0 0.25 0";
}

std::string Frequency(int version, int kind, int kiloHertz, const std::string& name) {
    if (version <= 1050) return Printed("%d %d ", 50 + kind, kiloHertz / 10) + name;
    return Printed("%d %d ", 1050 + kind, kiloHertz) + name;
}

std::vector<std::string> Pavement(Place at, const std::string& name) {
    return {"110 1 0.25 0.00 " + name,
            "111 " + Coordinates(Offset(at, -60, -80)),
            "112 " + Coordinates(Offset(at, -60, 80)) + " " + Coordinates(Offset(at, -40, 100)),
            "111 " + Coordinates(Offset(at, 60, 80)),
            "113 " + Coordinates(Offset(at, 60, -80))};
}

std::vector<std::string> TaxiNetwork(int version, Place at, int nodes) {
    std::vector<std::string> lines = {"1200 Taxi network"};
    for (int i = 0; i < nodes; i++)
        lines.push_back("1201 " + Coordinates(Offset(at, 40.0 * i, 25.0 * (i % 3))) +
                        Printed(" both %d %s", i, i == 0 ? "init" : i == nodes - 1 ? "end" : "junc"));
    for (int i = 0; i + 1 < nodes; i++)
        lines.push_back(Printed("1202 %d %d twoway taxiway A%d", i, i + 1, i % 9 + 1));
    lines.push_back("1204 departure 09,27");
    lines.push_back("1300 " + Coordinates(Offset(at, -30, 10)) + " 90.00 gate jets|turboprops Gate A1");
    if (version >= 1200) {
        lines.push_back("1301 C airline");
        lines.push_back("1500 " + Coordinates(Offset(at, -28, 12)) + " 270.0 1 0 15.00 5.00 20.00 0 0");
    }
    return lines;
}

std::string NavaidLine(int version, const NavRow& row) {
    std::string line = Printed("%-2d %12.8f %13.8f %6d %05d %3d %11.3f ", row.code, row.at.lat, row.at.lon,
                               row.elevation, row.frequency, row.range, row.angle) + row.ident;
    if (version >= 1100) {
        line += " " + row.airport + " " + row.region;
        if (!row.runway.empty()) line += " " + row.runway;
        return line + " " + row.name;
    }
    bool namesAirport = (row.code >= 4 && row.code <= 9) || (row.code == 12 && row.name == "DME-ILS");
    if (namesAirport) return line + " " + row.airport + " " + row.runway + " " + row.name;
    return line + " " + row.name;
}

std::string FixLine(int version, const FixRow& row) {
    std::string line = Printed("%12.9f %13.9f ", row.at.lat, row.at.lon) + row.ident;
    if (version < 1101) return line;
    line += " " + row.airport + " " + row.region + Printed(" %d", row.type);
    if (version < 1200) return line;
    return line + " " + row.name;
}

} // namespace current
} // namespace navdata
