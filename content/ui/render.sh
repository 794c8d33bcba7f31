#!/usr/bin/env bash
# Renders the interface's vector sources (content/ui/svg/*.svg) to the PNG sprites the game ships
# (assets/UI/Sprites), and writes the nine-slice borders of the stretching ones beside them. Needs rsvg-convert
# (Debian's librsvg2-bin, listed in scripts/deps.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../../assets/UI/Sprites"
mkdir -p "$out"
for f in "$here"/svg/*.svg; do
  name="$(basename "$f" .svg)"
  rsvg-convert "$f" -o "$out/$name.png"
done
while read -r name border; do
  printf '{"border":{"x":%s,"y":%s,"z":%s,"w":%s},"pixelsPerUnit":100}\n' "$border" "$border" "$border" "$border" \
    > "$out/$name.sprite.json"
done < "$here/svg/borders.txt"
