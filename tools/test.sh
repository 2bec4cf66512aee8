#!/usr/bin/env bash
# Builds everything in the test configuration and runs every test (no display, sound card or network needed).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh --web
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j"$(nproc)"
