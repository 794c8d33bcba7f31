#!/usr/bin/env bash
# The game installed by `cmake --install` into a temporary prefix: the tree holds the program, its resources, the
# desktop entry, the icons and a metainfo file that validates; the installed program runs headless to the menu on
# the prefix's resources, keeps doing so once the whole tree has moved, and with no resources anywhere says in
# one line where it looked and exits non-zero.
# Usage: install_test.sh <build dir> <source dir> <application id>
set -euo pipefail
. "$(dirname "$0")/run_installed.sh"
start_installed_test "$@"

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" --strip >"$work/install.log"
for file in bin/vexa share/vexa/Settings/CryptoSettings.json share/vexa/Fonts/DejaVuSans.ttf \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg"; do
    [ -e "$prefix/$file" ] || fail "the install lacks $file"
done
for size in 16 24 32 48 64 128 256 512; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    file "$icon" | grep -qF "PNG image data, $size x $size" || fail "no $size px icon: $(file "$icon")"
done
grep -qxF "Icon=$app_id" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry names another icon"
grep -qxF "Exec=vexa" "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry starts another program"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/metainfo.log" 2>&1 || {
    cat "$work/metainfo.log" >&2
    fail "the metainfo does not validate"
}
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
fi

run_to_menu "$prefix/bin/vexa" "$prefix/share/vexa" installed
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
