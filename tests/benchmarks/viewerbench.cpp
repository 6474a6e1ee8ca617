// viewerbench: the Airport Viewer's figures. Drives the real Tessel21.exe
// through the session of tests/app/session on a data folder up to the main
// window with the whole world as the rectangle, and there:
//   - opening: from Control+A until the viewer's map has been painted;
//   - repainting: the map's window invalidated from here until it has been
//     painted again, best (and worst) of several;
// then quits with Control+Q. Run on the sample data as well, for what the
// process costs with next to no data.
//
// When a paint is over: the program answers a sent message only between
// the messages it takes, and a paint empties the window's update region
// when it begins; so once an answer has come and the region is empty, the
// next answer comes after the paint has returned.
//
// The map must show airports (pixels of the land airports' colour), so that
// a broken run is never timed.
//
//   viewerbench PROGRAM DATA [repaints [PICTURE.bmp]]
// With a picture's path, the viewer's window as it opened is saved there.
#include "session/desktop.h"
#include "session/session.h"
#include "benchclock.h"
#include "windowlookup.h"
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr unsigned kLandAirport = 0x143CA0;
constexpr DWORD kPatienceMs = 120000;

// Control+A through SendInput, at once: the driver's PressKeys waits a tenth
// of a second after the keys, which would be counted.
void PressControlA() {
    INPUT keys[4] = {};
    const WORD order[4] = {VK_CONTROL, 'A', 'A', VK_CONTROL};
    for (int i = 0; i < 4; i++) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    SendInput(4, keys, sizeof(INPUT));
}

// The process's window of that title, looked for every few milliseconds.
HWND WaitForWindow(DWORD processId, const std::string& title) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(2))
        for (HWND window : desktop::WindowsOf(processId))
            if (WindowTextOf(window) == title) return window;
    return nullptr;
}

bool Answers(HWND window) {
    DWORD_PTR answer;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, kPatienceMs, &answer) != 0;
}

// Returns once the window has painted what it had to; false when the
// program stopped answering.
bool WaitPainted(HWND window) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs;) {
        if (!Answers(window)) return false;
        if (!GetUpdateRect(window, nullptr, FALSE)) return Answers(window);
    }
    return false;
}

struct ViewerFigures {
    bool opened = false;
    double opening = 0;
    std::vector<double> repaints;
    int airportPixels = 0;
};

int CountPixels(const WindowPixels& pixels, unsigned color) {
    return static_cast<int>(std::count(pixels.rgb.begin(), pixels.rgb.end(), color));
}

void MeasureViewer(DWORD processId, int repaints, const char* picture, ViewerFigures& figures) {
    double pressed = Seconds();
    PressControlA();
    HWND viewer = WaitForWindow(processId, "Airport Viewer");
    // the answer comes once the menu's handler has made the whole window
    if (!viewer || !Answers(viewer)) return;
    HWND map = desktop::ChildAt(viewer, 0, 0);
    if (!map || !WaitPainted(map)) return;
    figures.opening = Seconds() - pressed;
    figures.opened = true;
    figures.airportPixels = CountPixels(CaptureWindow(map), kLandAirport);
    if (picture) SaveWindowPicture(viewer, picture);
    for (int i = 0; i < repaints; i++) {
        double invalidated = Seconds();
        InvalidateRect(map, nullptr, FALSE);
        if (!WaitPainted(map)) return;
        figures.repaints.push_back(Seconds() - invalidated);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 5) {
        fprintf(stderr, "usage: viewerbench PROGRAM DATA [repaints [PICTURE.bmp]]\n");
        return 2;
    }
    int repaints = argc >= 4 ? atoi(argv[3]) : 7;
    const char* picture = argc == 5 ? argv[4] : nullptr;
    ViewerFigures figures;
    SessionPlan plan;
    plan.program = argv[1];
    plan.dataFolder = argv[2];
    plan.maxlat = "90";
    plan.maxlon = "180";
    plan.minlat = "-90";
    plan.minlon = "-180";
    plan.quitAtMainWindow = true;
    plan.atMainWindow = [&](DWORD processId, HWND) { MeasureViewer(processId, repaints, picture, figures); };
    SessionResult result = RunSession(plan);
    const char* fault = !result.reachedMainWindow ? "the session did not reach the main window"
                        : !figures.opened ? "the viewer's map was not painted"
                        : static_cast<int>(figures.repaints.size()) != repaints ? "a repaint did not end"
                        : figures.airportPixels == 0 ? "the map shows no airport"
                        : nullptr;
    if (fault) {
        fprintf(stderr, "viewerbench: %s\n", fault);
        return 1;
    }
    std::sort(figures.repaints.begin(), figures.repaints.end());
    printf("viewer_opening_s: %.3f\n", figures.opening);
    printf("viewer_repaint_best_s: %.4f\n", figures.repaints.front());
    printf("viewer_repaint_median_s: %.4f\n", figures.repaints[figures.repaints.size() / 2]);
    printf("viewer_repaint_worst_s: %.4f\n", figures.repaints.back());
    printf("viewer_airport_pixels: %d\n", figures.airportPixels);
    return 0;
}
