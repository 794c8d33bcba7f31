#!/usr/bin/env bash
# Installs, with one apt-get call, every Debian package the build and the tests need that is not there yet.
set -euo pipefail
PACKAGES=(
  cmake ninja-build ccache pkg-config g++ libgtest-dev libgmock-dev libbenchmark-dev libbullet-dev libsdl2-dev
  libepoxy-dev libegl-dev libgl-dev libgl1-mesa-dri libegl-mesa0 libstb-dev
  libimgui-dev fonts-dejavu-core fonts-comfortaa nlohmann-json3-dev libsqlite3-dev libssl-dev libcurl4-openssl-dev
  libcpp-httplib-dev libcli11-dev librsvg2-bin
  appstream desktop-file-utils dpkg-dev file clang-format lintian man-db
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
