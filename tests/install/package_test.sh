#!/usr/bin/env bash
# The Debian package made by `cpack -G DEB`: lintian finds no error and no warning in it; it holds the program (in
# /usr/games, as its section wants), its resources, the desktop files and the documents under /usr, links its fonts
# to the files of the font packages it depends on, depends on the libraries the program links and on the GL driver
# it loads at run time, and, unpacked into a temporary folder (never installed into this system), runs headless to
# the menu on its own resources.
# Usage: package_test.sh <build dir> <source dir> <application id>
set -euo pipefail
. "$(dirname "$0")/run_installed.sh"
start_installed_test "$@"

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
debs=("$work"/package/*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb="${debs[0]}"
echo "package: $(basename "$deb"), $(du -h "$deb" | cut -f1)"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents.txt"
for file in ./usr/games/vexa ./usr/share/vexa/Settings/CryptoSettings.json "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" ./usr/share/doc/vexa/copyright \
    ./usr/share/doc/vexa/changelog.gz ./usr/share/man/man6/vexa.6.gz; do
    grep -qxF "$file" "$work/contents.txt" || fail "the package lacks $file"
done
if grep -vE '^\./usr(/|$)' "$work/contents.txt" | grep -q .; then
    fail "the package puts files outside /usr: $(grep -vE '^\./usr(/|$)' "$work/contents.txt" | head -n 3)"
fi
if grep -qE '^\./usr/bin(/|$)' "$work/contents.txt"; then
    fail "a game's package keeps its program in /usr/games, not /usr/bin"
fi
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "the package is in section $(dpkg-deb -f "$deb" Section)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for package in libsdl2 libcurl libssl libsqlite3 libepoxy libegl1 libgl1 libgl1-mesa-dri; do
    grep -qE "(^|, )$package[^,]*" <<<"$depends" || fail "the package does not depend on $package"
done


# The fonts: no copy, only links that lead, on a system with the package's dependencies, to files of the font
# packages it depends on.
dpkg-deb -x "$deb" "$work/root"
fonts=0
while IFS= read -r -d '' font; do
    [ -L "$font" ] || fail "the package ships a copy of ${font#"$work/root"}"
    target="$(readlink "$font")"
    [ "${target:0:1}" != / ] || fail "${font#"$work/root"} links to the absolute $target"
    system_file="$(realpath -m "$(dirname "/${font#"$work/root/"}")/$target")"
    owner="$(dpkg -S "$system_file" 2>/dev/null | cut -d: -f1)" || fail "no installed package holds $system_file"
    grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "${font#"$work/root"} leads to $owner, not a dependency"
    fonts=$((fonts + 1))
done < <(find "$work/root" \( -iname '*.ttf' -o -iname '*.otf' \) -print0)
[ "$fonts" -gt 0 ] || fail "the package has no font at all"
echo "fonts: $fonts links into the font packages"

# lintian's verdict (scripts/deps.sh installs it); its informational notes are left out.
command -v lintian >/dev/null || fail "lintian is missing (scripts/deps.sh installs it)"
# The sanitizer build links its programs position-dependent (CMakeLists.txt, VEXA_SANITIZE); its package is a test build's,
# and that one tag is all it adds.
suppress=()
if grep -qx 'VEXA_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt"; then
    suppress=(--suppress-tags hardening-no-pie)
fi
lintian --fail-on error,warning "${suppress[@]}" "$deb" >"$work/lintian.log" 2>/dev/null || {
    cat "$work/lintian.log" >&2
    fail "lintian finds errors or warnings"
}
echo "lintian: no errors, no warnings"

# Unpacked, with the font packages it depends on as this machine has them installed.
ln -s /usr/share/fonts "$work/root/usr/share/fonts"
run_to_menu "$work/root/usr/games/vexa" "$work/root/usr/share/vexa" unpacked
