// One whole session of Tessel21.exe, driven as a person would: the splash
// click, the start window's reading, Proceed, the four corners, Make it XP
// ready, Save subset with its three save dialogs, Done and the farewell
// window that ends the program.
#pragma once
#include "dialogs.h"
#include "viewer.h"
#include <psapi.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SessionPlan {
    std::string program;                 // the Tessel21.exe to copy and run
    std::string dataFolder;              // copied as data\ beside it; files missing there stay missing
    std::string lockedDataFile;          // when set: that file of data\ is held open, shared with
                                         // no one, while the program runs
    std::string maxlat, maxlon, minlat, minlon;
    bool xpready = false;
    std::vector<std::string> saves;      // the three save answers: path, or "" to cancel
    bool quitAtMainWindow = false;       // Control+Q once the corners are typed
    bool pressReturnForDone = true;      // after a save Return presses "Done"
    bool clickFarewell = false;          // else the farewell timer ends the program
    std::string pictureFolder;           // when set: a .bmp of each window as it is met,
                                         // and of the main window with the corners typed
    ViewerPlan viewer;                   // the Airport Viewer, after the corners
    // When set: run once the corners are typed (before the viewer's visit),
    // with the program's process id and its main window.
    std::function<void(DWORD processId, HWND main)> atMainWindow;
};

// When the driver saw each step, in seconds of the performance counter (0 for
// a step not reached); the figures of the application's benchmark.
struct SessionTimes {
    double splashClicked = 0;   // the click into the splash, which opens the start window
    double startShown = 0;      // the start window seen, its reading begun
    double readingEnded = 0;    // "Proceed" and the start window's closing text seen
    double saveClicked = 0;     // "Save subset" pressed
    double saveEnded = 0;       // "Done" became the default button
};

struct SessionResult {
    bool started = false;
    std::string stage;                   // what the driver waited for last
    bool reachedMainWindow = false;
    int fieldsTakingClicks = 0;          // corner fields that a click gave the caret
    bool ended = false;                  // the program ended by itself
    DWORD farewellMs = 0;                // from finding the farewell window to its going away
    std::map<std::string, std::string> startTexts;   // the start window's texts by control name
    std::vector<std::string> messages;
    std::vector<SeenSaveDialog> saves;
    ViewerSeen viewer;
    SessionTimes times;
    // The program's memory counters at the farewell window, when its timer
    // ends the program (clickFarewell false): the peaks of the whole session.
    PROCESS_MEMORY_COUNTERS memory = {};
};

SessionResult RunSession(const SessionPlan& plan);
