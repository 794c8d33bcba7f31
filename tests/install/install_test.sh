#!/usr/bin/env bash
# The game installed by `cmake --install` into a temporary prefix: the tree holds the program (with no folder of the
# source or build tree in it, and not the developer build), its resources, the desktop entry, the icons, a metainfo file
# that validates and that Debian 12's AppStream reads with its developer and screenshots, the copyright file, the
# changelog of this version and a manual page that documents every option; the installed program runs headless to the
# menu on the prefix's resources, keeps its event logs in the XDG state folder, keeps running once the whole tree has
# moved, and with no resources anywhere says in one line where it looked and exits non-zero.
# Usage: install_test.sh <build dir> <source dir> <application id>
set -euo pipefail
. "$(dirname "$0")/run_installed.sh"
start_installed_test "$@"

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" --strip >"$work/install.log"
for file in bin/vexa share/vexa/Settings/CryptoSettings.json share/vexa/Fonts/DejaVuSans.ttf \
    share/vexa/Icons/Vexa.png "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" share/doc/vexa/copyright share/doc/vexa/changelog.gz \
    share/man/man6/vexa.6.gz; do
    [ -e "$prefix/$file" ] || fail "the install lacks $file"
done
# The player's program alone: the developer build stays in the build tree.
[ ! -e "$prefix/bin/vexa-dev" ] || fail "the install holds the developer build vexa-dev"
for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$icon" | grep -qF "PNG image data, $size x $size" || fail "no $size px icon: $(file "$icon")"
done
grep -qxF "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -qxF "Exec=vexa" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry starts another program"
# The program names its window with the same id (tests/app checks the window's side).
grep -qxF "StartupWMClass=$app_id" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the window's class"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/metainfo.log" 2>&1 || {
    cat "$work/metainfo.log" >&2
    fail "the metainfo does not validate"
}
# What Debian 12's AppStream (0.16) makes of the metainfo, as a catalogue of one component: the developer's name and
# screenshots whose pictures are those of docs/screenshots/.
{
    echo '<?xml version="1.0" encoding="UTF-8"?>'
    echo '<components version="0.14" origin="vexa">'
    sed '1{/^<?xml/d}' "$prefix/share/metainfo/$app_id.metainfo.xml"
    echo '</components>'
} >"$work/catalogue.xml"
appstreamcli convert "$work/catalogue.xml" "$work/catalogue.yml" >/dev/null || fail "AppStream cannot read the metainfo"
grep -qA1 '^DeveloperName:' "$work/catalogue.yml" || fail "AppStream reads no developer name"
shots="$(grep -oE 'url: \S+\.png' "$work/catalogue.yml" | sed 's|.*/||')"
[ -n "$shots" ] || fail "AppStream reads no screenshot"
for shot in $shots; do
    [ -f "$source_dir/docs/screenshots/$shot" ] || fail "the screenshot $shot is not in docs/screenshots"
done
echo "metainfo: developer $(grep -A1 '^DeveloperName:' "$work/catalogue.yml" | tail -n 1 | sed 's/^ *C: //'); screenshots" $shots

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
fi

# The installed program holds no folder of the trees it was built from.
for tree in "$source_dir" "$build_dir"; do
    found="$(strings -a "$prefix/bin/vexa" | grep -F "$tree" | head -n 3 || true)"
    [ -z "$found" ] || fail "the installed program names $tree: $found"
done

# The documents: the changelog's latest entry is this version, and the manual page reads without a warning and
# names every option of --help.
version="$("$prefix/bin/vexa" --version | sed 's/^vexa //')"
gzip -dc "$prefix/share/doc/vexa/changelog.gz" >"$work/changelog"
logged="$(dpkg-parsechangelog -l "$work/changelog" -S Version)"
[ "$logged" = "$version" ] || fail "the changelog's latest entry is $logged, the program is $version"
manual="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 "$prefix/share/man/man6/vexa.6.gz" 2>"$work/man.log" | sed 's/.\x08//g')"
if [ -s "$work/man.log" ]; then
    cat "$work/man.log" >&2
    fail "the manual page has warnings"
fi
for option in $("$prefix/bin/vexa" --help | grep -oE '^  (-h,)?--[a-z-]+' | sed 's/.*--/--/'); do
    grep -qF -- "$option" <<<"$manual" || fail "the manual page does not document $option"
done

run_to_menu "$prefix/bin/vexa" "$prefix/share/vexa" installed

# A windowed run (on SDL's offscreen stand-in for a desktop) opens the window the desktop entry describes, with the
# icon from the installed resources. Closing the window unloads Mesa's driver, whose start-up block a leak checker
# would report: the tests of engine/platform check the window's leaks with the suppression that needs.
(cd "$work/run" && env XDG_DATA_DIRS="$work/no-data-dirs" XDG_DATA_HOME="$work/home" ASAN_OPTIONS=detect_leaks=0 \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$prefix/bin/vexa" --frames 5 --width 320 --height 240 --data-dir "$work/data-windowed") >"$work/windowed.log" 2>&1 ||
    { cat "$work/windowed.log" >&2; fail "the windowed run failed"; }
grep -qE "^\[info\] \[Window\] Opened \"Vexa\" .*, class $app_id, with its icon$" "$work/windowed.log" || {
    grep -F "[Window]" "$work/windowed.log" >&2 || true
    fail "the window is not Vexa's, of class $app_id, with its icon"
}
echo "windowed: $(grep -F "[Window] Opened" "$work/windowed.log")"

# Without --data-dir the saves go to the XDG data folder and the event logs to the XDG state folder.
(cd "$work/run" && env XDG_DATA_DIRS="$work/no-data-dirs" XDG_DATA_HOME="$work/xdg-data" XDG_STATE_HOME="$work/xdg-state" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/vexa" --headless --frames 300 --seed 1) \
    >"$work/xdg.log" 2>&1 || { cat "$work/xdg.log" >&2; fail "the run on the XDG folders failed"; }
[ -f "$work/xdg-data/vexa/prefs.db" ] || fail "no saves in \$XDG_DATA_HOME/vexa"
logs="$(cd "$work/xdg-state/vexa" 2>/dev/null && ls -- *.jsonl)" || fail "no event logs in \$XDG_STATE_HOME/vexa"
if ls "$work/xdg-data/vexa/"*.jsonl >/dev/null 2>&1; then
    fail "event logs in the data folder: $(ls "$work/xdg-data/vexa/")"
fi
echo "xdg: event logs in the state folder:" $logs
mv "$prefix" "$work/moved"
run_to_menu "$work/moved/bin/vexa" "$work/moved/share/vexa" moved

# The program alone: beside it, under its prefix and in XDG_DATA_DIRS there is nothing. The configured prefix is
# the one place left; where a copy is installed there, the refusal cannot be shown on this machine.
mkdir -p "$work/alone/bin"
cp "$work/moved/bin/vexa" "$work/alone/bin/vexa"
configured="$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build_dir/CMakeCache.txt")/share/vexa"
if [ -e "$configured" ]; then
    echo "skipped the refusal: $configured holds an installed copy"
    exit 0
fi
status=0
(cd "$work/run" && env XDG_DATA_DIRS="$work/no-data-dirs" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$work/alone/bin/vexa" --headless --frames 10 --data-dir "$work/data-alone") >"$work/alone.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the program without resources exited with 0"
[ "$(wc -l <"$work/alone.log")" -eq 1 ] || { cat "$work/alone.log" >&2; fail "the refusal is not one line"; }
for looked in "$work/alone/bin/assets" "$work/alone/share/vexa" "$configured" "$work/no-data-dirs/vexa"; do
    grep -qF "$looked" "$work/alone.log" || { cat "$work/alone.log" >&2; fail "the refusal does not name $looked"; }
done
echo "alone: $(cat "$work/alone.log")"
