// The rows of X-Plane's current data files as far as the subsets need them:
// which lines are records, where a record lies and which airport it names,
// and where an airport lies.
#pragma once
#include "datafile_reader.h"
#include "line_fields.h"

namespace tessel21 {

// The known versions of each current format, ascending.
CurrentVersions AptVersions();
CurrentVersions NavVersions();
CurrentVersions FixVersions();

// A line whose only field is "99".
bool IsEndLine(const Fields& fields);

// A line of nav.dat or fix.dat. A record is a row whose fields that the
// program reads are all there and are numbers where numbers stand: the row
// code (nav.dat), the position and the airport column where the row has
// one. Blank, end and malformed lines are no records.
struct DataRow {
    bool record = false;
    int code = 0;              // nav.dat's row code
    double lat = 0, lon = 0;
    int airport = -1;          // the field of the airport it names, -1 for none or "ENRT"
};
DataRow ReadNavRow(const Fields& fields, int version);
DataRow ReadFixRow(const Fields& fields, int version);

// A line of apt.dat: a header row (1 land airport, 16 seaplane base, 17
// heliport) with its identifier is an airport; a header row without one,
// and the end line, end the block before them and begin none.
enum class AptRow { kAirport, kNoAirport, kOther };
AptRow ClassifyAptRow(const Fields& fields);
constexpr int kIdentifierField = 4;

// Where an airport is, fed the rows of its block in file order: the centre
// of its first runway row whose position reads (100 land, 101 water, 102
// helipad, 10 of the old style unless it is a taxiway "xxx"); without one,
// its first readable datum_lat and datum_lon metadata when both are there
// and not both 0.
class AirportPlace {
public:
    void Feed(const Fields& fields);
    bool Known() const { return runway_ || (hasDatumLat_ && hasDatumLon_ && (datumLat_ != 0 || datumLon_ != 0)); }
    double Lat() const { return runway_ ? lat_ : datumLat_; }
    double Lon() const { return runway_ ? lon_ : datumLon_; }

private:
    bool Midpoint(const Fields& fields, int lat1, int lon1, int lat2, int lon2);

    bool runway_ = false;
    double lat_ = 0, lon_ = 0;
    bool hasDatumLat_ = false, hasDatumLon_ = false;
    double datumLat_ = 0, datumLon_ = 0;
};

} // namespace tessel21
