#!/bin/bash
# The kill soak, long: N runs of the game killed at random moments on one data folder, checking after each
# kill that every file parses, --dump-progress works and no star is lost or paid twice.
#   bash tools/soak.sh [N] [BUILD_DIR]     (default 1000 runs, build/test)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
kills="${1:-1000}"
build="${2:-$root/build/test}"
game="$build/app/hexfit"
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }
data="$(mktemp -d /tmp/hexfit-soak-XXXXXX)"
trap 'rm -rf "$data"' EXIT
cmake -DHEXFIT="$game" -DSCRIPT="$root/tests/e2e/soak/soak_clear.script" -DDATA="$data/folder" \
  -DKILLS="$kills" -P "$root/tests/e2e/soak/KillSoak.cmake"
