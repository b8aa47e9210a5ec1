#!/usr/bin/env bash
# Two hundred reloads, then a hundred openings and closings of the preferences window, leave the
# process as they found them: the same windows, and private memory and resident size flat within a
# stated tolerance. Prints the figures every 50 repetitions. The measuring is one function that takes
# the action to repeat.
# Wine answers the object, handle and private-memory queries of another process with 0 ("n/a" below);
# the Linux side of the process (anonymous resident memory, resident size) and its X windows are read.
source "$(dirname "$0")/rlib.sh"
PROBE="$E2E_DIST/../tools/probe.exe"
GROWTH_KB=${GROWTH_KB:-4096}  # tolerance for private and resident memory after the first ten
RELOADS=${RELOADS:-200}
OPENINGS=${OPENINGS:-100}

probe_figures() { timeout -k 3 30 wine "$PROBE" planet.exe 2>/dev/null | tr -d '\r'; }
x_windows() { xdotool search --class 'planet.exe' 2>/dev/null | wc -l; }
kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$E2E_PID/status"; }
shown() { [ "${1:-0}" = 0 ] && echo "n/a" || echo "$1"; }

reload_action() { reload_by_key "$cx" "$cy" "$1"; }

prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
no_prefs_window() { ! prefs_window >/dev/null; }

# "Widget Preferences" from the menu, then Escape: the window is built, shown, closed and freed.
prefs_action() {
  menu_from_top "$cx" "$cy" 2
  wait_until 10 prefs_window >/dev/null || fail "opening $1: the menu did not open the preferences"
  xdotool windowactivate --sync "$(prefs_window)" key Escape 2>/dev/null
  wait_until 10 no_prefs_window || fail "closing $1: Escape did not close the preferences"
}

# repeat_and_measure NAME COUNT ACTION: runs ACTION COUNT times, measuring after the first, the tenth,
# every 50th and the last; fails when windows change or memory grows beyond the tolerance. Memory is
# compared with the tenth: the first few warm caches that stay.
repeat_and_measure() {
  local name=$1 count=$2 action=$3 i
  local -a at=() xwin=() anon=() rss=() gdi=() user=() handles=()
  measure() {
    sleep 1
    local g u h p
    read -r g u h p < <(probe_figures)
    at+=("$1") xwin+=("$(x_windows)") anon+=("$(kb RssAnon)") rss+=("$(kb VmRSS)")
    gdi+=("$(shown "$g")") user+=("$(shown "$u")") handles+=("$(shown "$h")")
  }
  for i in $(seq 1 "$count"); do
    "$action" "$i"
    if [ "$i" -eq 1 ] || [ "$i" -eq 10 ] || [ $((i % 50)) -eq 0 ] || [ "$i" -eq "$count" ]; then measure "$i"; fi
  done
  figure '%-28s' "$name: after"; figure ' %9s' "${at[@]}"; figure '\n'
  figure '%-28s' "X windows of the program"; figure ' %9s' "${xwin[@]}"; figure '\n'
  figure '%-28s' "GDI objects"; figure ' %9s' "${gdi[@]}"; figure '\n'
  figure '%-28s' "USER objects"; figure ' %9s' "${user[@]}"; figure '\n'
  figure '%-28s' "handles"; figure ' %9s' "${handles[@]}"; figure '\n'
  figure '%-28s' "private memory KB (Linux)"; figure ' %9s' "${anon[@]}"; figure '\n'
  figure '%-28s' "resident memory KB (Linux)"; figure ' %9s' "${rss[@]}"; figure '\n'
  figure 'tolerance: windows equal, objects and handles equal where measured, memory +%s KB after the tenth\n' "$GROWTH_KB"
  local last=$((${#at[@]} - 1)) warm=0
  [ "$count" -ge 10 ] && warm=1
  [ "${xwin[$last]}" = "${xwin[0]}" ] || fail "$name: the program's windows went from ${xwin[0]} to ${xwin[$last]}"
  [ "${gdi[$last]}" = "${gdi[0]}" ] && [ "${user[$last]}" = "${user[0]}" ] || fail "$name: GDI or USER objects changed"
  [ "${handles[0]}" = n/a ] || [ "${handles[$last]}" -le $((handles[0] + 2)) ] || fail "$name: handles grew"
  [ $((anon[last] - anon[warm])) -le $GROWTH_KB ] || fail "$name: private memory grew by $((anon[last] - anon[warm])) KB"
  [ $((rss[last] - rss[warm])) -le $GROWTH_KB ] || fail "$name: resident memory grew by $((rss[last] - rss[warm])) KB"
  planet_running || fail "$name: the program ended"
}

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
repeat_and_measure "reloads" "$RELOADS" reload_action
repeat_and_measure "preferences opened and closed" "$OPENINGS" prefs_action
note "ok"
