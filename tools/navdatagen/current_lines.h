// Lines of X-Plane's current apt.dat, nav.dat and fix.dat (apt 715 to 1200,
// nav 740 to 1200, fix 600 to 1200): fields separated by blanks, the last
// field of a row (a name) running to the end of the line.
#pragma once
#include <string>
#include <vector>

namespace navdata {
namespace current {

bool KnownAptVersion(int version);
bool KnownNavVersion(int version);
bool KnownFixVersion(int version);

std::string AptVersionLine(int version);
std::string NavVersionLine(int version);
std::string FixVersionLine(int version);

struct Place {
    double lat, lon;
};

// a point the given distances (in metres) north and east of a place
Place Offset(Place from, double north, double east);

// 1 land airport, 16 seaplane base, 17 heliport
std::string AirportHeader(int code, int elevation, bool tower, const std::string& id, const std::string& name);
std::string Metadata(const std::string& key, const std::string& value);

struct Strip {
    Place centre;
    double heading;        // true heading of the lower end
    double lengthFeet, widthFeet;
    int number;            // the lower end's number
    char suffix;           // 'x' for none, or 'L', 'R', 'C'
};
// A land runway: row 100 with its two ends from 850 on, the old row 10
// (its centre) before.
std::string LandRunway(int version, const Strip& strip);
// a taxiway of the old row 10 style, designator "xxx"
std::string OldTaxiway(Place centre, double heading, double lengthFeet, double widthFeet);
std::string WaterRunway(const Strip& strip);
std::string Helipad(Place at, const std::string& name);
// 50 to 56 up to 1050, 1050 to 1056 (in kHz) after
std::string Frequency(int version, int kind, int kiloHertz, const std::string& name);
// a pavement outline of four nodes, one of them a Bezier node, round a place
std::vector<std::string> Pavement(Place at, const std::string& name);
// a taxi network of a few nodes and edges near a place, with a start
// location and (1200) a jetway
std::vector<std::string> TaxiNetwork(int version, Place at, int nodes);

// One row of nav.dat. airport is "ENRT" for an en-route aid; runway is
// empty for an aid of no runway.
struct NavRow {
    int code;
    Place at;
    int elevation, frequency, range;
    double angle;
    std::string ident, airport, region, runway, name;
};
std::string NavaidLine(int version, const NavRow& row);

struct FixRow {
    Place at;
    std::string ident, airport, region;
    int type;
    std::string name;
};
std::string FixLine(int version, const FixRow& row);

} // namespace current
} // namespace navdata
