// The loaded airports by identifier, for the navaid and fix rows that name
// an airport: such a row travels with its airport. Identifiers match byte
// for byte, whole field; an airport of the fixed-column apt.dat is found by
// its ICAO code without the blanks around it. Airports that share an
// identifier go together: the first of them stands for all.
#pragma once
#include "line_fields.h"
#include "subset_writer.h"

namespace tessel21 {

// Which airport an identifier names. Plain storage, built and disposed of
// by hand, so that the viewer can keep one in static storage from the
// reading on (the image has no static constructors or destructors).
class AirportIdentifiers {
public:
    void Build(RuntimeArray* airports);
    void Dispose();
    bool Built() const { return slots_ != nullptr; }

    // The first airport (1 to n) of glob's airports with that identifier;
    // 0 for none.
    int FirstOf(const unsigned char* identifier, int length) const;
    // The same for the identifier in field of a row; 0 for field -1 (the
    // row names no airport).
    int FirstOf(const Fields& fields, int field) const {
        return field < 0 ? 0 : FirstOf(fields.Bytes(field), fields.Length(field));
    }
    // The first airport with the identifier of airport index.
    int FirstOf(int index) const { return RuntimeDirectReadIntArray(first_, index); }
    RuntimeArray* Airports() const { return airports_; }

private:
    RuntimeArray* airports_ = nullptr;
    int mask_ = 0;                    // slots minus one: the slot count is a power of two
    RuntimeArray* slots_ = nullptr;   // first airports by hash, 0 for an empty slot
    RuntimeArray* first_ = nullptr;   // the first airport of each airport's identifier
};

// Whether the airports of an identifier lie inside one rectangle.
class AirportIndex {
public:
    enum Verdict {
        kUnknown,   // no airport of that identifier has a position: the row goes by its own
        kOutside,   // every one that has a position is outside the rectangle
        kInside,    // one of them is inside
    };

    AirportIndex(const AirportIdentifiers& identifiers, const Rectangle& area);
    ~AirportIndex();
    AirportIndex(const AirportIndex&) = delete;
    AirportIndex& operator=(const AirportIndex&) = delete;

    Verdict Of(const unsigned char* identifier, int length) const {
        return OfFirst(identifiers_.FirstOf(identifier, length));
    }
    // The verdict for the identifier whose first airport is first (0: none).
    Verdict OfFirst(int first) const {
        return first ? static_cast<Verdict>(RuntimeDirectReadIntArray(verdicts_, first)) : kUnknown;
    }

private:
    const AirportIdentifiers& identifiers_;
    RuntimeArray* verdicts_;   // by first airport
};

// Whether a row that names the airport whose first is first (0 for none)
// and lies at lat, lon goes into the rectangle's subset: with its airport
// when one of that identifier has a position, else by its own position.
bool RowGoesInside(const AirportIndex& airports, int first, double lat, double lon, const Rectangle& area);

} // namespace tessel21
