#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to vexa (see vexa --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh release vexa
exec build/release/app/vexa "$@"
