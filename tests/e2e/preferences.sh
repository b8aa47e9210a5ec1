#!/usr/bin/env bash
# The preferences window as a user meets it: the first start opens it centred; a tab click switches the
# page and the window's height; dragging the opacity slider fades the planet; Alt+S saves the file and
# the Run value; Escape closes it and the menu opens it again where it was, showing the saved values.
source "$(dirname "$0")/lib.sh"

prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
no_prefs_window() { ! prefs_window >/dev/null; }
prefs_geometry() {
  local w; w=$(prefs_window) || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$X $Y $WIDTH $HEIGHT"
}
# Presses and releases on the picture of a tab, given its design left and width in twips.
click_tab() {
  local g; g=($(prefs_geometry))
  xdotool mousemove $((g[0] + ($1 + $2 / 2) / 15)) $((g[1] + 30)) click 1
}
client_height_is() { local g; g=($(prefs_geometry)) && near "${g[3]}" "$1" 2; }
ini_is() { [ "$(ini "$1")" = "$2" ]; }

fresh_settings "gaugeSize=40" "maximiseFormX= 10" "maximiseFormY= 10" "opacity=100" "lastSelectedTab=general"
start_planet
wait_until 20 prefs_window >/dev/null || fail "the first start did not open the preferences"
g=($(prefs_geometry))
note "preferences at ${g[*]} (screenshot $(screenshot first))"
near $((g[0] + g[2] / 2)) 960 30 || fail "the window is not centred: ${g[*]}"
near "${g[2]}" 600 2 || fail "the window is ${g[2]} pixels wide"
wait_until 5 client_height_is 352 || fail "General page: client height ${g[3]}, expected 352 (5282 twips)"

# Config. is the second tab from the left.
click_tab 1215 930
wait_until 5 ini_is lastSelectedTab config || fail "lastSelectedTab is '$(ini lastSelectedTab)'"
wait_until 5 client_height_is 447 || fail "Config page: client height $(prefs_geometry), expected 447 (6712 twips)"
note "config page: $(prefs_geometry) (screenshot $(screenshot config))"

# Window page; its opacity slider starts at 100, at the right end of its channel (where a screenshot of
# the window shows its thumb, relative to the window's reported geometry).
click_tab 6615 975
wait_until 5 ini_is lastSelectedTab window || fail "the Window page did not open"
before=$(planet_brightness)
g=($(prefs_geometry))
drag $((g[0] + 549)) $((g[1] + 167)) -400 0
faded() { after=$(planet_brightness) && awk -v a="$after" -v b="$before" 'BEGIN { exit !(b > 0.05 && a < b * 0.45) }'; }
wait_until 5 faded; did_fade=$?
note "planet brightness $before before the drag, $after after (screenshot $(screenshot faded))"
[ $did_fade = 0 ] || fail "the planet did not fade"

w=$(prefs_window)
for key in "${E2E_SAVE_ONLY[@]}"; do ini_has "$key" && fail "$key is in the file before any Save"; done
xdotool windowactivate --sync "$w" 2>/dev/null
xdotool key alt+s
wait_until 10 saved_file || fail "Alt+S did not save (no $(IFS=/; echo "${E2E_SAVE_ONLY[*]}") in the file)"
[ "$(saved opacity)" = 20 ] || fail "Alt+S did not save opacity 20: '$(saved opacity)'"
for key in enableTooltips gaugeSize windowLevel maximiseFormY; do saved_has "$key" || fail "Save did not write $key"; done
run=$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Run' /v planetWidget 2>/dev/null | tr -d '\r')
note "Run value: $(grep planetWidget <<<"$run")"
grep -q 'planetWidget.*REG_SZ.*"[A-Z]:.*\\planet\.exe"' <<<"$run" || fail "the Run value does not name the program"

# Escape closes and remembers the place.
g=($(prefs_geometry))
xdotool windowactivate --sync "$w" 2>/dev/null
xdotool key Escape
wait_until 10 no_prefs_window || fail "Escape did not close the window"
wait_until 5 ini_has formXPos || fail "the position was not stored"
note "closed at ${g[0]},${g[1]}: formXPos $(ini formXPos), formYPos $(ini formYPos)"

# The menu opens it again where it was, on the page last shown, with the saved values in its controls.
# Just after the window closes the widget's window can be missing from the display's list of viewable
# windows for a moment: a centre read then is empty, and the click would land on the desktop.
read -r cx cy <<<"$(wait_until 5 center_of_planet)"
[ -n "$cy" ] || fail "no widget to right-click after the window closed"
menu_from_top "$cx" "$cy" 2
wait_until 10 prefs_window >/dev/null || fail "the menu did not open the preferences"
g2=($(prefs_geometry))
note "reopened at ${g2[*]} (screenshot $(screenshot reopened))"
near "${g2[0]}" "${g[0]}" 2 && near "${g2[1]}" "${g[1]}" 2 || fail "reopened at ${g2[0]},${g2[1]}, not ${g[0]},${g[1]}"
near "${g2[3]}" 544 2 || fail "the Window page was not shown again"
ini_set opacity 55   # only a Save from the controls can bring 20 back
w=$(prefs_window)
xdotool windowactivate --sync "$w" 2>/dev/null
xdotool key alt+s
wait_until 10 ini_is opacity 20 || fail "the reopened slider did not show the saved 20: '$(ini opacity)'"
planet_running || fail "the widget ended"
note "ok"
