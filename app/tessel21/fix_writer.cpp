// saveFixDat: every fix inside the rectangle, then "99" on request; the
// last writer of a save, it closes the progress window.
#include "current_writers.h"
#include "subset_headers.h"
#include "subset_writer.h"

namespace tessel21 {
namespace {

bool SaveFixes(Object* mainWindow) {
    RuntimeArray* fixes = glob()->fixes;
    SubsetWriter out(mainWindow, fixes, TS(" fix points"), 10);
    if (!out.Open(TS("new_fix.dat"), FixHeader())) return false;
    for (int i = 1; i <= out.Total(); i++) {
        out.Step();
        Obj point = RecordAt(fixes, i);
        const Fix* fix = point.As<Fix>();
        if (out.Area().Holds(fix->lat, fix->lon)) {
            Str line = Join(out.Format(fix->lat, TS("+00.000000")), TS(" "), out.Format(fix->lon, TS("+000.000000")));
            out.Line(Join(line, TS(" "), fix->name));
        }
        RuntimeBackgroundTask();
    }
    if (out.XPReady()) out.Line(TS("99"));
    out.Close();
    return true;
}

} // namespace

extern "C" void saveFixDat(Object* mainWindow) {
    bool written = glob()->fixFormat ? SaveCurrentFixes(mainWindow) : SaveFixes(mainWindow);
    // a refused file leaves the progress window open
    if (!written) return;
    RuntimeCloseWindow(glob()->progressWindow);
    Store(glob()->progressWindow, nullptr);
}

} // namespace tessel21
