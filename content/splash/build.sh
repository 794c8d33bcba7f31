#!/usr/bin/env bash
# Renders the splash picture from its SVG into the game's resources (needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
mkdir -p "$root/assets/Splash"
rsvg-convert --width 1600 --height 900 --format png --output "$root/assets/Splash/Splash.png" "$here/splash.svg"
