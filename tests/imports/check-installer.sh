#!/usr/bin/env bash
# The installer (or the uninstaller it writes) suits the oldest Windows the program runs on, as
# planet.exe does: a 32-bit program for a Windows no newer than XP, whose manifest asks to run as
# the user who starts it (never for elevation), importing only functions checked against XP. The
# plugins the installer unpacks and loads at run time are part of what it imports.
#   check-installer.sh EXE LIST [PLUGIN.dll...]
set -euo pipefail
exe=$1 list=$2; shift 2
here=$(cd "$(dirname "$0")" && pwd)
bad=0
problem() { echo "$exe: $*"; bad=1; }

headers=$(i686-w64-mingw32-objdump -f -p "$exe")
grep -q 'file format pei-i386' <<<"$headers" || problem "not a 32-bit x86 program"
for what in OSystem Subsystem; do
  major=$(sed -n "s/^Major${what}Version[[:space:]]*//p" <<<"$headers")
  minor=$(sed -n "s/^Minor${what}Version[[:space:]]*//p" <<<"$headers")
  [ -n "$major" ] && [ $((major * 100 + minor)) -le 501 ] || problem "needs Windows $major.$minor ($what version), newer than XP"
done

# The manifest is the RT_MANIFEST resource, stored as plain XML in the resource section.
rsrc=$(mktemp)
trap 'rm -f "$rsrc" "$rsrc".*' EXIT
i686-w64-mingw32-objcopy -O binary --only-section=.rsrc "$exe" "$rsrc"
manifest=$(tr -d '\r\n' <"$rsrc" | grep -a -o '<assembly[^>]*>.*</assembly>' || true)
if [ -z "$manifest" ]; then
  problem "has no manifest: Windows would guess from the name that it needs elevation"
else
  levels=$(grep -o 'requestedExecutionLevel[^>]*' <<<"$manifest" || true)
  [ "$(grep -c . <<<"$levels")" = 1 ] || problem "manifest has $(grep -c . <<<"$levels") execution levels: $levels"
  grep -q 'level="asInvoker"' <<<"$levels" || problem "manifest asks for elevation: $levels"
  grep -q 'uiAccess="true"' <<<"$levels" && problem "manifest asks for UI access: $levels"
fi

# Imports: every file's functions together, against the checked list.
all=()
for f in "$exe" "$@"; do
  n=$rsrc.${#all[@]}
  bash "$here/check-imports.sh" "$f" "$n" --write
  all+=("$n")
done
current=$(cat "${all[@]}" | grep -v '^$' | sort -u)
added=$(comm -13 <(grep -v '^#' "$list" | sort -u) <(echo "$current"))
removed=$(comm -23 <(grep -v '^#' "$list" | sort -u) <(echo "$current"))
[ -n "$removed" ] && printf 'no longer imported (remove from %s):\n%s\n' "$list" "$removed"
[ -n "$added" ] && problem "$(printf 'new imports, not yet checked against Windows XP:\n%s' "$added")"
[ "$bad" = 0 ] || exit 1
echo "$(basename "$exe"): 32-bit, for Windows 5.1 or older, runs as the invoker, $(echo "$current" | wc -l) imports all checked"
