#include "current_writers.h"
#include "airport_index.h"
#include "current_rows.h"
#include "subset_writer.h"

namespace tessel21 {
namespace {

// A data file beside the program, open for reading again, its first two
// lines read.
class InputFile {
public:
    explicit InputFile(StringObject* relativePath) {
        Str folder(fileAbsolutePathGetter(glob()->appFolder, 0));
        Obj item(RuntimeGetFolderItem(Join(folder, relativePath)));
        if (item && fileExistsGetter(item, 0)) stream_ = FolderItemOpenTextFile(item);
        if (!stream_) return;
        first_ = NextLine();
        second_ = NextLine();
    }
    ~InputFile() {
        if (stream_) TextInputStreamClose(stream_);
        RuntimeUnlockObject(stream_);
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsOpen() const { return stream_ != nullptr; }
    StringObject* First() const { return first_; }
    StringObject* Second() const { return second_; }
    bool AtEnd() const { return TextInputStreamEOF(stream_, 0); }
    Str NextLine() { return Str(TextInputStreamReadLine(stream_)); }

private:
    Object* stream_ = nullptr;
    Str first_, second_;
};

// The airport at index of glob's airports is the one whose header row this
// is, and it lies inside the rectangle.
bool AirportInside(RuntimeArray* airports, int index, const Fields& header, const Rectangle& area) {
    if (index > RuntimeUBound(airports)) return false;
    Obj airport = RecordAt(airports, index);
    const Apt* apt = airport.As<Apt>();
    StringObject* id = apt->icao;
    if (!id || !SameBytes(id->block + 1, id->length, header.Bytes(kIdentifierField), header.Length(kIdentifierField)))
        return false;   // the file has changed since it was read: the block is left out
    if (RuntimeUBound(apt->runways) < 1) return false;
    Obj position = RecordAt(apt->runways, 1);
    return area.Holds(position.As<Rwy>()->lat, position.As<Rwy>()->lon);
}

// The identifiers of glob's airports for the length of one save.
struct SaveIdentifiers {
    AirportIdentifiers identifiers;
    SaveIdentifiers() { identifiers.Build(glob()->airports); }
    ~SaveIdentifiers() { identifiers.Dispose(); }
};

struct RowFile {
    StringObject* path;
    StringObject* notFound;
    StringObject* defaultName;
    StringObject* kindWord;
    int barScale;
    int version;
    int total;
    bool navaids;   // nav.dat, else fix.dat
};

bool SaveRows(Object* mainWindow, const RowFile& file) {
    InputFile in(file.path);
    if (!in.IsOpen()) {
        RuntimeMsgBox(file.notFound);
        return false;
    }
    SubsetWriter out(mainWindow, file.total, file.kindWord, file.barScale);
    if (!out.Open(file.defaultName, in.First(), in.Second())) return false;
    SaveIdentifiers named;
    AirportIndex airports(named.identifiers, out.Area());
    while (!in.AtEnd()) {
        Str line = in.NextLine();
        Fields fields(line);
        DataRow row = file.navaids ? ReadNavRow(fields, file.version) : ReadFixRow(fields, file.version);
        if (row.record) {
            out.Step();
            int first = named.identifiers.FirstOf(fields, row.airport);
            if (RowGoesInside(airports, first, row.lat, row.lon, out.Area())) out.Line(line);
        }
        RuntimeBackgroundTask();
    }
    if (out.XPReady()) out.Line(TS("99"));
    out.Close();
    return true;
}

} // namespace

bool SaveCurrentAirports(Object* mainWindow) {
    InputFile in(TS("/data/apt.dat"));
    if (!in.IsOpen()) {
        RuntimeMsgBox(TS("apt.dat not found! I need this files to be in my <\\data> folder."));
        return false;
    }
    RuntimeArray* airports = glob()->airports;
    SubsetWriter out(mainWindow, airports, TS(" airports"), 1);
    out.ShowMainWindowFirst();
    if (!out.Open(TS("new_apt.dat"), in.First(), in.Second())) return false;
    int index = 0;
    bool inside = false;   // lines before the first airport belong to none
    while (!in.AtEnd()) {
        Str line = in.NextLine();
        Fields fields(line);
        AptRow row = ClassifyAptRow(fields);
        if (row == AptRow::kAirport) {
            out.Step();
            inside = AirportInside(airports, ++index, fields, out.Area());
        } else if (row == AptRow::kNoAirport) {
            inside = false;
        }
        if (inside) out.Line(line);
        RuntimeBackgroundTask();
    }
    // the default airport of the fixed-column formats is no airport of these
    if (out.XPReady()) out.Line(TS("99"));
    out.Close();
    return true;
}

bool SaveCurrentNavaids(Object* mainWindow) {
    return SaveRows(mainWindow, {TS("/data/nav.dat"),
                                 TS("nav.dat not found! I need this files to be in my <\\data>  folder."),
                                 TS("new_nav.dat"), TS(" navaids"), 1, glob()->navFormat, glob()->navRows, true});
}

bool SaveCurrentFixes(Object* mainWindow) {
    return SaveRows(mainWindow, {TS("/data/fix.dat"), TS("fix.dat not found! Proceeding without the fix point data."),
                                 TS("new_fix.dat"), TS(" fix points"), 10, glob()->fixFormat, glob()->fixRows,
                                 false});
}

} // namespace tessel21
