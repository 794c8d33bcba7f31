#!/usr/bin/env bash
# Installs what is missing, checks the format of the sources, builds everything and runs every test headless: the
# release build, then the whole suite again under the address and undefined-behaviour sanitizers (the asan preset,
# in build/asan).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/format.sh --check
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

bash scripts/build.sh release
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600

bash scripts/build.sh asan
# The one leak inside a system library (the GL driver) is suppressed; scripts/lsan.supp says why.
export LSAN_OPTIONS="suppressions='$PWD/scripts/lsan.supp'${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
ctest --test-dir build/asan --output-on-failure --no-tests=error -j "$(nproc)" --timeout 600
