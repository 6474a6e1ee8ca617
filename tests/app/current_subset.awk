# The subset that Airport Tessel writes of a file in X-Plane's current
# formats, computed natively and on its own terms: the airport subset keeps
# every airport block whose place lies inside the rectangle, the navaid and
# fix subsets every row inside it or naming an airport inside it. It makes
# the expected files of the end-to-end cases of the current formats.
#
#   awk -v kind=apt|nav|fix -v maxlat=N -v minlat=S -v maxlon=E -v minlon=W \
#       [-v xpready=1] [-v airports=APT_FILE] -f current_subset.awk FILE > new_FILE
#
# airports is the apt.dat whose airports the navaid and fix rows follow (in
# the current format, or in the fixed-column one). A FILE that is not in a
# current format gives nothing and exit status 3: subset.awk cuts those.

BEGIN {
    RS = "\r\n|\r|\n"
    north = maxlat + 0; south = minlat + 0; east = maxlon + 0; west = minlon + 0
    if (kind == "apt") { least = 715; split("715 810 850 1000 1050 1100 1130 1200", known, " ") }
    else if (kind == "nav") { least = 740; split("740 810 1100 1150 1200", known, " ") }
    else if (kind == "fix") { least = 600; split("600 1101 1200", known, " ") }
    else { print "current_subset.awk: kind must be apt, nav or fix" > "/dev/stderr"; exit 2 }
    version = current_version(FILENAME_OF_INPUT(), kind)
    if (version == 0) { not_current = 1; exit 3 }
    if (kind != "apt" && airports != "") load_airports(airports)
}

function FILENAME_OF_INPUT() { return ARGV[1] }

function out(text) { printf "%s\r\n", text }
function inside(lat, lon) { return lat < north && south < lat && lon < east && west < lon }
function is_number(text) { return text ~ /^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)$/ }
function is_end() { return NF == 1 && $1 == "99" }

# The second line of a file, which holds its version.
function second_line(file,    line, n, saved) {
    saved = RS; RS = "\r\n|\r|\n"
    n = 0; line = ""
    while ((getline line < file) > 0) if (++n == 2) break
    close(file); RS = saved
    return n == 2 ? line : ""
}

# The fixed-column formats name themselves after the line's first character;
# a line naming their family with a version they do not know is theirs too.
function old_family(line, which,    family) {
    family = which == "apt" ? "AptXP520 " : which == "nav" ? "NavXP51 " : "FixXP "
    return index(toupper(line), toupper(family)) > 1
}
function old_token(line, which,    tokens, t, i, n) {
    if (which == "apt") n = split("AptXP520 2.25,AptXP520 2.26,AptXP520 2.32,AptXP520 2.35,AptXP520 2.38,AptXP520 2.45,AptXP520 2.46", tokens, ",")
    if (which == "nav") n = split("NavXP51 2.25,NavXP51 2.26,NavXP51 2.32,NavXP51 2.35,NavXP51 2.38,NavXP51 2.45,NavXP51 2.46", tokens, ",")
    if (which == "fix") n = split("FixXP 2.26,FixXP 2.32,FixXP 2.35,FixXP 2.38,FixXP 2.45,FixXP 2.46", tokens, ",")
    for (i = 1; i <= n; i++)
        if (index(toupper(line), toupper(tokens[i])) > 1) return substr(tokens[i], index(tokens[i], " ") + 1)
    return ""
}

# The known version a current file is read as, 0 for any other file.
function current_version(file, which,    line, first, stated, i, best, versions, lowest, n) {
    line = second_line(file)
    if (old_token(line, which) != "" || old_family(line, which)) return 0
    if (which == "apt") n = split("715 810 850 1000 1050 1100 1130 1200", versions, " ")
    if (which == "nav") n = split("740 810 1100 1150 1200", versions, " ")
    if (which == "fix") n = split("600 1101 1200", versions, " ")
    split(line, first, /[ \t]+/)
    stated = (line ~ /^[ \t]/) ? first[2] : first[1]
    if (stated !~ /^[0-9]+$/ || stated + 0 < versions[1] + 0) return 0
    best = versions[1]
    for (i = 1; i <= n; i++) if (versions[i] + 0 <= stated + 0) best = versions[i]
    return best + 0
}

# --- airports, from either kind of apt.dat ---------------------------------

function note_airport(id, has_place, lat, lon) {
    if (!has_place) return
    placed[id] = 1
    if (inside(lat, lon)) within[id] = 1
}

function load_airports(file,    line, v, saved, token, icaoCol, code, id, have, has_place, lat, lon) {
    v = current_version(file, "apt")
    saved = RS; RS = "\r\n|\r|\n"
    if (v == 0) {
        # the fixed-column apt.dat: an airport line, then its runway lines;
        # the first runway is its place
        token = old_token(second_line(file), "apt")
        icaoCol = (token == "2.25" || token == "2.38") ? 14 : 13
        n = 0; have = 0
        while ((getline line < file) > 0) {
            if (++n <= 2) continue
            code = substr(line, 1, 2) + 0
            if (code == 1) {
                if (have) note_airport(id, has_place, lat, lon)
                id = substr(line, icaoCol, 4); gsub(/^[ \t]+|[ \t]+$/, "", id)
                have = 1; has_place = 0
            } else if (code == 10 && have && !has_place) {
                lat = substr(line, 4, 10) + 0; lon = substr(line, 15, 11) + 0; has_place = 1
            }
        }
        if (have) note_airport(id, has_place, lat, lon)
    } else {
        n = 0; block_open = 0
        while ((getline line < file) > 0) {
            if (++n <= 2) continue
            $0 = line
            current_apt_line()
        }
        end_block()
    }
    close(file); RS = saved
}

# --- current apt.dat blocks ------------------------------------------------

function start_block(id) { block_open = 1; block_id = id; runway = 0; dlat_set = 0; dlon_set = 0; block_n = 0 }
function block_place() {
    if (runway) { place_lat = rlat; place_lon = rlon; return 1 }
    if (dlat_set && dlon_set && (dlat != 0 || dlon != 0)) { place_lat = dlat; place_lon = dlon; return 1 }
    return 0
}
function end_block(   has, i) {
    if (!block_open) return
    has = block_place()
    if (kind == "apt" && collecting) { if (has && inside(place_lat, place_lon)) for (i = 1; i <= block_n; i++) out(block_lines[i]) }
    else note_airport(block_id, has, place_lat, place_lon)
    block_open = 0
}
function both_ends(a, b, c, d) {
    if (!is_number($a) || !is_number($b) || !is_number($c) || !is_number($d)) return 0
    rlat = ($a + $c) / 2; rlon = ($b + $d) / 2
    return 1
}
# the place of the block's airport from its rows (fields counted from 1)
function feed_place(   code) {
    if ($1 !~ /^[0-9]+$/) return
    code = $1 + 0
    if (!runway) {
        if (code == 100) runway = both_ends(10, 11, 19, 20)
        else if (code == 101) runway = both_ends(5, 6, 8, 9)
        else if (code == 102) runway = both_ends(3, 4, 3, 4)
        else if (code == 10 && NF >= 4 && $4 != "xxx") runway = both_ends(2, 3, 2, 3)
    }
    if (code == 1302 && $2 == "datum_lat" && !dlat_set && is_number($3)) { dlat = $3 + 0; dlat_set = 1 }
    if (code == 1302 && $2 == "datum_lon" && !dlon_set && is_number($3)) { dlon = $3 + 0; dlon_set = 1 }
}
function current_apt_line(   code) {
    if (is_end()) { end_block(); return }
    if ($1 ~ /^[0-9]+$/) {
        code = $1 + 0
        if (code == 1 || code == 16 || code == 17) {
            end_block()
            if (NF >= 5) start_block($5)
        }
    }
    if (!block_open) return
    if (kind == "apt") block_lines[++block_n] = $0
    feed_place()
}

# --- the subsets -------------------------------------------------------------

FNR == 1 || FNR == 2 { out($0); if (FNR == 2) out(""); next }

kind == "apt" { collecting = 1; current_apt_line() }

# Rows that name an airport go with it when apt.dat places it; others, and
# rows of airports it does not place, go by their own position.
function follows(id, lat, lon) {
    if (id != "" && id != "ENRT" && (id in placed)) return id in within
    return inside(lat, lon)
}

kind == "nav" && !is_end() && $1 ~ /^[0-9]+$/ && is_number($2) && is_number($3) {
    code = $1 + 0
    names = version >= 1100 || (code >= 4 && code <= 9) || (code == 12 && $NF == "DME-ILS")
    if (names && NF < 9) next
    if (follows(names ? $9 : "", $2 + 0, $3 + 0)) out($0)
}

kind == "fix" && !is_end() && is_number($1) && is_number($2) {
    if (version >= 1101 && NF < 4) next
    if (follows(version >= 1101 ? $4 : "", $1 + 0, $2 + 0)) out($0)
}

END {
    if (not_current) exit 3
    if (kind == "apt") end_block()
    if (xpready) out("99")
}
