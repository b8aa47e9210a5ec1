#!/usr/bin/env bash
# At 200 percent (192 DPI) everything keeps its physical size and the preferences window is centred:
# the planet is drawn twice as many pixels wide as at 100 percent, and the preferences window is twice
# as wide and sits in the middle of the screen. The about panel, 1350 pixels tall at twice its size,
# is drawn as tall as the 1080-line screen instead, in proportion, and lies wholly on it.
source "$(dirname "$0")/lib.sh"

# A lane's prefix serves the journeys after this one: it goes back to 100 percent whatever happens.
trap 'stop_planet; set_dpi 96; e2e_cleanup' EXIT
set_dpi 192

# The preferences open by themselves at a first start: 9090 twips are 606 pixels at 100 percent, 1212 at 200.
first_start_prefs_centred 1212
screenshot prefs >/dev/null
stop_planet

fresh_settings "maximiseFormX=100" "maximiseFormY=100" "gaugeSize=50" "firstTimeRun=false"
start_planet
# Zoom 0.5 of the 570-pixel planet, twice: 570 pixels, its corner 15 pixels in.
read -r x y w h < <(geometry)
note "widget window at $x,$y size ${w}x$h"
near "$w" 570 1 && near "$h" 570 1 || fail "the planet window is ${w}x$h, not 570x570"
shot=$(screenshot planet)
read -r bw bh _ < <(drawn_box "$shot" "${w}x$h+$x+$y")
note "planet drawn ${bw}x$bh"
[ "${bw:-0}" -ge 540 ] && [ "${bh:-0}" -ge 540 ] || fail "the planet is drawn ${bw}x$bh, not at twice its 100-percent size"

read -r cx cy < <(center_of_planet)
menu_from_top "$cx" "$cy" 1
wait_until 5 bash -c "[ -n \"\$(xdotool search --onlyvisible --name '^planet Widget\$' | sed -n 2p)\" ]" ||
  fail "the about panel did not open"
about=$(xdotool search --onlyvisible --name '^planet Widget$' | grep -v "$(planet_window)" | head -1)
eval "$(xdotool getwindowgeometry --shell "$about")"
note "about window at $X,$Y size ${WIDTH}x$HEIGHT"
# 350 x 675 at 1080 / 675 times: 560 x 1080.
near "$WIDTH" 560 1 || fail "the about panel is $WIDTH pixels wide, not 560"
[ "$Y" -ge 0 ] && [ $((Y + HEIGHT)) -le 1080 ] || fail "the about panel reaches past the screen: ${HEIGHT} pixels from $Y"
screenshot about >/dev/null
note "ok"
