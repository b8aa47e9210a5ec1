#!/usr/bin/env bash
# The preferences window driven from the keyboard and closed under its own file picker, as a user meets
# them: Ctrl+Tab twice and Ctrl+Shift+Tab from General end on Config (and settings.ini says so),
# Shift+F10 opens the window's menu, and a reload of the widget (F5) asked for while the Development
# page's picker is open comes once the picker is answered, reports no error, and the picker opens
# again later.
source "$(dirname "$0")/lib.sh"

prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
no_prefs_window() { ! prefs_window >/dev/null; }
picker() { xdotool search --onlyvisible --name '^Select a File Target$' 2>/dev/null | head -1 | grep .; }
no_picker() { ! picker >/dev/null; }
ini_is() { [ "$(ini "$1")" = "$2" ]; }
# Keys typed into the preferences window, with the window in front as a user would have it.
type_into_prefs() {
  local w; w=$(prefs_window) || fail "no preferences window to type into"
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key --delay 150 "$@"
}
no_error_reported() { ! boxes_shown | grep -q '^Error '; }

fresh_settings "lastSelectedTab=general"
start_planet
wait_until 20 prefs_window >/dev/null || fail "the first start did not open the preferences"
wait_until 5 ini_is lastSelectedTab general || fail "the General page is not the one shown"

# Twice forward and once back: Config, stored as a click on its tab stores it.
type_into_prefs ctrl+Tab
wait_until 5 ini_is lastSelectedTab config || fail "Ctrl+Tab from General stored '$(ini lastSelectedTab)'"
type_into_prefs ctrl+Tab
wait_until 5 ini_is lastSelectedTab fonts || fail "a second Ctrl+Tab stored '$(ini lastSelectedTab)'"
type_into_prefs ctrl+shift+Tab
wait_until 5 ini_is lastSelectedTab config || fail "Ctrl+Shift+Tab stored '$(ini lastSelectedTab)'"
note "Ctrl+Tab, Ctrl+Tab, Ctrl+Shift+Tab: lastSelectedTab=$(ini lastSelectedTab) ($(screenshot config))"

type_into_prefs shift+F10
wait_until 5 menu_open || fail "Shift+F10 opened no menu"
note "Shift+F10: the window's menu ($(screenshot menu))"
xdotool key Escape
wait_until 5 menu_closed || fail "Escape left the menu open"

# Four pages on with Ctrl+Page Down: Development, whose keyboard starts on its first control; three
# Tabs on is the "..." of the file to open.
type_into_prefs ctrl+Next ctrl+Next ctrl+Next ctrl+Next
wait_until 5 ini_is lastSelectedTab development || fail "Ctrl+Page Down stored '$(ini lastSelectedTab)'"
type_into_prefs Tab Tab Tab space
wait_until 10 picker >/dev/null || fail "the picker did not open ($(screenshot no-picker))"
note "the picker is open ($(screenshot picker))"

# The widget stays usable under the picker, and F5 on it asks for a reload; the reload waits until the
# handler that opened the picker has returned, so the picker is not ended under its window. Cancelled,
# the picker goes, the reload unloads the preferences, and nothing reports an error.
read -r cx cy <<<"$(center_of_planet)" || fail "no widget"
before=$(planet_window)
click_and_activate "$cx" "$cy"
xdotool key F5
sleep 1
picker >/dev/null || fail "the picker went before it was answered ($(screenshot picker-gone))"
planet_running || fail "the program ended"
xdotool windowactivate --sync "$(picker)" 2>/dev/null
xdotool key Escape
wait_until 10 no_picker || fail "Escape left the picker open"
rebuilt() { local w; w=$(planet_window) && [ "$w" != "$before" ]; }
wait_until 10 rebuilt || fail "the reload asked for under the picker did not come once it was answered"
wait_until 5 planet_drawn || fail "the reload drew nothing"
wait_until 5 no_prefs_window || fail "the preferences window is still there after the reload"
planet_running || fail "the program ended"
no_error_reported || fail "an error was reported: $(boxes_shown | grep '^Error ')"
note "F5 under the picker: reloaded once the picker was answered, no error ($(screenshot reloaded))"

# Opened again from the menu, on the page last shown, the picker works as before.
read -r cx cy <<<"$(wait_until 5 center_of_planet)"
[ -n "$cy" ] || fail "no widget after the reload"
menu_from_top "$cx" "$cy" 2
wait_until 10 prefs_window >/dev/null || fail "the menu did not open the preferences again"
wait_until 5 ini_is lastSelectedTab development || fail "the Development page is not the one shown"
type_into_prefs Tab Tab Tab space
wait_until 10 picker >/dev/null || fail "the picker did not open again ($(screenshot no-picker-again))"
xdotool windowactivate --sync "$(picker)" 2>/dev/null
xdotool key Escape
wait_until 10 no_picker || fail "Escape left the picker open"
# As its modal picker closes, the window can be missing from the viewable windows for a moment; one closed
# by the Escape stays missing.
wait_until 3 prefs_window >/dev/null || fail "cancelling the picker closed the preferences"
no_error_reported || fail "an error was reported: $(boxes_shown | grep '^Error ')"
note "the picker opened again and cancelled cleanly"
