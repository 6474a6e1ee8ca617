// How much of what was read lies inside a rectangle, counted by the rules
// the subset writers use, so that the viewer's status line says what a save
// would write: an airport by its position (its first runway, or where the
// current formats place it), a navaid or fix with the airport it names
// when one of that identifier has a position, else by its own position.
#pragma once
#include "subset_writer.h"

namespace tessel21 {

struct InsideCounts {
    int airports = 0, navaids = 0, fixes = 0;
};

InsideCounts CountInside(const Rectangle& area);

} // namespace tessel21
