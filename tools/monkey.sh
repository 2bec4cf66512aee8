#!/usr/bin/env bash
# A long seeded random-input run over the whole game in the debug build (AddressSanitizer +
# UndefinedBehaviorSanitizer): N events (default 20000) from the start, with the allowed error lines of
# tests/e2e/monkey.script. Usage: tools/monkey.sh [N] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-20000}
seed=${2:-$RANDOM}
cmake --preset debug >/dev/null
cmake --build --preset debug >/dev/null
out=$(mktemp -d)
script=$out/monkey.script
{
  echo "seed $seed"
  echo "data-dir fresh"
  echo "clock 2026-12-23T08:00:00"
  grep '^allow-error ' tests/e2e/monkey.script
  echo "monkey $events"
} >"$script"
echo "monkey: $events events, seed $seed (the script is $script)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
rc=0
build/debug/app/hexfit --headless --script "$script" --out "$out" >"$out/run.log" 2>&1 || rc=$?
grep -E "Monkey: |monkey: " "$out/run.log" || true
if ((rc != 0)); then
  echo "monkey: FAILED (exit $rc), seed $seed; the log is $out/run.log"
  grep -m5 -E "ERROR: AddressSanitizer|runtime error|Script failed" "$out/run.log" || true
  exit 1
fi
echo "monkey: passed"
