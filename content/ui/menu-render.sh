#!/usr/bin/env bash
# Renders the menu screens' vector sources (content/ui/menu-*.svg) to the sprites the game ships under
# assets/UI/Sprites (same names). Needs rsvg-convert (librsvg2-bin). The wheel of fortune, timed chest and
# pick-a-game sources (menu-wof-*, menu-chest-*, menu-sack, menu-card-*) are written by menu-art.py: run it first
# after changing their shapes.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../assets/UI/Sprites"
mkdir -p "$out"
for f in "$here"/menu-*.svg; do
  rsvg-convert "$f" -o "$out/$(basename "$f" .svg).png"
done
