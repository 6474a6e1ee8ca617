// The subset writers of the current formats. Each reads its file again, as
// the start window read it, and copies what lies in the rectangle byte for
// byte: line 1 and line 2 as they were read (the version and the copyright
// notice stay intact), an empty line, then the airports' whole blocks or the
// navaid and fix rows, and "99" when the subsets are made XP ready.
// Each returns false when nothing was written (the input or the output
// file could not be had; the message has been shown).
#pragma once
#include "records.h"

namespace tessel21 {

bool SaveCurrentAirports(Object* mainWindow);
bool SaveCurrentNavaids(Object* mainWindow);
bool SaveCurrentFixes(Object* mainWindow);

} // namespace tessel21
