#!/usr/bin/env bash
# The standard close paths on the real program. Alt+F4 on the one-page help hides it, and the menu
# item shows it again, centred. Alt+F4 right after a menu closes leaves the widget on screen and the
# next right-click working. The taskbar's "Close window" (the system Close command) saves the
# position and ends the program. Menu items from the top: 5 One-Page Help.
#
# Alt+F4 arrives two ways here. Pressed on the keyboard, openbox takes it and asks the window to
# close, as the title bar's close box does. Posted by a helper to the window that holds the keyboard
# focus, it reaches the program as a key press does on Windows.
source "$(dirname "$0")/lib.sh"
SYSCOMMAND="$E2E_DIST/../tools/syscommand.exe"

help_window() { xdotool search --onlyvisible --name '^Orvelle One-Page Help$' 2>/dev/null | head -1 | grep .; }
no_help_window() { ! help_window >/dev/null; }
no_menu_open() { ! menu_open; }
# Centre "x y" of a window as the screen shows it: the frame the window manager draws around it.
frame_centre() {
  local id; id=$(xwininfo -tree -id "$1" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$id" 2>/dev/null | grep -q '(the root window)' && id=$1
  xwininfo -id "$id" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print int(x + w / 2), int(y + h / 2)}'
}

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
read -r x0 y0 _ _ < <(geometry)

# --- Alt+F4 on the help, both ways; opening it again shows it centred.
for how in "window manager" "key"; do
  menu_from_top "$cx" "$cy" 5
  wait_until 5 help_window >/dev/null || fail "the help did not open"
  help=$(help_window)
  xdotool windowmove --sync "$help" 40 60 2>/dev/null
  if [ "$how" = key ]; then
    to=$(timeout 20 wine "$SYSCOMMAND" altf4 2>/dev/null | tr -d '\r') || fail "no window has the focus"
    [ "$to" = "Orvelle One-Page Help" ] || fail "the focus is in '$to', not in the help"
  else
    xdotool windowactivate --sync "$help" 2>/dev/null
    xdotool key alt+F4
  fi
  wait_until 5 no_help_window || fail "Alt+F4 ($how) did not close the help"
  planet_running || fail "Alt+F4 ($how) on the help ended the program"
  note "Alt+F4 ($how) hid the help"
done
menu_from_top "$cx" "$cy" 5
wait_until 5 help_window >/dev/null || fail "the help did not open again after Alt+F4"
help=$(help_window)
sleep 0.5
read -r hx hy < <(frame_centre "$help")
shot=$(screenshot help-again)
note "help shown again, centred at $hx,$hy ($shot)"
near "$hx" 960 3 && near "$hy" 540 3 || fail "the help shown again is not centred ($hx,$hy)"
xdotool mousemove 960 540 click 1
wait_until 5 no_help_window || fail "a click did not hide the help"

# --- Alt+F4 right after the menu closes, as the key reaches the program.
xdotool mousemove "$cx" "$cy" click 3
wait_until 5 menu_open || fail "the menu did not open"
xdotool key Escape
wait_until 5 no_menu_open || fail "Escape did not close the menu"
to=$(timeout 20 wine "$SYSCOMMAND" altf4 2>/dev/null | tr -d '\r') || fail "no window has the focus after the menu"
note "Alt+F4 after the menu went to '$to'"
[ "$to" = "planet Widget" ] || fail "after the menu the focus is in '$to', not in the widget"
sleep 3  # longer than the 2.5 s screen check that used to push the widget off a screen measured 0 x 0
planet_running || fail "Alt+F4 after the menu ended the program"
read -r x1 y1 _ _ < <(geometry) || fail "the widget is not on screen after Alt+F4"
[ "$x1 $y1" = "$x0 $y0" ] || fail "the widget moved from $x0,$y0 to $x1,$y1 after Alt+F4"
xdotool mousemove "$cx" "$cy" click 3
wait_until 5 menu_open || fail "after Alt+F4 the next right-click opened no menu"
xdotool key Escape
wait_until 5 no_menu_open || fail "Escape did not close the menu"

# --- The taskbar's Close, with a taskbar button: the position is saved and the program ends.
stop_planet
fresh_settings "maximiseFormX= 420" "maximiseFormY= 260" "firstTimeRun=false" "showTaskbar=1"
start_planet
read -r x0 y0 _ _ < <(geometry)
ini_set maximiseFormX "1"  # changed behind the program's back: only a save at close puts it right
ini_set maximiseFormY "1"
timeout 20 wine "$SYSCOMMAND" close "planet Widget" >/dev/null 2>&1 || fail "no widget window took the Close command"
wait_until 15 bash -c "! kill -0 $E2E_PID 2>/dev/null" || fail "the Close command did not end the program"
[ "$(ini maximiseFormX | tr -d ' ')" = 420 ] && [ "$(ini maximiseFormY | tr -d ' ')" = 260 ] ||
  fail "the Close command saved '$(ini maximiseFormX)','$(ini maximiseFormY)', not 420,260"
note "the Close command saved the position and ended the program"
note "ok"
