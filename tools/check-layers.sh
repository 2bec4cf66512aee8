#!/usr/bin/env bash
# Fails on an #include that the layer table in the README ("## Layout": folder, what, may include) does not
# allow; lists each one with its file and line. A file may always include its own folder. A path belongs to
# the longest folder of the table it starts with; includes that start with no folder of the table (a test's
# own helper header) are not checked.
set -euo pipefail
cd "$(dirname "$0")/.."
readme=${1:-README.md}
if [ ! -f "$readme" ]; then
  echo "check-layers: $readme not found" >&2
  exit 1
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  includes=$(git grep --untracked -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' -- '*.cpp' '*.h' || true)
else
  includes=$(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' --include='*.cpp' --include='*.h' \
    engine kit core data play ui services app tools tests bench || true)
fi
awk -v readme="$readme" '
  # The table: the rows of the first table after "## Layout"; backticked names in the first and third column.
  function names(cell, out,   n, parts, i, k) {
    n = split(cell, parts, "`")
    k = 0
    for (i = 2; i <= n; i += 2) out[++k] = parts[i]
    return k
  }
  # The layer of a path: the longest folder of the table that it starts with ("" for none).
  function layer_of(path,   f, best) {
    best = ""
    for (f in row_of)
      if (index(path, f) == 1 && length(f) > length(best)) best = f
    return best
  }
  BEGIN {
    in_layout = 0; rows = 0
    while ((getline line < readme) > 0) {
      if (line ~ /^## /) { in_layout = (line == "## Layout"); continue }
      if (!in_layout || line !~ /^\|/) { if (rows > 0 && in_layout && line !~ /^\|/) in_layout = 0; continue }
      n = split(line, cell, "|")
      if (n < 5 || cell[2] ~ /^ *-+ *$/ || cell[2] ~ /folder/) continue
      rows++
      k = names(cell[2], folders)
      m = names(cell[4], allowed)
      for (i = 1; i <= k; i++) {
        row_of[folders[i]] = rows
        for (j = 1; j <= m; j++) allow[rows, allowed[j]] = 1
      }
    }
    if (rows == 0) { print "check-layers: no layer table under \"## Layout\" in " readme > "/dev/stderr"; exit 2 }
  }
  {
    # path:line:#include "x/y.h"
    split($0, parts, ":")
    file = parts[1]; lineno = parts[2]
    target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
    from = layer_of(file)
    if (from == "") next
    to = layer_of(target)
    if (to == "" || row_of[to] == row_of[from]) next
    r = row_of[from]
    if ((r, "*") in allow || (r, to) in allow) next
    printf "check-layers: %s:%s includes %s, but %s may not include %s (README, Layout)\n", file, lineno, target, from, to
    bad = 1
  }
  END { exit bad ? 1 : 0 }
' <<<"$includes"
