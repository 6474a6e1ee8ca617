// End to end: the real Tessel21.exe driven as a person would, one whole
// session per case of tests/app/cases, the subsets it writes compared byte
// for byte with the expected files, the message boxes with the expected
// texts, and the start window, the save dialogs and the farewell window
// checked on the way.
#include <gtest/gtest.h>
#include "session/session.h"
#include "testfiles.h"
#include <algorithm>
#include <climits>
#include <fstream>
#include <sstream>

namespace {

const std::string kCases = TESSEL_APP_CASES;        // the cases' folder in the source tree
const std::string kSampleData = TESSEL_SAMPLE_DATA; // data/ of the source tree
const std::string kProgram = TESSEL_APP_PROGRAM;    // the application's Tessel21.exe

std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// name=value lines
std::string Value(const std::string& corners, const std::string& name) {
    for (const std::string& line : Lines(corners))
        if (line.compare(0, name.size() + 1, name + "=") == 0) return line.substr(name.size() + 1);
    return "";
}

struct Case {
    std::string folder;
    std::vector<std::string> messages;
    SessionPlan plan;
};

Case Load(const std::string& name, const std::string& outputFolder) {
    Case c;
    c.folder = kCases + "/" + name;
    std::string corners = Read(c.folder + "/corners");
    c.messages = Lines(Read(c.folder + "/messages"));
    c.plan.program = kProgram;
    c.plan.dataFolder = Exists(c.folder + "/data") ? c.folder + "/data" : kSampleData;
    c.plan.maxlat = Value(corners, "maxlat");
    c.plan.maxlon = Value(corners, "maxlon");
    c.plan.minlat = Value(corners, "minlat");
    c.plan.minlon = Value(corners, "minlon");
    c.plan.xpready = Value(corners, "xpready") == "1";
    for (const char* file : {"new_apt.dat", "new_nav.dat", "new_fix.dat"})
        c.plan.saves.push_back(outputFolder + "\\" + file);
    return c;
}

void ExpectSubsets(const Case& c, const std::string& outputFolder) {
    for (const char* file : {"new_apt.dat", "new_nav.dat", "new_fix.dat"})
        EXPECT_EQ(Read(outputFolder + "\\" + file), Read(c.folder + "/expected/" + file)) << file;
}

class Session : public ::testing::TestWithParam<const char*> {};

TEST_P(Session, WritesTheExpectedSubsets) {
    TemporaryFolder out;
    Case c = Load(GetParam(), out.path());
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.started);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    EXPECT_EQ(result.fieldsTakingClicks, 4) << "a click into each corner field gives it the caret";
    EXPECT_EQ(result.messages, c.messages);
    ASSERT_EQ(result.saves.size(), 3u);
    EXPECT_EQ(result.saves[0].defaultName, "new_apt.dat");
    EXPECT_EQ(result.saves[1].defaultName, "new_nav.dat");
    EXPECT_EQ(result.saves[2].defaultName, "new_fix.dat");
    EXPECT_TRUE(result.ended) << "the farewell window ends the program; stopped at " << result.stage;
    EXPECT_GE(result.farewellMs, 2000u) << "the window goes by its timer of 2500 ms";
    ExpectSubsets(c, out.path());
}

INSTANTIATE_TEST_SUITE_P(Cases, Session,
                         ::testing::Values("sample", "edges", "nullisland", "versions_a", "versions_b",
                                           "versions_c", "nofix", "current_edges", "current_lf", "current_cr",
                                           "current_newer", "mixed_current_apt", "mixed_current_navfix",
                                           "current_headers", "current_nofix", "current_sample"));

// What the start window shows after reading, and the progress window's first
// count while each save dialog is open. In the current formats only
// well-formed rows count, the version is the number the file states, and
// the progress counts the rows that the writers read again.
struct StartWindow {
    const char* name;
    const char *airports, *vors, *ndbs, *ils, *version, *fixes, *lines;
    const char* progress[3];
};

const StartWindow kStartWindows[] = {
    // 31 lines after the version line in apt.dat, 11 in nav.dat, 7 in fix.dat
    {"edges", "7", "2", "2", "1", "File Version: 2.45", "Fixpoints: 5", "Processed: 49",
     {"Processing N\xB0 1 of 7 airports", "Processing N\xB0 1 of 9 navaids", "Processing N\xB0 1 of 5 fix points"}},
    // 67 lines after the version line in apt.dat, 24 in nav.dat, 12 in fix.dat
    {"current_edges", "14", "4", "2", "5", "File Version: 1200", "Fixpoints: 8", "Processed: 103",
     {"Processing N\xB0 1 of 14 airports", "Processing N\xB0 1 of 18 navaids", "Processing N\xB0 1 of 8 fix points"}},
};

TEST(SessionStart, TheStartWindowShowsWhatWasRead) {
    for (const StartWindow& expected : kStartWindows) {
        SCOPED_TRACE(expected.name);
        TemporaryFolder out;
        Case c = Load(expected.name, out.path());
        c.plan.clickFarewell = true;
        SessionResult result = RunSession(c.plan);
        ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
        EXPECT_EQ(result.startTexts["nAP"], expected.airports);
        EXPECT_EQ(result.startTexts["nVOR"], expected.vors);
        EXPECT_EQ(result.startTexts["nNDB"], expected.ndbs);
        EXPECT_EQ(result.startTexts["nILS"], expected.ils);
        EXPECT_EQ(result.startTexts["fileVers"], expected.version);
        EXPECT_EQ(result.startTexts["fixPointText"], expected.fixes);
        EXPECT_EQ(result.startTexts["nLines"], expected.lines);
        EXPECT_EQ(result.startTexts["taskText"], "All Done.");
        EXPECT_EQ(result.startTexts["StaticText1"], "Initialisation completed successfully!");
        ASSERT_EQ(result.saves.size(), 3u);
        for (int i = 0; i < 3; i++) EXPECT_EQ(result.saves[i].progress, expected.progress[i]);
        EXPECT_TRUE(result.ended);
        EXPECT_LT(result.farewellMs, 1000u) << "a click ends the program at once";
    }
}

// A line total of a million and more is still written in digits, not as
// "1.000103e+06".
TEST(SessionStart, ALineTotalOfAMillionIsShownInDigits) {
    TemporaryFolder out, data;
    Case c = Load("current_edges", out.path());
    for (const char* name : {"apt.dat", "nav.dat"}) CopyWholeFile(c.plan.dataFolder + "/" + name, data / name);
    // a million blank lines after the fixes: lines, but no fixes
    WriteWholeFile(data / "fix.dat", Read(c.plan.dataFolder + "/fix.dat") + std::string(1000000, '\n'));
    c.plan.dataFolder = data.path();
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    EXPECT_EQ(result.startTexts["nLines"], "Processed: 1000103");
    EXPECT_EQ(result.startTexts["fixPointText"], "Fixpoints: 8");
    ExpectSubsets(c, out.path());
}

TEST(SessionStart, WithoutNavDatOrAirportsTheProgramEndsAfterItsMessages) {
    // aptheaderonly, current_aptheaderonly: an apt.dat that ends after its
    // version line
    for (const char* name : {"nonav", "noapt", "aptheaderonly", "current_aptheaderonly"}) {
        TemporaryFolder out;
        Case c = Load(name, out.path());
        SessionResult result = RunSession(c.plan);
        EXPECT_FALSE(result.reachedMainWindow) << name;
        EXPECT_TRUE(result.ended) << name;
        EXPECT_EQ(result.messages, c.messages) << name;
        EXPECT_TRUE(result.saves.empty()) << name;
    }
}

// A data file that is there but cannot be opened (held open here, shared
// with no one) is reported as a missing one, and the program goes on as it
// does without that file.
TEST(SessionStart, ADataFileThatCannotBeOpenedIsReportedAsMissing) {
    {
        TemporaryFolder out;
        Case c = Load("edges", out.path());
        c.plan.lockedDataFile = "apt.dat";
        SessionResult result = RunSession(c.plan);
        EXPECT_FALSE(result.reachedMainWindow);
        EXPECT_TRUE(result.ended);
        EXPECT_EQ(result.messages, Load("noapt", out.path()).messages);
        EXPECT_TRUE(result.saves.empty());
    }
    {
        TemporaryFolder out;
        Case c = Load("edges", out.path());
        c.plan.lockedDataFile = "fix.dat";
        SessionResult result = RunSession(c.plan);
        ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
        EXPECT_EQ(result.messages, Load("nofix", out.path()).messages);
        EXPECT_TRUE(result.ended);
        EXPECT_EQ(Read(out / "new_apt.dat"), Read(c.folder + "/expected/new_apt.dat"));
        EXPECT_EQ(Read(out / "new_fix.dat"), Read(kCases + "/nofix/expected/new_fix.dat"));
    }
}

TEST(SessionStart, ControlQAtTheMainWindowEndsTheProgramWithoutSaving) {
    TemporaryFolder out;
    Case c = Load("edges", out.path());
    c.plan.quitAtMainWindow = true;
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    EXPECT_TRUE(result.ended);
    EXPECT_TRUE(result.saves.empty());
    EXPECT_FALSE(Exists(out / "new_apt.dat"));
}

// Where the sample's airports lie: the first runway after each airport
// line, which places an airport in the old format.
struct Position {
    double lat, lon;
};
std::vector<Position> AirportsOf(const std::string& aptDat) {
    std::vector<Position> airports;
    bool wantRunway = false;
    for (const std::string& line : Lines(Read(aptDat))) {
        std::istringstream fields(line);
        std::string code;
        fields >> code;
        if (code == "1") wantRunway = true;
        if (code != "10" || !wantRunway) continue;
        Position p;
        fields >> p.lat >> p.lon;
        airports.push_back(p);
        wantRunway = false;
    }
    return airports;
}

constexpr unsigned kRectangleColor = 0xDC1E1E;
constexpr unsigned kAirportColor = 0x143CA0;

bool ColorNear(const WindowPixels& map, int x, int y, unsigned color, int reach) {
    for (int dy = -reach; dy <= reach; dy++)
        for (int dx = -reach; dx <= reach; dx++) {
            int px = x + dx, py = y + dy;
            if (px >= 0 && py >= 0 && px < map.width && py < map.height && map.At(px, py) == color) return true;
        }
    return false;
}

// The Airport Viewer on the sample: opened through the Windows menu, brought
// to the front with Control+A, the rectangle where the four fields put it
// (a degree as many pixels wide as high), each airport's dot where its first
// runway lies, and the rectangle following a field typed anew.
TEST(SessionViewer, ShowsTheAirportsAndTheRectangleOfTheFields) {
    TemporaryFolder out;
    Case c = Load("sample", out.path());
    c.plan.quitAtMainWindow = true;
    c.plan.viewer.open = true;
    c.plan.viewer.retypedMaxlat = "52.5";
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    const ViewerSeen& viewer = result.viewer;
    EXPECT_TRUE(viewer.opened);
    EXPECT_TRUE(viewer.mainClicked && viewer.mainInFront) << viewer.mainClicked << viewer.mainInFront;
    EXPECT_TRUE(viewer.frontByKey) << "Control+A brings the open viewer to the front";
    EXPECT_EQ(viewer.windows, 1);
    ASSERT_GT(viewer.map.width, 0);

    // the sample's corners: 53.2, 6 and 51.5, 3.5
    Frame frame = FrameOf(viewer.map, kRectangleColor);
    ASSERT_TRUE(frame.Found()) << "no rectangle on the map";
    double perLon = (frame.right - frame.left) / 2.5, perLat = (frame.bottom - frame.top) / 1.7;
    EXPECT_NEAR(perLon, perLat, perLon * 0.03);
    EXPECT_GT(perLon, 20) << "the map fits the sample's airports, not the world";

    int seen = 0;
    for (const Position& airport : AirportsOf(kSampleData + "/apt.dat")) {
        int x = static_cast<int>(frame.left + (airport.lon - 3.5) * perLon + 0.5);
        int y = static_cast<int>(frame.top + (53.2 - airport.lat) * perLat + 0.5);
        bool onFrame = ColorNear(viewer.map, x, y, kRectangleColor, 3);
        if (x < 3 || y < 3 || x >= viewer.map.width - 3 || y >= viewer.map.height - 3 || onFrame) continue;
        EXPECT_TRUE(ColorNear(viewer.map, x, y, kAirportColor, 2)) << airport.lat << " " << airport.lon;
        seen++;
    }
    EXPECT_GE(seen, 20) << "airports looked for on the map";

    Frame retyped = FrameOf(viewer.retyped, kRectangleColor);
    ASSERT_TRUE(retyped.Found());
    EXPECT_NEAR(retyped.top, frame.top + 0.7 * perLat, 2) << "the top edge follows maxlat";
    EXPECT_EQ(retyped.bottom, frame.bottom);
    EXPECT_EQ(retyped.left, frame.left);
    EXPECT_EQ(retyped.right, frame.right);
    EXPECT_TRUE(result.ended);
}

// The records of a written subset: its lines after the three header lines
// but for blank ones and the end line; for apt.dat the airports' header
// rows only (1 land airport, 16 seaplane base, 17 heliport).
int RecordsIn(const std::string& subset, bool airports) {
    std::vector<std::string> lines = Lines(Read(subset));
    int records = 0;
    for (size_t i = 3; i < lines.size(); i++) {
        std::istringstream fields(lines[i]);
        std::string code;
        if (!(fields >> code) || code == "99") continue;
        if (!airports || code == "1" || code == "16" || code == "17") records++;
    }
    return records;
}

// Whether the status line's counts of what lies inside the rectangle are
// the records of the subsets written into folder.
::testing::AssertionResult CountsAreTheSubsets(const std::string& status, const std::string& folder) {
    int counts[3] = {-1, -1, -1};
    size_t inside = status.find("Inside: ");
    if (inside == std::string::npos ||
        sscanf(status.c_str() + inside, "Inside: %d of %*d airports, %d of %*d navaids, %d of %*d fixes", &counts[0],
               &counts[1], &counts[2]) != 3)
        return ::testing::AssertionFailure() << "no counts in \"" << status << "\"";
    int written[3] = {RecordsIn(folder + "\\new_apt.dat", true), RecordsIn(folder + "\\new_nav.dat", false),
                      RecordsIn(folder + "\\new_fix.dat", false)};
    for (int i = 0; i < 3; i++)
        if (counts[i] != written[i])
            return ::testing::AssertionFailure() << "\"" << status << "\" against " << written[0] << " airports, "
                                                 << written[1] << " navaids, " << written[2] << " fixes written";
    return ::testing::AssertionSuccess();
}

// A rectangle around Amsterdam dragged out on the map of the sample, in
// the fixed-column formats and the current ones: the four fields take its
// corners, rounded for the map's scale; the save cuts what the expected
// files hold (no record lies within three hundredths of a degree of an
// edge, so a pixel either way cuts the same); and the status line counted
// what the save wrote.
TEST(SessionViewer, ARectangleDrawnOnTheMapIsWhatTheSaveCuts) {
    for (const char* name : {"amsterdam", "current_amsterdam"}) {
        SCOPED_TRACE(name);
        TemporaryFolder out;
        Case c = Load(name, out.path());
        ViewerPlan& viewer = c.plan.viewer;
        viewer.drawn = {std::stod(c.plan.maxlat), std::stod(c.plan.maxlon), std::stod(c.plan.minlat),
                        std::stod(c.plan.minlon)};
        // the sample's own corners are typed first; the map shows them
        c.plan.maxlat = "53.2", c.plan.maxlon = "6", c.plan.minlat = "51.5", c.plan.minlon = "3.5";
        viewer.typed = {53.2, 6, 51.5, 3.5};
        viewer.open = true;
        viewer.draw = true;
        SessionResult result = RunSession(c.plan);
        ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
        const ViewerSeen& seen = result.viewer;

        double drawn[] = {viewer.drawn.maxlat, viewer.drawn.maxlon, viewer.drawn.minlat, viewer.drawn.minlon};
        for (int i = 0; i < 4; i++) {
            SCOPED_TRACE(i);
            ASSERT_FALSE(seen.fields[i].empty());
            EXPECT_NEAR(std::stod(seen.fields[i]), drawn[i], 0.025);
            // a degree is some 100 pixels here: hundredths are what a pixel tells
            size_t point = seen.fields[i].find('.');
            EXPECT_EQ(point == std::string::npos ? 0 : seen.fields[i].size() - point - 1, 2u) << seen.fields[i];
        }
        ExpectSubsets(c, out.path());

        EXPECT_TRUE(CountsAreTheSubsets(seen.drawnStatus, out.path()));
        EXPECT_GT(RecordsIn(out / "new_fix.dat", false), 0);
        EXPECT_TRUE(result.ended);
    }
}

// The status line of a viewer opened on cases whose navaid and fix rows
// name airports: an ILS inside with its airport outside, a glide slope
// outside with its airport inside, a shared identifier, an airport without
// a place, and the fixed-column apt.dat's airports named by current rows.
// It counts what the save then writes. (The viewer is opened with
// Control+A here, through the menu elsewhere.)
TEST(SessionViewer, CountsWhatTheSaveWrites) {
    for (const char* name : {"current_edges", "mixed_current_navfix"}) {
        SCOPED_TRACE(name);
        TemporaryFolder out;
        Case c = Load(name, out.path());
        c.plan.viewer.open = true;
        c.plan.viewer.openWithKey = true;
        SessionResult result = RunSession(c.plan);
        ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
        EXPECT_TRUE(result.viewer.opened) << "Control+A opens the viewer";
        ExpectSubsets(c, out.path());
        EXPECT_TRUE(CountsAreTheSubsets(result.viewer.status, out.path()));
    }
}

// Whether two frames lie within a pixel of each other, edge by edge.
::testing::AssertionResult SameFrame(const Frame& a, const Frame& b) {
    if (std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 && std::abs(a.right - b.right) <= 1 &&
        std::abs(a.bottom - b.bottom) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.left << "," << a.top << ")-(" << a.right << "," << a.bottom
                                         << ") against (" << b.left << "," << b.top << ")-(" << b.right << ","
                                         << b.bottom << ")";
}

Frame Moved(Frame f, int dx, int dy) {
    f.left += dx, f.right += dx, f.top += dy, f.bottom += dy;
    return f;
}

// The map seen through the rectangle of the typed corners: a larger window
// fits it larger, and the first size as at first; "+" zooms around the
// pointer; right-button and Shift drags move the map by the pointer's way;
// "-" undoes the zoom around the same point, as a notch of the wheel back
// undoes one away; the right arrow moves the map an eighth of its width and
// Home fits it again; a rectangle drawn from off the globe is clamped to it.
TEST(SessionViewer, TheMapRefitsZoomsAndPans) {
    TemporaryFolder out;
    Case c = Load("sample", out.path());
    c.plan.quitAtMainWindow = true;
    c.plan.viewer.open = true;
    c.plan.viewer.navigate = true;
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    const ViewerSeen& viewer = result.viewer;
    const NavigatedMaps& maps = viewer.navigated;
    Frame fitted = FrameOf(viewer.map, kRectangleColor);
    ASSERT_TRUE(fitted.Found());
    ASSERT_EQ(maps.resized.width, viewer.map.width + 80);

    double growth = std::min((viewer.map.width + 80.0) / viewer.map.width,
                             (viewer.map.height + 40.0) / viewer.map.height);
    Frame resized = FrameOf(maps.resized, kRectangleColor);
    EXPECT_NEAR(resized.right - resized.left, (fitted.right - fitted.left) * growth, 2) << "the map is fitted anew";
    EXPECT_TRUE(SameFrame(FrameOf(maps.restored, kRectangleColor), fitted));

    Frame zoomed = FrameOf(maps.zoomedIn, kRectangleColor);
    EXPECT_NEAR(zoomed.right - zoomed.left, (fitted.right - fitted.left) * 1.5, 2);
    EXPECT_NEAR(zoomed.bottom - zoomed.top, (fitted.bottom - fitted.top) * 1.5, 2);
    EXPECT_NEAR((zoomed.left + zoomed.right) / 2.0, maps.pointer.x, 1.5) << "the place under the pointer stays";
    EXPECT_NEAR((zoomed.top + zoomed.bottom) / 2.0, maps.pointer.y, 1.5);
    EXPECT_TRUE(SameFrame(FrameOf(maps.rightDragged, kRectangleColor), Moved(zoomed, 24, 12)));
    EXPECT_TRUE(SameFrame(FrameOf(maps.shiftDragged, kRectangleColor), zoomed));
    EXPECT_TRUE(SameFrame(FrameOf(maps.zoomedOut, kRectangleColor), fitted));

    Frame wheeled = FrameOf(maps.wheeledIn, kRectangleColor);
    EXPECT_NEAR(wheeled.right - wheeled.left, (fitted.right - fitted.left) * 1.25, 2) << "a notch zooms in";
    EXPECT_NEAR((wheeled.left + wheeled.right) / 2.0, maps.pointer.x, 1.5);
    EXPECT_TRUE(SameFrame(FrameOf(maps.wheeledBack, kRectangleColor), fitted));
    EXPECT_TRUE(SameFrame(FrameOf(maps.arrowed, kRectangleColor), Moved(fitted, -viewer.map.width / 8, 0)))
        << "the right arrow shows what lies east";
    // Home fits it again after the arrow has moved it
    EXPECT_TRUE(SameFrame(FrameOf(maps.home, kRectangleColor), fitted));

    // a rectangle drawn from off the globe: its corners are clamped, and
    // at a degree a pixel they are whole degrees
    EXPECT_EQ(maps.clampedFields[0], "90");
    EXPECT_EQ(maps.clampedFields[3], "-180");
    EXPECT_EQ(maps.clampedFields[2].find('.'), std::string::npos) << maps.clampedFields[2];
    EXPECT_NEAR(atof(maps.clampedFields[2].c_str()), 52.35, 1.5) << "the pointer's latitude";
    EXPECT_NEAR(atof(maps.clampedFields[1].c_str()), 4.75, 1.5) << "the pointer's longitude";
    EXPECT_TRUE(result.ended);
}

TEST(SessionSave, AnExistingFileIsRefusedAndLeftAsItWas) {
    // the fixed-column formats and the current ones
    for (const char* name : {"edges", "current_edges"}) {
        SCOPED_TRACE(name);
        TemporaryFolder out;
        Case c = Load(name, out.path());
        WriteWholeFile(out / "new_nav.dat", "mine\r\n");
        SessionResult result = RunSession(c.plan);
        ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
        EXPECT_NE(std::find(result.messages.begin(), result.messages.end(), "Could not create the output file. Sorry."),
                  result.messages.end());
        EXPECT_EQ(Read(out / "new_nav.dat"), "mine\r\n");
        EXPECT_EQ(Read(out / "new_apt.dat"), Read(c.folder + "/expected/new_apt.dat"));
        EXPECT_EQ(Read(out / "new_fix.dat"), Read(c.folder + "/expected/new_fix.dat"));
    }
}

TEST(SessionSave, AFileThatCannotBeCreatedIsRefusedAndTheOtherWritersRun) {
    TemporaryFolder out;
    Case c = Load("edges", out.path());
    WriteWholeFile(out / "blocker", "a file where a folder should be\r\n");
    c.plan.saves[0] = out / "blocker\\new_apt.dat";
    c.plan.saves[1] = "";   // a cancelled dialog
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    EXPECT_EQ(std::count(result.messages.begin(), result.messages.end(), "Could not create the output file. Sorry."), 2);
    EXPECT_TRUE(result.ended) << "no exception ended the program";
    EXPECT_EQ(Read(out / "blocker"), "a file where a folder should be\r\n");
    EXPECT_EQ(Read(out / "new_fix.dat"), Read(c.folder + "/expected/new_fix.dat"));
}

// Under a locale with a decimal comma the subsets are the same bytes (run
// with the German locale; see CMakeLists.txt).
TEST(CommaLocaleSession, WritesTheSameSubsets) {
    // the program inherits this process's locale
    char separator[8] = "";
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator);
    ASSERT_STREQ(separator, ",") << "the test runs under a decimal-comma locale";
    TemporaryFolder out;
    Case c = Load("edges", out.path());
    SessionResult result = RunSession(c.plan);
    ASSERT_TRUE(result.reachedMainWindow) << "stopped at " << result.stage;
    ExpectSubsets(c, out.path());
}

} // namespace
