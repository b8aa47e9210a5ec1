#!/usr/bin/env bash
# F5 and "Reload Widget (F5)" rebuild the widget in the same process from the settings file.
source "$(dirname "$0")/lib.sh"

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
click_and_activate "$cx" "$cy"   # the key goes to the active window
w_before=$(planet_window)
ini_set gaugeSize 50
xdotool key F5
wait_until 10 bash -c "[ \"\$(xdotool search --onlyvisible --name '^planet Widget\$' | head -1)\" != '$w_before' ]" ||
  fail "F5 did not rebuild the widget window"
wait_until 5 bash -c "xdotool getwindowgeometry \$(xdotool search --onlyvisible --name '^planet Widget\$' | head -1) | grep -q 'Geometry: 285x285'" ||
  fail "the reload did not re-read gaugeSize: $(geometry)"
planet_running || fail "F5 ended the process"

ini_set gaugeSize 25
read -r cx cy < <(center_of_planet)
menu_from_bottom "$cx" "$cy" 6
wait_until 10 bash -c "xdotool getwindowgeometry \$(xdotool search --onlyvisible --name '^planet Widget\$' | head -1) | grep -q 'Geometry: 143x143'" ||
  fail "Reload Widget (F5) from the menu did not rebuild: $(geometry)"
planet_running || fail "the menu reload ended the process"
note "ok"
