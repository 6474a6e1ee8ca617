// appbench: the application's own figures. Drives the real Tessel21.exe
// through one whole session on a data folder, as a person would, with the
// whole world as the rectangle (so every record goes out), or the one given,
// and "Make it XP ready" ticked, and reports:
//   - the reading time: from the click into the splash, which opens the
//     start window (and from the start window's showing), until the start
//     window shows "Proceed" and its closing text;
//   - the saving time: from the press of "Save subset" until "Done" is the
//     default button, when each save dialog showed and was answered, and
//     how much of it the driver took to answer them;
//   - the program's peak memory, read at the farewell window, and the size
//     of the three input files.
// The three subsets must equal the expected ones byte for byte, so that a
// broken run is never timed.
//
//   appbench PROGRAM DATA EXPECTED [maxlat maxlon minlat minlon]
#include "session/session.h"
#include "testfiles.h"
#include <cstdio>

namespace {

const char* const kFiles[] = {"apt.dat", "nav.dat", "fix.dat"};

double FileBytes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return static_cast<double>(data.nFileSizeHigh) * 4294967296.0 + data.nFileSizeLow;
}

// corners: maxlat, maxlon, minlat, minlon
SessionPlan Plan(const std::string& program, const std::string& data, const std::string& output,
                 const char* const corners[4]) {
    SessionPlan plan;
    plan.program = program;
    plan.dataFolder = data;
    plan.maxlat = corners[0];
    plan.maxlon = corners[1];
    plan.minlat = corners[2];
    plan.minlon = corners[3];
    plan.xpready = true;
    for (const char* file : kFiles) plan.saves.push_back(output + "\\new_" + file);
    return plan;   // the farewell timer ends the program: the memory is read before
}

// Why the run cannot be timed; empty when it went through as planned.
std::string Fault(const SessionResult& result, const std::string& output, const std::string& expected) {
    if (!result.reachedMainWindow) return "the session did not reach the main window";
    if (!result.messages.empty()) return "the program said: " + result.messages.front();
    if (result.saves.size() != 3) return "the program did not ask for three files";
    if (!result.times.saveEnded) return "the save did not end";
    if (!result.ended) return "the program did not end by itself";
    if (!result.memory.PeakWorkingSetSize) return "no memory counters";
    for (const char* file : kFiles) {
        std::string name = std::string("new_") + file;
        std::string wanted = ReadWholeFile(expected + "\\" + name);
        if (wanted.empty()) return "no expected " + name;
        if (ReadWholeFile(output + "\\" + name) != wanted) return name + " differs from the expected subset";
    }
    return "";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 8) {
        fprintf(stderr, "usage: appbench PROGRAM DATA EXPECTED [maxlat maxlon minlat minlon]\n");
        return 2;
    }
    const char* const wholeWorld[4] = {"90", "180", "-90", "-180"};
    TemporaryFolder output;
    SessionResult result = RunSession(Plan(argv[1], argv[2], output.path(), argc == 8 ? argv + 4 : wholeWorld));
    std::string fault = Fault(result, output.path(), argv[3]);
    if (!fault.empty()) {
        fprintf(stderr, "appbench: %s\n", fault.c_str());
        return 1;
    }
    double input = 0;
    for (const char* file : kFiles) input += FileBytes(std::string(argv[2]) + "\\" + file);
    const SessionTimes& t = result.times;
    printf("input_bytes: %.0f\n", input);
    printf("reading_s: %.3f\n", t.readingEnded - t.splashClicked);
    printf("reading_from_start_window_s: %.3f\n", t.readingEnded - t.startShown);
    printf("saving_s: %.3f\n", t.saveEnded - t.saveClicked);
    // the save's steps, from the press of "Save subset": each writer runs
    // from the answer to its dialog until the next dialog (or the end) shows
    double answers = 0;
    for (size_t i = 0; i < result.saves.size(); i++) {
        const SeenSaveDialog& save = result.saves[i];
        answers += save.answered - save.noticed;
        printf("dialog_%u_shown_s: %.3f\n", static_cast<unsigned>(i + 1), save.noticed - t.saveClicked);
        printf("dialog_%u_answered_s: %.3f\n", static_cast<unsigned>(i + 1), save.answered - t.saveClicked);
    }
    printf("dialog_answers_s: %.3f\n", answers);
    printf("peak_working_set_bytes: %lu\n", static_cast<unsigned long>(result.memory.PeakWorkingSetSize));
    printf("peak_pagefile_bytes: %lu\n", static_cast<unsigned long>(result.memory.PeakPagefileUsage));
    return 0;
}
