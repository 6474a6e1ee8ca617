// The loaded airports by identifier, for the navaid and fix rows that name
// an airport: such a row travels with its airport. Identifiers match byte
// for byte, whole field; an airport of the fixed-column apt.dat is found by
// its ICAO code without the blanks around it. Built for one save, with the
// rectangle of that save.
#pragma once
#include "subset_writer.h"

namespace tessel21 {

class AirportIndex {
public:
    enum Verdict {
        kUnknown,   // no airport of that identifier has a position: the row goes by its own
        kOutside,   // every one that has a position is outside the rectangle
        kInside,    // one of them is inside
    };

    AirportIndex(RuntimeArray* airports, const Rectangle& area);
    ~AirportIndex();
    AirportIndex(const AirportIndex&) = delete;
    AirportIndex& operator=(const AirportIndex&) = delete;

    Verdict Of(const unsigned char* identifier, int length) const;

private:
    RuntimeArray* airports_;
    int mask_;                  // slots minus one: the slot count is a power of two
    RuntimeArray* slots_;       // airport indexes (1 to n) by hash, 0 for an empty slot
    RuntimeArray* verdicts_;    // kUnknown, kOutside or kInside by airport index
};

} // namespace tessel21
