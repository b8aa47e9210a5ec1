#!/usr/bin/env bash
# The preferences window shows what is live and loses nothing: on a repeat start (the window built
# hidden) a lock and a "switch off" from the menu survive a Save; a stored value the window cannot
# show is named once and costs only its own key; a planet hidden by its orientation stays hidden while
# the hidden window is filled.
# Menu items from the bottom: 2 Hide, 3 Lock, 5 functions off; from the top: 2 Widget Preferences.
source "$(dirname "$0")/lib.sh"

prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
ini_is() { [ "$(ini "$1")" = "$2" ]; }
saved_is() { [ "$(saved "$1")" = "$2" ]; }
# Opens the preferences from the menu and saves them with Alt+S; a key the file holds apart from
# memory shows when the Save has written.
open_and_save() {
  local cx cy w
  read -r cx cy <<<"$(center_of_planet)"
  menu_from_top "$cx" "$cy" 2
  wait_until 10 prefs_window >/dev/null || fail "the menu did not open the preferences"
  ini_set dblClickCommand "only a Save writes memory over this"
  w=$(prefs_window)
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key alt+s
  wait_until 10 ini_is dblClickCommand "" || fail "Alt+S did not save"
  # Save rewrites the file key by key: read it once it is whole.
  wait_until 10 saved_file || fail "Save left no complete file"
}

# Menu changes made while the window is built but hidden are what it shows and saves.
fresh_settings "firstTimeRun=false" "preventDragging=0" "gaugeFunctions=1" "maximiseFormX= 300" \
  "maximiseFormY= 200" "lastSelectedTab=general"
start_planet
read -r cx cy <<<"$(center_of_planet)"
menu_from_bottom "$cx" "$cy" 3
wait_until 5 ini_is preventDragging 1 || fail "Lock did not write preventDragging"
menu_from_bottom "$cx" "$cy" 5
wait_until 5 ini_is gaugeFunctions 0 || fail "Switch off did not write gaugeFunctions"
open_and_save
note "after Save: preventDragging $(saved preventDragging), gaugeFunctions $(saved gaugeFunctions)"
saved_is preventDragging 1 || fail "Save undid the lock: preventDragging $(saved preventDragging)"
saved_is gaugeFunctions 0 || fail "Save undid the switch-off: gaugeFunctions $(saved gaugeFunctions)"
stop_planet

# A window level the list cannot show: one message naming it, and every other key kept through Save.
fresh_settings "firstTimeRun=false" "windowLevel=7" "ignoreMouse=1" "preventDragging=1" "opacity=60" \
  "hidingTime=3" "maximiseFormX= 300" "maximiseFormY= 200"
launch_planet
wait_until 15 box_open || fail "no message for windowLevel=7"
note "message: $(boxes_shown)"
[ "$(boxes_shown)" = 'Error 380 (Invalid property value) in procedure adjustPrefsControls of Form planetPrefs: the stored windowLevel=7 cannot be shown; it shows the default 1.' ] ||
  fail "unexpected message: $(boxes_shown)"
xdotool windowactivate --sync "$(box_windows | head -1)" key Return
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^orvelle\$' >/dev/null" || fail "the box did not close"
wait_until 30 started_up || fail "start-up did not finish"
open_and_save
for kv in windowLevel=1 ignoreMouse=1 preventDragging=1 opacity=60 hidingTime=3; do
  saved_is "${kv%%=*}" "${kv#*=}" || fail "after Save ${kv%%=*} is '$(saved "${kv%%=*}")', expected ${kv#*=}"
done
[ "$(boxes_shown | wc -l)" = 1 ] || fail "the message came more than once: $(boxes_shown)"
stop_planet

# Hidden in landscape (this screen), faded to 60: the hidden window's fill does not bring it back.
fresh_settings "firstTimeRun=false" "aspectHidden=2" "opacity=60" "maximiseFormX= 300" "maximiseFormY= 200"
start_planet  # returns once the hidden window is built and filled
note "brightness with the window filled: $(planet_brightness) (screenshot $(screenshot orientation-hidden))"
planet_invisible || fail "the planet hidden by its orientation is shown"
planet_running || fail "the widget ended"
note "ok"
