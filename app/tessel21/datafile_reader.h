// The reading procedure that the three readers of the start window share:
// finding the file beside the program, skipping its first line, telling its
// version from the second, the line loop with its progress steps and
// yields, and filling the progress bar at the end.
#pragma once
#include "records.h"

namespace tessel21 {

struct VersionRow {
    StringObject* token;
    int code;
};

// The versions of a file's current format, ascending. A current file states
// its version as the first field of line 2: a number of at least the first
// known one. Every current version is 600 or more, above every version code
// of the fixed-column formats. A version line that names the fixed-column
// family (its token without the version, "NavXP51 " say) belongs to that
// family, whatever number it begins with: a version of it that the token
// table does not know is read as its latest.
struct CurrentVersions {
    const int* known;
    int count;
    StringObject* oldFamily;
};
constexpr int kFirstCurrentVersion = 600;

class DataFileReader {
public:
    // relativePath below the application folder; the folder item is kept in
    // *fileProperty of the window
    DataFileReader(InitWin* window, StringObject* relativePath, Object** fileProperty);
    ~DataFileReader();

    // False when the file is missing; the reader then shows its own message
    // and ends.
    bool Found() const { return found_; }
    // Shows the window, opens the file, skips line 1 and redraws. False when
    // the file cannot be opened: the reader then ends as for a missing one.
    bool Open();

    // Reads the version line: the first row whose token stands after the
    // line's first character; else, for a current file, the known version
    // that its stated number is read as (the newer-version message first
    // when it is above the newest); else the newer-version message and
    // fallbackCode.
    int ReadVersion(const VersionRow* rows, int count, int fallbackCode, CurrentVersions current = {});
    // the version number as a current file states it
    StringObject* StatedVersion() const { return stated_; }

    bool AtEnd() const { return TextInputStreamEOF(stream_, 0); }
    // the next line; counts it
    Str NextLine();
    // the progress step after each line (period lines per step), then the
    // yield
    void EndOfLine(int period);
    // the bar filled to its maximum, one yield per step
    void FillBar();
    void Close();

    int LineCount() const { return lines_; }

private:
    Object* window_;
    Obj item_;
    bool found_ = false;
    Object* stream_ = nullptr;
    int lines_ = 0;
    int progress_ = 0;
    Str stated_;
};

// The text of a StaticText (its Text field).
Str CaptionOf(Object* control);
void SetCaption(Object* window, StringObject* control, StringObject* text);
void SetButtonCaption(Object* window, StringObject* control, StringObject* text);

// A line that holds nothing but blanks, or the end line "99": no record.
extern "C" bool IsBlankOrEndLine(StringObject* line);

} // namespace tessel21
