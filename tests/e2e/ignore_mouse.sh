#!/usr/bin/env bash
# ignoreMouse "1": dragging does nothing, yet the right-click menu still opens and the mouse-up still
# stores the (unchanged) place. "100.0" is a place the program would never write itself.
source "$(dirname "$0")/lib.sh"

fresh_settings "maximiseFormX=100.0" "maximiseFormY=100.0" "ignoreMouse=1" "firstTimeRun=false"
start_planet
read -r x0 y0 _ _ < <(geometry)
read -r cx cy < <(center_of_planet)
drag "$cx" "$cy" 250 120
# The right-click menu still opens, and once it has, every move of the drag was handled.
input_handled
read -r x1 y1 _ _ < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "the widget moved to $x1,$y1 although it ignores the mouse"
# The mouse-up writes the two keys one after the other: both are read from one reading of the file.
wait_until 5 ini_values_are maximiseFormX=100 maximiseFormY=100 ||
  fail "the mouse-up did not store the place: maximiseFormX '$(ini maximiseFormX)', maximiseFormY '$(ini maximiseFormY)'"
planet_running || fail "the program ended"
note "ok"
