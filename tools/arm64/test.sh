#!/usr/bin/env bash
# Builds the game for 64-bit ARM with Debian's cross compiler, runs the unit tests and the headless scripts
# under qemu-user, and compares every screenshot and dump with the x86-64 run of the same scripts.
#
#   tools/arm64/test.sh [--no-bootstrap]
#
# The art is baked by the x86-64 build (build/test): the baker draws it, and the ARM build reads the same
# folder. Exit status: 0 when the ARM suite passes, every dump and save file matches byte for byte and every
# screenshot matches or differs by at most 2/255 in any channel (hexfit-imgdiff prints how much).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
bootstrap=1
while (($#)); do
  case $1 in
    --no-bootstrap) bootstrap=0; shift ;;
    *) echo "usage: $0 [--no-bootstrap]" >&2; exit 2 ;;
  esac
done
if ((bootstrap)); then tools/bootstrap.sh --arm64; fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

echo "arm64: x86-64 build (bakes the art, gives the reference outputs)"
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test -j"$jobs" -R '^e2e_' >/dev/null || {
  echo "arm64: the x86-64 scripts fail; fix them first (ctest --preset test -R e2e_)" >&2
  exit 1
}

echo "arm64: cross build"
cmake --preset arm64 >/dev/null
cmake --build --preset arm64
echo "arm64: tests under qemu"
ctest --preset arm64 -j"$jobs"

echo "arm64: outputs against x86-64"
ref=$root/build/test/tests/e2e/out
arm=$root/build/arm64/tests/e2e/out
imgdiff=$root/build/test/tools/imgdiff/hexfit-imgdiff
same=0
close=0
differ=0
while IFS= read -r -d '' f; do
  rel=${f#"$ref"/}
  how=""
  if [[ ! -e $arm/$rel ]]; then
    echo "  missing on arm64: $rel"
    differ=$((differ + 1))
  elif cmp -s "$f" "$arm/$rel"; then
    same=$((same + 1))
  elif [[ $rel == *.png ]] && how=$("$imgdiff" "$f" "$arm/$rel" 2); then
    echo "  within 2/255: $rel ($how)"
    close=$((close + 1))
  else
    echo "  differs: $rel ${how:-}"
    differ=$((differ + 1))
  fi
done < <(find "$ref" -type f \( -name '*.png' -o -name '*.json' -o -name '*.data' \) -print0 | sort -z)
echo "arm64: $same files identical, $close screenshots within 2/255, $differ different"
((differ == 0))
