#!/usr/bin/env bash
# Every include of one program folder by another goes down the layers of layers.txt: a file that
# includes a folder of its own layer or of a higher one fails the check, named with its line.
#   check-layers.sh [root]     (root: the tree holding src/, by default this one)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:-$(cd "$here/../.." && pwd)}
table=$here/layers.txt
[ -d "$root/src" ] || { echo "no src/ under $root: nothing to check" >&2; exit 1; }
# Every folder must have a layer, so a new one is placed on purpose rather than let through.
status=0
for dir in "$root"/src/*/; do
  name=$(basename "$dir")
  if ! grep -qE "^$name[[:space:]]" "$table"; then
    echo "src/$name/ has no layer in tests/layers/layers.txt"
    status=1
  fi
done
# file:line:#include "folder/..." for every quoted include under src/.
includes=$(cd "$root" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src || true)
if [ -z "$includes" ]; then
  echo "no include read under $root/src: cannot check it" >&2
  exit 1
fi
awk -v status="$status" '
  NR == FNR { if ($0 !~ /^#/ && NF >= 2) layer[$1] = $2 ""; next }
  {
    # src/FROM/file.cpp:LINE:#include "TO/header.h"
    split($0, part, ":"); file = part[1]; line = part[2]
    split(file, path, "/"); from = path[2]
    if (!match($0, /"[^"]*"/)) next
    target = substr($0, RSTART + 1, RLENGTH - 2)
    if (target !~ /\//) {
      printf "%s:%s: includes \"%s\", which names no folder\n", file, line, target; status = 1; next
    }
    split(target, t, "/"); to = t[1]
    if (to == from) { same++; next }
    if (to == ".." || !(to in layer)) {
      printf "%s:%s: includes \"%s\", outside the folders of layers.txt\n", file, line, target; status = 1; next
    }
    across++
    if (!(layer[to] < layer[from])) {
      how = layer[to] == layer[from] ? "beside it" : "above it"
      printf "%s:%s: includes \"%s\": %s (layer %s) may include only lower layers, %s (layer %s) is %s\n",
             file, line, target, from, layer[from], to, layer[to], how
      status = 1
    }
  }
  END {
    if (status == 0) printf "layers: %d includes across folders, every one going down\n", across
    exit status
  }' "$table" <(echo "$includes")
