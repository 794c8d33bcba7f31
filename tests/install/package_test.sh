#!/usr/bin/env bash
# The Debian package made by `cpack -G DEB`: it holds the program, its resources and the desktop files under
# /usr, depends on the libraries the program links and on the GL driver it loads at run time, and, unpacked into a
# temporary folder (never installed into this system), runs headless to the menu on its own resources.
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
for file in ./usr/bin/vexa ./usr/share/vexa/Settings/CryptoSettings.json "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" "./usr/share/icons/hicolor/256x256/apps/$app_id.png" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"; do
    grep -qxF "$file" "$work/contents.txt" || fail "the package lacks $file"
done
if grep -vE '^\./usr(/|$)' "$work/contents.txt" | grep -q .; then
    fail "the package puts files outside /usr: $(grep -vE '^\./usr(/|$)' "$work/contents.txt" | head -n 3)"
fi

depends="$(dpkg-deb -f "$deb" Depends)"
echo "depends: $depends"
for package in libsdl2 libcurl libssl libsqlite3 libepoxy libegl1 libgl1 libgl1-mesa-dri; do
    grep -qE "(^|, )$package[^,]*" <<<"$depends" || fail "the package does not depend on $package"
done

dpkg-deb -x "$deb" "$work/root"
run_to_menu "$work/root/usr/bin/vexa" "$work/root/usr/share/vexa" unpacked
