#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to vexa (see vexa --help); with a
# developer option (--scene, --editor, --developer) they go to the developer build vexa-dev instead, which has them.
set -euo pipefail
cd "$(dirname "$0")/.."
program=vexa
for arg in "$@"; do
    case "$arg" in
    --scene | --scene=* | --editor | --editor=* | --developer) program=vexa-dev ;;
    esac
done
bash scripts/deps.sh
bash scripts/build.sh release "$program"
exec "build/release/app/$program" "$@"
