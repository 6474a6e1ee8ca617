#include "session.h"
#include "desktop.h"
#include "windowlookup.h"
#include "screenshot.h"
#include "testfiles.h"
#include "benchclock.h"
#include <algorithm>

namespace {

// The start window's texts that a person reads, by their places: the
// top-left corner, or for a text that keeps its right edge (right > 0) the
// top-right one.
struct Place {
    const char* name;
    int left, top, right;
};
const Place kStartTexts[] = {
    {"StaticText1", 13, 14}, {"taskText", 13, 71}, {"nLines", 159, 71}, {"nAP", 78, 94},
    {"nVOR", 78, 113}, {"nNDB", 78, 133}, {"nILS", 78, 155}, {"fileVers", 0, 120, 295},
    {"fixPointText", 185, 95},
};

void CopyData(const std::string& from, const std::string& to) {
    CreateDirectoryA(to.c_str(), nullptr);
    for (const char* name : {"apt.dat", "nav.dat", "fix.dat"})
        CopyWholeFile(from + "\\" + name, to + "\\" + name);   // a missing file is not copied
}

// A file held open and shared with no one while it lives, so that no other
// process can open it (nothing is held for an empty path).
class HeldFile {
public:
    explicit HeldFile(const std::string& path)
        : handle_(path.empty() ? INVALID_HANDLE_VALUE
                               : CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                             FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldFile() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    HANDLE handle_;
};

// Clicks into the field and types the text once the field has the caret;
// true when the click gave it the caret.
bool TypeInto(HWND window, int left, int top, const std::string& text) {
    HWND field = desktop::ChildAt(window, left, top);
    if (!field) return false;
    // the first click into an inactive document window may only activate it
    desktop::Click(field);
    if (!desktop::WaitForFocus(field, 5000)) desktop::Click(field);
    if (desktop::WaitForFocus(field, 5000)) {
        desktop::Type(text);
        return true;
    }
    // the session goes on; the result tells that the clicks missed
    desktop::TypeInto(field, text);
    return false;
}

void Picture(const SessionPlan& plan, HWND window, const char* name) {
    if (plan.pictureFolder.empty() || !window) return;
    Sleep(300);   // the window's first paint
    SaveWindowPicture(window, plan.pictureFolder + "\\" + name + ".bmp");
}

bool HasOpenDialog(DWORD processId) {
    for (HWND window : desktop::WindowsOf(processId))
        if (WindowClassOf(window) == "#32770") return true;
    return false;
}

// "Proceed" comes with the navaid reader; the fix reader ends with its own
// closing text, or with its not-found message. A click is refused while a
// message box is open, so that must be gone as well; after the failure
// message the program ends instead. Returns when the end was seen.
double WaitForReadingsEnd(HANDLE process, DWORD processId, HWND start, const DialogAnswerer& dialogs) {
    const std::string noFixes = "fix.dat not found! Proceeding without the fix point data.";
    double ended = 0;
    for (DWORD begin = GetTickCount(); GetTickCount() - begin < 120000;) {
        HWND title = desktop::ChildAt(start, 13, 14);
        std::vector<std::string> seen = dialogs.Messages();
        if (!ended && ((title && WindowTextOf(title) == "Initialisation completed successfully!") ||
                       std::find(seen.begin(), seen.end(), noFixes) != seen.end()))
            ended = Seconds();
        if (ended && !HasOpenDialog(processId)) break;
        if (WaitForSingleObject(process, 50) != WAIT_TIMEOUT) return ended;
    }
    Sleep(500);   // the reader's last redraw
    return ended;
}

bool IsDefaultButton(HWND button) { return (GetWindowLongA(button, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON; }

bool WaitForDefault(HWND button, DWORD timeoutMs) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(50))
        if (IsDefaultButton(button)) return true;
    return false;
}

// Clicks the control (or window) until the window titled next appears, as a
// person clicks again when nothing happens; null when it does not appear
// within a minute or the program ends. The time of the last click goes to
// clickedAt.
HWND ClickFor(HWND target, HANDLE process, DWORD processId, const std::string& next,
              double* clickedAt = nullptr) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 60000;) {
        if (clickedAt) *clickedAt = Seconds();
        if (IsWindow(target)) desktop::Click(target);
        for (DWORD click = GetTickCount(); GetTickCount() - click < 5000;) {
            if (HWND window = desktop::WaitForWindow(processId, next, 0)) return window;
            if (WaitForSingleObject(process, 50) != WAIT_TIMEOUT) return nullptr;
        }
    }
    return nullptr;
}

void Drive(const SessionPlan& plan, DWORD processId, HANDLE process, DialogAnswerer& dialogs,
           SessionResult& result) {
    result.stage = "the splash";
    HWND splash = desktop::WaitForWindow(processId, "Airport Tessel 2.1");
    if (!splash) return;
    Picture(plan, splash, "1-splash");

    result.stage = "the start window";
    HWND start = ClickFor(splash, process, processId, "Airport Tessel", &result.times.splashClicked);
    if (!start) return;
    result.times.startShown = Seconds();
    // the reading ends either with "Proceed" or with the end of the program
    HWND proceed = nullptr;
    for (DWORD begin = GetTickCount(); !proceed && GetTickCount() - begin < 120000 &&
                                       WaitForSingleObject(process, 50) == WAIT_TIMEOUT;)
        proceed = desktop::ChildWithText(start, "Proceed");
    if (!proceed) return;
    result.stage = "the end of the reading";
    result.times.readingEnded = WaitForReadingsEnd(process, processId, start, dialogs);
    Picture(plan, start, "2-start");
    for (const Place& place : kStartTexts)
        if (HWND text = place.right ? desktop::ChildEndingAt(start, place.right, place.top)
                                    : desktop::ChildAt(start, place.left, place.top))
            result.startTexts[place.name] = WindowTextOf(text);

    // after the failure message the program ends instead
    result.stage = "the main window";
    HWND main = ClickFor(proceed, process, processId, "Tessel Main");
    // its controls show at the next turn of the program's event loop
    if (!main || !desktop::WaitForChildWithText(main, "Save subset", 30000)) return;
    Sleep(500);
    result.reachedMainWindow = true;
    Picture(plan, main, "3-main");
    const std::string* corners[] = {&plan.maxlat, &plan.maxlon, &plan.minlat, &plan.minlon};
    for (int i = 0; i < 4; i++)
        result.fieldsTakingClicks += TypeInto(main, kCornerFields[i].x, kCornerFields[i].y, *corners[i]);
    if (plan.xpready) desktop::Click(desktop::ChildWithText(main, "Make it XP ready"));
    Picture(plan, main, "3-main-corners");
    if (plan.atMainWindow) plan.atMainWindow(processId, main);
    if (plan.viewer.open) {
        result.stage = "the Airport Viewer";
        result.viewer = VisitViewer(processId, main, plan.viewer);
    }
    if (plan.quitAtMainWindow) {
        result.stage = "the end";
        desktop::PressKeys({VK_CONTROL, 'Q'});
        result.ended = WaitForSingleObject(process, 20000) == WAIT_OBJECT_0;
        return;
    }

    result.stage = "the end of the save";
    dialogs.PlanSaves(plan.saves);
    // The progress window lies under the first save dialog: that is moved
    // aside for the picture.
    dialogs.BeforeFirstSave([&plan, processId](HWND dialog) {
        HWND progress = desktop::WaitForWindow(processId, "wait a moment...", 0);
        if (plan.pictureFolder.empty() || !progress) return;
        RECT r;
        GetWindowRect(dialog, &r);
        SetWindowPos(dialog, nullptr, GetSystemMetrics(SM_CXSCREEN), 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Picture(plan, progress, "4-progress");
        SetWindowPos(dialog, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    });
    HWND done = desktop::ChildWithText(main, "Done");
    result.times.saveClicked = Seconds();
    desktop::Click(desktop::ChildWithText(main, "Save subset"));
    if (!done || !WaitForDefault(done, 600000)) return;   // the save has ended: Return now means Done
    result.times.saveEnded = Seconds();

    if (plan.pressReturnForDone) {
        desktop::Click(main);
        desktop::PressKeys({VK_RETURN});
    } else {
        desktop::Click(done);
    }
    result.stage = "the farewell window";
    HWND farewell = desktop::WaitForWindow(processId, "Thanks & bye", 20000);
    if (!farewell) return;
    result.stage = "the end";
    // a click must close the window long before the window's own timer
    // does, so nothing may come between finding the window and clicking it
    DWORD shown = GetTickCount();
    if (plan.clickFarewell) {
        desktop::Click(farewell);
    } else {
        Picture(plan, farewell, "5-farewell");
        GetProcessMemoryInfo(process, &result.memory, sizeof result.memory);
    }
    // The window goes when the program quits; the process may take a while
    // longer to end.
    if (desktop::WaitUntilGone(farewell, 20000)) result.farewellMs = GetTickCount() - shown;
    result.ended = WaitForSingleObject(process, 20000) == WAIT_OBJECT_0;
}

} // namespace

SessionResult RunSession(const SessionPlan& plan) {
    SessionResult result;
    TemporaryFolder folder;
    std::string program = folder / "Tessel21.exe";
    if (!CopyWholeFile(plan.program, program)) return result;
    CopyData(plan.dataFolder, folder / "data");
    HeldFile lock(plan.lockedDataFile.empty() ? "" : folder / "data\\" + plan.lockedDataFile);

    std::string commandLine = "\"" + program + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, folder.path().c_str(), &startup, &process))
        return result;
    result.started = true;
    {
        DialogAnswerer dialogs(process.dwProcessId);
        ResumeThread(process.hThread);
        Drive(plan, process.dwProcessId, process.hProcess, dialogs, result);
        if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, 5000);
        } else if (!result.reachedMainWindow) {
            result.ended = true;
        }
        result.messages = dialogs.Messages();
        result.saves = dialogs.Saves();
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}
