#!/usr/bin/env bash
# Formats the C++ sources with the repo's .clang-format: scripts/format.sh [--check]
# --check changes nothing and fails, naming the files, when one is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--check" ]; then
  bad=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 64 clang-format --dry-run 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ -n "$bad" ]; then
    printf 'Not formatted (scripts/format.sh formats them):\n%s\n' "$bad" >&2
    exit 1
  fi
  exit 0
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 64 clang-format -i
