#!/usr/bin/env bash
# Two hundred reloads, then a hundred openings and closings of the preferences window (RELOADS and
# OPENINGS change the counts), leave the process as they found it: the same X windows, and private
# and resident memory within the journeys' one memory tolerance. Prints the figures every 50
# repetitions. The measuring is one function that takes the action to repeat.
source "$(dirname "$0")/rlib.sh"
WARM=10   # repetitions before the reading all others are compared with: caches and the heap settle
RELOADS=${RELOADS:-200} OPENINGS=${OPENINGS:-100}   # a longer run: RELOADS=1000 OPENINGS=300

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

# repeat_and_measure NAME COUNT ACTION SETTLED: runs ACTION COUNT times, measuring after the warm-up,
# every 50th and the last, each time once SETTLED holds; fails when windows change or memory grows
# beyond the tolerance. A reload settles when its start-up is over: the hidden preferences window comes
# just after the first frame, and a count taken before it lacks its windows.
repeat_and_measure() {
  local name=$1 count=$2 action=$3 settled=$4 i
  local -a at=() xwin=() anon=() rss=()
  measure() {
    wait_until_wine 30 "$settled" || fail "$name: the program did not settle after $1"
    at+=("$1") xwin+=("$(x_windows)") anon+=("$(proc_kb RssAnon)") rss+=("$(proc_kb VmRSS)")
  }
  for i in $(seq 1 "$count"); do
    "$action" "$i"
    if [ "$i" -eq "$WARM" ] || [ $((i % 50)) -eq 0 ] || [ "$i" -eq "$count" ]; then measure "$i"; fi
  done
  local last=$((${#at[@]} - 1)) allowed
  allowed=$E2E_GROWTH_ALLOWED_KB
  figure '%-28s' "$name: after"; figure ' %9s' "${at[@]}"; figure '\n'
  figure '%-28s' "X windows of the program"; figure ' %9s' "${xwin[@]}"; figure '\n'
  figure '%-28s' "private memory KB (Linux)"; figure ' %9s' "${anon[@]}"; figure '\n'
  figure '%-28s' "resident memory KB (Linux)"; figure ' %9s' "${rss[@]}"; figure '\n'
  figure 'tolerance: windows equal, memory +%s KB after %s more\n' "$allowed" "$((count - WARM))"
  [ -n "${anon[0]}" ] && [ -n "${anon[$last]}" ] || fail "$name: the Linux process's memory could not be read"
  [ "${xwin[$last]}" = "${xwin[0]}" ] || fail "$name: the program's windows went from ${xwin[0]} to ${xwin[$last]}"
  [ $((anon[last] - anon[0])) -le "$allowed" ] || fail "$name: private memory grew by $((anon[last] - anon[0])) KB"
  [ $((rss[last] - rss[0])) -le "$allowed" ] || fail "$name: resident memory grew by $((rss[last] - rss[0])) KB"
  planet_running || fail "$name: the program ended"
}

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
repeat_and_measure "reloads" "$RELOADS" reload_action started_up
repeat_and_measure "preferences opened and closed" "$OPENINGS" prefs_action planet_answers
note "ok"
