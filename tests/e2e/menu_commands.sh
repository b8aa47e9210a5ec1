#!/usr/bin/env bash
# The right-click menu: Lock stops dragging; Hide makes the planet transparent until its time is up
# (or until an outside "unhide" request); Close Widget saves the position and ends the program.
# Items are picked from the bottom: 1 Close Widget, 2 Hide, 3 Lock, 4 functions on, 5 functions off.
source "$(dirname "$0")/lib.sh"

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "hidingTime=0" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
read -r x0 y0 _ _ < <(geometry)
menu_from_bottom "$cx" "$cy" 3
wait_until 5 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^preventDragging=//p')\" = 1 ]" || fail "Lock did not write preventDragging"
drag "$cx" "$cy" 150 100
# The menu opens after the drag only once the program has handled every move of it (it is opened
# where the widget is now, so a widget that did move still shows the failure below).
read -r mx my < <(center_of_planet)
menu_from_bottom "$mx" "$my" 5
read -r x1 y1 _ _ < <(geometry)
[ "$x1 $y1" = "$x0 $y0" ] || fail "the locked widget moved to $x1,$y1"
wait_until 5 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^gaugeFunctions=//p')\" = 0 ]" || fail "Switch off did not write gaugeFunctions"

# Hide for "1 minute": twelve ticks of the 5-second reveal timer.
planet_shown || fail "the planet is not drawn before hiding"
menu_from_bottom "$cx" "$cy" 2
hidden_at=$SECONDS
wait_until 5 planet_invisible || fail "Hide did not make the planet transparent"
[ "$(ini widgetHidden)" = 1 ] || fail "widgetHidden is '$(ini widgetHidden)' after Hide"
wait_until 75 planet_shown || fail "the planet did not come back after its hiding time"
note "revealed $((SECONDS - hidden_at)) s after the hide"
[ $((SECONDS - hidden_at)) -ge 55 ] || fail "revealed too early"
wait_until 5 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^widgetHidden=//p')\" = 0 ]" || fail "widgetHidden not back to 0"

# An outside request shows a hidden widget within 6 s and is removed; the capitalised word is none.
menu_from_bottom "$cx" "$cy" 2
wait_until 5 planet_invisible || fail "second hide failed"
ini_set unhide "TRUE"
sleep 7
planet_invisible || fail "TRUE counted as a request"
[ "$(ini unhide)" = "TRUE" ] || fail "TRUE was removed"
ini_set unhide "true"
wait_until 8 planet_shown || fail "the outside request did not show the widget"
wait_until 3 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "the request stayed in the file"

# Close Widget: the position is written even though the widget did not move, and the process ends.
ini_set maximiseFormX "1"
menu_from_bottom "$cx" "$cy" 1
wait_until 15 bash -c "! kill -0 $E2E_PID 2>/dev/null" || fail "Close Widget did not end the process"
[ "$(ini maximiseFormX | tr -d ' ')" = 300 ] || fail "Close Widget wrote maximiseFormX '$(ini maximiseFormX)'"
note "ok"
