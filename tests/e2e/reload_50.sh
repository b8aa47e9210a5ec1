#!/usr/bin/env bash
# Many reloads leave the process as they found it: the same GDI and USER objects and handles, and no
# growth of private memory beyond a small allowance per reload. Prints the figures. Wine answers the
# object, handle and private-memory queries of another process with 0: those figures are "not
# measured" there and compared only where they are real. The Linux side of the process is always
# read: its private (anonymous) memory and resident size, and the X windows of the program.
source "$(dirname "$0")/lib.sh"
PROBE="$E2E_DIST/../tools/probe.exe"
WARM=10       # reloads before the first reading: caches and the heap settle
MEASURED=60   # reloads between the two readings
PER_RELOAD_KB=8

figures() { wine "$PROBE" planet.exe 2>/dev/null | tr -d '\r'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$E2E_PID/status"; }
anon_kb() { awk '/^RssAnon/ { print $2 }' "/proc/$E2E_PID/status"; }
# Every window the program creates, hidden ones too, is an X window of its class.
x_windows() { xdotool search --class 'planet.exe' 2>/dev/null | wc -l; }
shown() { [ "${1:-0}" = 0 ] && echo "not measured" || echo "$1"; }
reload_once() { reload_by_key "$cx" "$cy" "$1"; }

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
for i in $(seq 1 "$WARM"); do reload_once "$i"; done
sleep 1
read -r gdi1 user1 handles1 private1 < <(figures)
rss1=$(rss_kb) anon1=$(anon_kb) xwin1=$(x_windows)
for i in $(seq $((WARM + 1)) $((WARM + MEASURED))); do reload_once "$i"; done
sleep 1
read -r gdi2 user2 handles2 private2 < <(figures)
rss2=$(rss_kb) anon2=$(anon_kb) xwin2=$(x_windows)
printf '%-28s %14s %14s\n' "after reload" "$WARM" "$((WARM + MEASURED))"
printf '%-28s %14s %14s\n' "GDI objects" "$(shown "$gdi1")" "$(shown "$gdi2")" \
  "USER objects" "$(shown "$user1")" "$(shown "$user2")" "handles" "$(shown "$handles1")" "$(shown "$handles2")" \
  "private memory KB" "$(shown "$private1")" "$(shown "$private2")" \
  "X windows of the program" "$xwin1" "$xwin2" \
  "private memory KB (Linux)" "$anon1" "$anon2" "resident memory KB (Linux)" "$rss1" "$rss2"
note "private memory (Linux) per reload: $(( (anon2 - anon1) / MEASURED )) KB (allowed $PER_RELOAD_KB KB)"

[ "$xwin2" = "$xwin1" ] || fail "the program's windows went from $xwin1 to $xwin2"
if [ "${gdi1:-0}" != 0 ]; then
  [ "$gdi2" = "$gdi1" ] && [ "$user2" = "$user1" ] || fail "GDI or USER objects changed over $MEASURED reloads"
fi
if [ "${handles1:-0}" != 0 ]; then
  [ "$handles2" -le $((handles1 + 2)) ] || fail "handles grew from $handles1 to $handles2"
fi
if [ "${private1:-0}" != 0 ]; then
  [ $((private2 - private1)) -le $((MEASURED * PER_RELOAD_KB)) ] ||
    fail "private memory grew by $((private2 - private1)) KB over $MEASURED reloads"
fi
[ -n "$anon1" ] && [ -n "$anon2" ] || fail "the Linux process's memory could not be read"
[ $((anon2 - anon1)) -le $((MEASURED * PER_RELOAD_KB)) ] ||
  fail "private memory (Linux) grew by $((anon2 - anon1)) KB over $MEASURED reloads"
planet_running || fail "the program ended"
note "ok"
