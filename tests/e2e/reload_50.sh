#!/usr/bin/env bash
# Fifty reloads leave the process as they found it: the same GDI and USER objects and handles, and
# no growth of private memory beyond noise. Prints the figures. Wine answers the object, handle and
# private-memory queries of another process with 0, so there the Linux side of the process is read:
# its private (anonymous) memory and resident size.
source "$(dirname "$0")/lib.sh"
PROBE="$E2E_DIST/../tools/probe.exe"

figures() { wine "$PROBE" planet.exe 2>/dev/null | tr -d '\r'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$E2E_PID/status"; }
anon_kb() { awk '/^RssAnon/ { print $2 }' "/proc/$E2E_PID/status"; }
# Every window the program creates, hidden ones too, is an X window of its class.
x_windows() { xdotool search --class 'planet.exe' 2>/dev/null | wc -l; }
shown() { [ "$1" = 0 ] && echo "n/a" || echo "$1"; }
reload_once() {
  local before; before=$(planet_window)
  # Under Wine a rebuilt window is active but has no X keyboard focus until it is clicked.
  xdotool mousemove "$cx" "$cy" click 1
  sleep 0.3
  xdotool key F5
  wait_until 10 bash -c "w=\$(xdotool search --onlyvisible --name '^planet Widget\$' 2>/dev/null | head -1); [ -n \"\$w\" ] && [ \"\$w\" != '$before' ]" ||
    fail "reload $1 did not rebuild the window"
  sleep 0.3
}

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
reload_once 1
sleep 1
read -r gdi1 user1 handles1 private1 < <(figures)
rss1=$(rss_kb) anon1=$(anon_kb) xwin1=$(x_windows)
for i in $(seq 2 50); do reload_once "$i"; done
sleep 1
read -r gdi50 user50 handles50 private50 < <(figures)
rss50=$(rss_kb) anon50=$(anon_kb) xwin50=$(x_windows)
printf '%-22s %12s %12s\n' "after reload" 1 50
printf '%-26s %12s %12s\n' "GDI objects" "$(shown "$gdi1")" "$(shown "$gdi50")" \
  "USER objects" "$(shown "$user1")" "$(shown "$user50")" "handles" "$(shown "$handles1")" "$(shown "$handles50")" \
  "private memory KB" "$(shown "$private1")" "$(shown "$private50")" \
  "X windows of the program" "$xwin1" "$xwin50" \
  "private memory KB (Linux)" "$anon1" "$anon50" "resident memory KB (Linux)" "$rss1" "$rss50"
[ "$xwin50" = "$xwin1" ] || fail "the program's windows went from $xwin1 to $xwin50"
[ "$gdi50" = "$gdi1" ] && [ "$user50" = "$user1" ] || fail "GDI or USER objects changed over 49 reloads"
[ "$handles50" -le $((handles1 + 2)) ] || fail "handles grew from $handles1 to $handles50"
[ $((private50 - private1)) -le 2048 ] || fail "private memory grew by $((private50 - private1)) KB over 49 reloads"
[ $((anon50 - anon1)) -le 2048 ] || fail "private memory (Linux) grew by $((anon50 - anon1)) KB over 49 reloads"
planet_running || fail "the program ended"
note "ok"
