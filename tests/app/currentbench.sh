#!/bin/bash
# The benchmark's native baseline for the current formats: a world of real
# size (navdatagen current-world: 35,000 airports in about 300 MB of
# apt.dat, 20,000 navaid rows, 400,000 fixes) cut by current_subset.awk,
# best of three runs each:
#   - reading: a rectangle that holds nothing, so awk reads and places every
#     airport and tests every row but writes only the headers;
#   - the whole world with "Make it XP ready", its subsets left in
#     bench/current/expected;
#   - one country, its subsets left in bench/current/country-expected.
# The navaid and fix subsets follow apt.dat's airports, so each of them
# reads apt.dat as well, as the program does when it saves them. The
# generated files are left in bench/current/data.
#
#   tests/app/currentbench.sh BUILD maxlat maxlon minlat minlon
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
shift
generator="$build/host/bin/navdatagen"
[ -x "$generator" ] || { echo "currentbench: build first (scripts/build.sh)" >&2; exit 1; }

bench="$build/bench/current"
data="$bench/data"
mkdir -p "$data" "$bench/expected" "$bench/country-expected" "$bench/nothing"
"$generator" current-world "$data"
input=$(cat "$data"/apt.dat "$data"/nav.dat "$data"/fix.dat | wc -c)
echo "input: $(wc -l < "$data/apt.dat") + $(wc -l < "$data/nav.dat") + $(wc -l < "$data/fix.dat") lines, $input bytes"

# subset OUTPUT maxlat maxlon minlat minlon: the three subsets into OUTPUT
subset() {
    for kind in apt nav fix; do
        LC_ALL=C awk -v kind=$kind -v maxlat="$2" -v maxlon="$3" -v minlat="$4" -v minlon="$5" -v xpready=1 \
            -v airports="$data/apt.dat" -f "$here/current_subset.awk" "$data/$kind.dat" > "$1/new_$kind.dat"
    done
}

source "$here/timing.sh"

echo "awk_reading_s: $(best 3 subset "$bench/nothing" 0 0 0 0)"
echo "awk_whole_s: $(best 3 subset "$bench/expected" 90 180 -90 -180)"
echo "awk_country_s: $(best 3 subset "$bench/country-expected" "$@")"
wc -l "$bench"/expected/new_*.dat "$bench"/country-expected/new_*.dat
