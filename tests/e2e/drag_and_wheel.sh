#!/usr/bin/env bash
# Dragging moves the widget and remembers the place at mouse-up; Ctrl+wheel resizes it and keeps the
# size once the wheel rests; a locked widget does not move and writes nothing.
source "$(dirname "$0")/lib.sh"

fresh_settings "maximiseFormX= 100" "maximiseFormY= 100" "firstTimeRun=false"
start_planet
read -r x0 y0 _ _ < <(geometry)
read -r cx cy < <(center_of_planet)
drag "$cx" "$cy" 300 200
# The mouse-up writes the two keys one after the other: both are read from one reading of the file.
wait_until 5 ini_values_are maximiseFormX=400 maximiseFormY=300 ||
  fail "after dragging by 300,200 maximiseFormX is '$(ini maximiseFormX)', maximiseFormY '$(ini maximiseFormY)'"
read -r x1 y1 _ _ < <(geometry)
near $((x1 - x0)) 300 1 && near $((y1 - y0)) 200 1 || fail "window moved by $((x1 - x0)),$((y1 - y0))"

# Under Wine the wheel goes to the active window, as on Windows before 10.
read -r cx cy < <(center_of_planet)
click_and_activate "$cx" "$cy"
read -r _ _ w0 _ < <(geometry)
xdotool keydown ctrl click 5 keyup ctrl
wait_until 3 bash -c "[ \"\$(xdotool getwindowgeometry \$(xdotool search --onlyvisible --name '^planet Widget$' | head -1) | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')\" != $w0 ]" ||
  fail "Ctrl+wheel did not resize"
read -r _ _ w1 _ < <(geometry)
note "Ctrl+wheel towards the user: $w0 -> $w1"
near "$w1" 154 1 || fail "one wheel line should grow 143 to 154, got $w1"
xdotool keydown ctrl keydown shift click 5 keyup shift keyup ctrl
# The same wheel without Shift must still act: the one above was ignored, not lost. Once the menu
# shows that both were handled, the width has grown by one line, not two.
width() { local g; g=($(geometry)) && echo "${g[2]}"; }
wheel_grows() {
  local before=$1
  xdotool keydown ctrl click 5 keyup ctrl
  wait_until 3 bash -c "[ \"\$(xdotool getwindowgeometry \$(xdotool search --onlyvisible --name '^planet Widget$' | head -1) | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')\" -gt $before ]"
}
wheel_grows "$w1" || fail "Ctrl+wheel after the Ctrl+Shift one did not resize"
input_handled
w3=$(width)
[ $((w3 - w1)) -lt $(((w1 - w0) * 3 / 2)) ] ||
  fail "Ctrl+Shift+wheel resized too: $w1 -> $w3 after it and one Ctrl+wheel (one line is $((w1 - w0)))"
# Two lines of 2 percent each from 25: the size is written once the wheel has rested.
wait_until 5 ini_values_are gaugeSize=29 || fail "after the wheel rested gaugeSize is '$(ini gaugeSize)', not 29"
stop_planet

# Locked: the drag neither moves the widget nor writes anything. "100.0" is a place the program would
# never write itself, and the whole file is compared.
fresh_settings "maximiseFormX=100.0" "maximiseFormY=100.0" "preventDragging=1" "firstTimeRun=false"
start_planet
read -r x0 y0 w0 _ < <(geometry)
# Start-up ends after the first frame with the hidden preferences window, whose load writes its shade.
wait_until 10 ini_has skinTheme || fail "start-up did not finish: no skinTheme written"
cp "$E2E_INI" "$E2E_INI.before"
read -r cx cy < <(center_of_planet)
drag "$cx" "$cy" 200 150
# The drag reached the widget (it is active), and everything in it was handled (the menu opens after it).
wait_until 5 planet_active || fail "the drag did not reach the widget"
input_handled
read -r x1 y1 _ _ < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "a locked widget moved to $x1,$y1"
cmp -s "$E2E_INI.before" "$E2E_INI" || fail "a locked widget changed settings.ini: $(diff "$E2E_INI.before" "$E2E_INI" | tr -d '\r')"
# The wheel still acts on a locked widget.
click_and_activate "$cx" "$cy"
wheel_grows "$w0" || fail "Ctrl+wheel did not resize the locked widget"
note "ok"
