#!/usr/bin/env bash
# Every Windows function the program imports is listed in planet-imports.txt, each one checked
# against the oldest Windows the program runs on (XP). A new import fails this check until it is
# looked at and added to the list on purpose.
#   check-imports.sh planet.exe planet-imports.txt [--write]
set -euo pipefail
exe=$1 list=$2
current=$(i686-w64-mingw32-objdump -p "$exe" | awk '
  /DLL Name:/ { dll = tolower($3); next }
  /^[ \t]*$/ { next }
  dll != "" && $1 ~ /^[0-9a-f]+$/ && NF >= 3 && $2 ~ /^[0-9]+$/ && $3 !~ /^0+$/ { print dll "!" $3; next }
  /^[^ \t]/ { dll = "" }' | sort -u)
# Reading nothing is a broken check (no program, an objdump that failed, a format the parse no
# longer knows), not a program that imports nothing.
count=$(grep -c . <<<"$current" || true)
if [ "$count" -eq 0 ]; then
  echo "no import read from $exe: cannot check it" >&2
  exit 1
fi
if [ "${3:-}" = "--write" ]; then echo "$current" >"$list"; exit 0; fi
added=$(comm -13 <(grep -v '^#' "$list" | sort -u) <(echo "$current"))
removed=$(comm -23 <(grep -v '^#' "$list" | sort -u) <(echo "$current"))
[ -n "$removed" ] && printf 'no longer imported (remove from the list):\n%s\n' "$removed"
if [ -n "$added" ]; then
  printf 'new imports, not yet checked against Windows XP:\n%s\n' "$added"
  exit 1
fi
echo "imports: $count functions, all in the checked list"
