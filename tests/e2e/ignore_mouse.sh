#!/usr/bin/env bash
# ignoreMouse "1": dragging does nothing, yet the right-click menu still opens and the mouse-up still
# stores the (unchanged) place. "100.0" is a place the program would never write itself.
source "$(dirname "$0")/lib.sh"

fresh_settings "maximiseFormX=100.0" "maximiseFormY=100.0" "ignoreMouse=1" "firstTimeRun=false"
start_planet
read -r x0 y0 _ _ < <(geometry)
read -r cx cy < <(center_of_planet)
drag "$cx" "$cy" 250 120
sleep 0.5
read -r x1 y1 _ _ < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "the widget moved to $x1,$y1 although it ignores the mouse"
wait_until 5 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^maximiseFormX=//p' | tr -d ' ')\" = 100 ]" ||
  fail "the mouse-up did not store the place: maximiseFormX is '$(ini maximiseFormX)'"
[ "$(ini maximiseFormY | tr -d ' ')" = 100 ] || fail "maximiseFormY is '$(ini maximiseFormY)'"

xdotool mousemove "$cx" "$cy" click 3
wait_until 5 menu_open || fail "the right-click menu did not open"
xdotool key Escape
menu_closed() { ! menu_open; }
wait_until 5 menu_closed || fail "the menu did not close"
planet_running || fail "the program ended"
note "ok"
