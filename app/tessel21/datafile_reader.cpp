#include "datafile_reader.h"
#include "line_fields.h"

namespace tessel21 {
namespace {

Object* Bar(Object* window) { return Control(window, TS("pBar")); }

} // namespace

Str CaptionOf(Object* control) { return Str(stringGetter(control, kStaticTextField)); }

void SetCaption(Object* window, StringObject* control, StringObject* text) {
    staticCaptionSetter(Control(window, control), kStaticTextField, text);
}

void SetButtonCaption(Object* window, StringObject* control, StringObject* text) {
    pushButtonTitleSetter(Control(window, control), 0, text);
}

static bool IsBlankAt(StringObject* line, int position) {
    Str character(StringDBCSMid3(line, position, 1));
    return RuntimeStringCompare(character, TS(" ")) == 0 || RuntimeStringCompare(character, TS("\t")) == 0;
}

extern "C" bool IsBlankOrEndLine(StringObject* line) {
    int first = 1, last = StringDBCSLen(line);
    while (first <= last && IsBlankAt(line, first)) first++;
    while (last >= first && IsBlankAt(line, last)) last--;
    if (last < first) return true;
    return last - first == 1 && RuntimeStringCompare(Str(StringDBCSMid3(line, first, 2)), TS("99")) == 0;
}

DataFileReader::DataFileReader(InitWin* window, StringObject* relativePath, Object** fileProperty)
    : window_(reinterpret_cast<Object*>(window)) {
    Str folder(fileAbsolutePathGetter(glob()->appFolder, 0));
    item_ = Obj(RuntimeGetFolderItem(Join(folder, relativePath)));
    Store(*fileProperty, item_);
    found_ = item_ && fileExistsGetter(item_, 0);
}

bool DataFileReader::Open() {
    RuntimeShowWindow(window_);
    stream_ = FolderItemOpenTextFile(item_);
    if (!stream_) return false;
    Str first(TextInputStreamReadLine(stream_));
    formRefresh(window_);
    return true;
}

DataFileReader::~DataFileReader() { RuntimeUnlockObject(stream_); }

static void ShowNewerVersion() {
    RuntimeMsgBox(TS("sorry, this file version is newer than anything I know... "
                     "But I will try to parse the file with the latest definition anyway."));
}

int DataFileReader::ReadVersion(const VersionRow* rows, int count, int fallbackCode, CurrentVersions current) {
    Str line(TextInputStreamReadLine(stream_));
    for (int i = 0; i < count; i++)
        if (StringDBCSInStr(1, line, rows[i].token) > 1) return rows[i].code;
    Fields fields(line);
    bool namesOldFamily = current.oldFamily && StringDBCSInStr(1, line, current.oldFamily) > 1;
    if (current.count > 0 && !namesOldFamily && fields.IsDigits(0) && fields.Whole(0) >= current.known[0]) {
        int stated = fields.Whole(0);
        stated_ = fields.Text(0);
        int known = 0;
        while (known + 1 < current.count && current.known[known + 1] <= stated) known++;
        if (stated > current.known[current.count - 1]) ShowNewerVersion();
        return current.known[known];
    }
    ShowNewerVersion();
    return fallbackCode;
}

Str DataFileReader::NextLine() {
    lines_++;
    progress_++;
    return Str(TextInputStreamReadLine(stream_));
}

void DataFileReader::EndOfLine(int period) {
    if (progress_ == period) {
        Object* bar = Bar(window_);
        progressValueSetter(bar, 0, progressValueGetter(bar, 0) + 1);
        SetCaption(window_, TS("taskText"), Join(TS("Processing line: "), Number(lines_)));
        progress_ = 0;
    }
    RuntimeBackgroundTask();
}

void DataFileReader::FillBar() {
    Object* bar = Bar(window_);
    while (progressValueGetter(bar, 0) < progressMaximumGetter(bar, 0)) {
        progressValueSetter(bar, 0, progressValueGetter(bar, 0) + 1);
        RuntimeBackgroundTask();
    }
}

void DataFileReader::Close() { TextInputStreamClose(stream_); }

} // namespace tessel21
