#!/usr/bin/env bash
# Builds everything in the test configuration and runs every test (no display, sound card or network needed);
# then the debug build (AddressSanitizer + UndefinedBehaviorSanitizer, leaks included) runs the suite again
# without the browser tests, and each libFuzzer target runs a few seconds. Any failure, sanitizer report or
# fuzz finding fails the command. FUZZ_SECONDS (default 5) sets each target's time.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh --web
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

echo "test: the test build"
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j"$jobs"

echo "test: the debug build under the sanitizers"
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug -j"$jobs"

echo "test: the fuzz targets"
tools/fuzz.sh "${FUZZ_SECONDS:-5}"
