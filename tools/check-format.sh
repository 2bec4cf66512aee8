#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what the repo's .clang-format makes of it; lists those files.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$format" ]; then
  echo "check-format: clang-format not found (tools/bootstrap.sh installs it)" >&2
  exit 1
fi
bad=0
while IFS= read -r f; do
  if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "check-format: $f is not formatted (cmake --build --preset test --target format)"
    bad=1
  fi
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find engine kit core data play ui services app tools tests bench -name '*.cpp' -o -name '*.h')
exit $bad
