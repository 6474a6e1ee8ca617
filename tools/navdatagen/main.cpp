// navdatagen: X-Plane navigation data files for Airport Tessel.
//
//   navdatagen sample FOLDER
//       the bundled sample region (data/), versions 2.45, CR LF
//   navdatagen world FOLDER [--apt V] [--nav V] [--fix V] [--eol crlf|lf|cr]
//                           [--apt-lines N] [--nav-lines N] [--fix-lines N]
//       full-size files (250,000, 25,000 and 120,000 lines by default) in the
//       layout of version V (225, 226, 232, 235, 238, 245 or 246)
//   navdatagen current-sample FOLDER
//       the sample region in the current formats (data/current), apt, nav
//       and fix 1200, CR LF
//   navdatagen current-world FOLDER [--apt V] [--nav V] [--fix V] [--eol crlf|lf|cr]
//                                   [--airports N] [--navaids N] [--fixes N]
//       full-size files of the current formats (35,000 airports and about
//       300 MB, 20,000 navaid rows and 400,000 fixes by default): apt 715,
//       810, 850, 1000, 1050, 1100, 1130 or 1200; nav 740, 810, 1100, 1150
//       or 1200; fix 600, 1101 or 1200
#include "current_lines.h"
#include "navdata_files.h"
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Usage() {
    fprintf(stderr, "usage: navdatagen sample FOLDER\n"
                    "       navdatagen world FOLDER [--apt V] [--nav V] [--fix V] [--eol crlf|lf|cr]\n"
                    "                               [--apt-lines N] [--nav-lines N] [--fix-lines N]\n"
                    "       navdatagen current-sample FOLDER\n"
                    "       navdatagen current-world FOLDER [--apt V] [--nav V] [--fix V] [--eol crlf|lf|cr]\n"
                    "                                       [--airports N] [--navaids N] [--fixes N]\n");
    exit(2);
}

int Version(const char* text) {
    int version = atoi(text);
    if (!navdata::KnownVersion(version)) Usage();
    return version;
}

int CurrentVersion(const char* text, bool (*known)(int)) {
    int version = atoi(text);
    if (!known(version)) Usage();
    return version;
}

long Count(const char* text) {
    long count = atol(text);
    if (count < 1) Usage();
    return count;
}

std::string LineEnd(const char* text) {
    if (!strcmp(text, "crlf")) return "\r\n";
    if (!strcmp(text, "lf")) return "\n";
    if (!strcmp(text, "cr")) return "\r";
    Usage();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) Usage();
    navdata::Output output;
    output.folder = argv[2];
    if (!strcmp(argv[1], "sample") && argc == 3) {
        navdata::WriteSampleRegion(output);
        return 0;
    }
    if (!strcmp(argv[1], "current-sample") && argc == 3) {
        navdata::WriteCurrentSampleRegion(output);
        return 0;
    }
    if (!strcmp(argv[1], "current-world")) {
        if ((argc - 3) % 2) Usage();
        navdata::CurrentWorldSizes sizes;
        for (int i = 3; i + 1 < argc; i += 2) {
            const char *option = argv[i], *value = argv[i + 1];
            if (!strcmp(option, "--apt")) sizes.aptVersion = CurrentVersion(value, navdata::current::KnownAptVersion);
            else if (!strcmp(option, "--nav")) sizes.navVersion = CurrentVersion(value, navdata::current::KnownNavVersion);
            else if (!strcmp(option, "--fix")) sizes.fixVersion = CurrentVersion(value, navdata::current::KnownFixVersion);
            else if (!strcmp(option, "--eol")) output.lineEnd = LineEnd(value);
            else if (!strcmp(option, "--airports")) sizes.airports = Count(value);
            else if (!strcmp(option, "--navaids")) sizes.navaids = Count(value);
            else if (!strcmp(option, "--fixes")) sizes.fixes = Count(value);
            else Usage();
        }
        navdata::WriteCurrentWorld(output, sizes);
        return 0;
    }
    if (strcmp(argv[1], "world")) Usage();
    navdata::WorldSizes sizes;
    for (int i = 3; i + 1 < argc; i += 2) {
        const char *option = argv[i], *value = argv[i + 1];
        if (!strcmp(option, "--apt")) sizes.aptVersion = Version(value);
        else if (!strcmp(option, "--nav")) sizes.navVersion = Version(value);
        else if (!strcmp(option, "--fix")) sizes.fixVersion = Version(value);
        else if (!strcmp(option, "--eol")) output.lineEnd = LineEnd(value);
        else if (!strcmp(option, "--apt-lines")) sizes.aptLines = Count(value);
        else if (!strcmp(option, "--nav-lines")) sizes.navLines = Count(value);
        else if (!strcmp(option, "--fix-lines")) sizes.fixLines = Count(value);
        else Usage();
    }
    if ((argc - 3) % 2) Usage();
    navdata::WriteWorld(output, sizes);
    return 0;
}
