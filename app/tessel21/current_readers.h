// The start window's reading of the current formats: the line loops of the
// three readers once the version line has shown a current file. They keep
// what the writers decide by (the airports' identifiers and positions, the
// number of navaid and fix rows), not the files: the writers read the files
// again.
#pragma once
#include "datafile_reader.h"

namespace tessel21 {

// Appends the airports to glob's; returns their number.
int ReadCurrentAirports(InitWin* window, DataFileReader& reader);

struct NavaidCounts {
    int rows = 0, vors = 0, ndbs = 0, ils = 0;
};
NavaidCounts ReadCurrentNavaids(DataFileReader& reader, int version);

// returns the number of fixes
int ReadCurrentFixes(DataFileReader& reader, int version);

} // namespace tessel21
