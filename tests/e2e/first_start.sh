#!/usr/bin/env bash
# First start creates the settings, and the planet is drawn at its size and place for two sizes,
# and a file of nonsense values still starts a widget.
source "$(dirname "$0")/lib.sh"

# The display may come from a journey before this one: its pointer, left where the planet will stand,
# would show the planet's tooltip inside the squares measured below.
xdotool mousemove 1900 1060
fresh_settings
start_planet
wait_until 10 ini_has firstTimeRun || fail "settings.ini was not created"
[ "$(ini firstTimeRun)" = "false" ] || fail "firstTimeRun is '$(ini firstTimeRun)'"
# Defaults live in memory only: the first start writes nothing else but what opening the preferences
# writes (the page it shows, the shade it applies, and its place once it has stood ten seconds).
extra=$(tr -d '\r' <"$E2E_INI" | grep '=' | grep -v -e '^firstTimeRun=' -e '^lastSelectedTab=general$' \
  -e '^skinTheme=dark$' -e '^formXPos=' -e '^formYPos=')
[ -z "$extra" ] || fail "unexpected keys: $extra"

check_planet() {  # gaugeSize left top
  local zoom_pct=$1 left=$2 top=$3
  local size=$(( (570 * zoom_pct + 50) / 100 ))
  local x=$(( left + (15 * zoom_pct + 50) / 100 )) y=$(( top + (27 * zoom_pct + 50) / 100 ))
  local g; g=($(geometry))
  note "gaugeSize $zoom_pct: window at ${g[0]},${g[1]} size ${g[2]}x${g[3]}, expected $x,$y size $size"
  near "${g[0]}" "$x" 1 && near "${g[1]}" "$y" 1 && near "${g[2]}" "$size" 1 && near "${g[3]}" "$size" 1 ||
    fail "the planet's window is not where and how large the size says"
  # On screen the sphere and its glow fill most of the square, centred on it.
  local shot box ox=$((x > 20 ? x - 20 : 0)) oy=$((y > 20 ? y - 20 : 0))
  shot=$(screenshot "size$zoom_pct")
  box=($(drawn_box "$shot" "$((size + 40))x$((size + 40))+$ox+$oy"))
  note "drawn box ${box[*]} (screenshot $shot)"
  [ "${#box[@]}" = 4 ] || fail "nothing drawn"
  [ $((box[0] * 100)) -ge $((size * 85)) ] && [ "${box[0]}" -le $((size + 1)) ] || fail "drawn width ${box[0]} for $size"
  near $((ox + box[2] + box[0] / 2 - x)) $((size / 2)) 3 && near $((oy + box[3] + box[1] / 2 - y)) $((size / 2)) 3 ||
    fail "the planet is not centred in its square"
}

check_planet 25 0 0
stop_planet

fresh_settings "gaugeSize=100" "maximiseFormX= 200" "maximiseFormY= 100" "firstTimeRun=false"
start_planet
sleep 0.5
check_planet 100 200 100
stop_planet

# A font size that is not a number: start-up reports a type mismatch and waits in that message box,
# with the widget already on screen, until the box is answered; only then does it finish.
fresh_settings "prefsFontSize=big" "firstTimeRun=true" "unhide=true"
launch_planet
wait_until 10 box_open || fail "no message box for prefsFontSize=big"
sleep 7  # longer than the 6-second settings timer, which would remove the unhide request
[ "$(box_windows | wc -l)" = 1 ] || fail "$(box_windows | wc -l) message boxes open"
[ "$(boxes_shown)" = "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module modTooltips" ] ||
  fail "unexpected message box text: $(boxes_shown)"
[ "$(ini firstTimeRun)" = true ] && ini_has unhide || fail "start-up went on while its message box was open"
xdotool windowactivate --sync "$(box_windows | head -1)" key Return
wait_until 10 bash -c "! xdotool search --onlyvisible --name '^orvelle\$' >/dev/null" || fail "the box did not close"
wait_until 10 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^firstTimeRun=//p')\" = false ]" ||
  fail "start-up did not finish after the box was answered: firstTimeRun is '$(ini firstTimeRun)'"
wait_until 9 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "the timers did not start"
[ "$(boxes_shown | wc -l)" = 1 ] || fail "more than one message: $(boxes_shown)"
planet_running || fail "the widget ended"
stop_planet

# Nonsense everywhere else, none of it a list position the preferences would refuse: no message, and
# start-up runs to its end (its timers start and take the unhide request); "abc" as a size is the 5
# percent minimum.
fresh_settings "gaugeSize=abc" "windowLevel=high" "hidingTime=soon" "widgetHidden=1" "opacity=55x" \
  "maximiseFormX=left" "maximiseFormY=!" "prefsFont=No Such Face" "firstTimeRun=maybe" \
  "unhide=true"
start_planet
g=($(geometry))
note "nonsense file: window ${g[*]}"
near "${g[2]}" 29 1 || fail "gaugeSize abc should draw at 5 percent, got ${g[2]}"
wait_until 9 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "start-up did not finish: no timers"
planet_running || fail "the widget ended"
box_open && fail "a message box is open"
[ -z "$(boxes_shown)" ] || fail "messages for a file without a bad font size: $(boxes_shown)"
[ "$(ini firstTimeRun)" = "maybe" ] || fail "firstTimeRun other than true must stay as it was"
note "ok"
