#!/usr/bin/env bash
# The about panel fades in centred on the screen and fades out when clicked; the one-page help
# opens centred and a click hides it. Items from the top: 1 About, 5 One-Page Help.
source "$(dirname "$0")/lib.sh"

# Mean brightness of a screen rectangle "WxH+X+Y".
brightness() {
  local f="$E2E_SHOTS/$E2E_NAME-area.png"
  import -window root -crop "$1" "$f" 2>/dev/null
  convert "$f" -colorspace gray -format '%[fx:mean]' info:
}
titled_window() {  # visible windows of the program, with this title, other than the planet's
  local w planet; planet=$(planet_window)
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do [ "$w" != "$planet" ] && echo "$w"; done
}

fresh_settings "maximiseFormX= 100" "maximiseFormY= 100" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)

# The about window is 350 x 675 on a 1920 x 1080 screen: centred at (785, 202.5).
menu_from_top "$cx" "$cy" 1
xdotool mousemove 1900 1060
area="340x660+790+210"
# Sample the panel's area for about two seconds: the fade-in lasts about 0.4 s.
samples=()
end=$((SECONDS + 2))
while [ $SECONDS -lt $end ]; do samples+=("$(brightness "$area")"); done
full=${samples[-1]}
shot=$(screenshot about-shown)
note "brightness while fading in: ${samples[*]} ($shot)"
awk -v full="$full" -v all="${samples[*]}" 'BEGIN {
  n = split(all, s, " "); between = 0
  for (i = 1; i < n; i++) if (s[i] > 0.005 && s[i] < 0.8 * full) between++
  exit !(full > 0.05 && between > 0) }' || fail "the about panel was not seen fading in"
about=$(titled_window '^planet Widget$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$about")"
note "about window at $X,$Y size ${WIDTH}x$HEIGHT"
near "$X" 785 1 && near "$Y" 202 1 || fail "the about panel is not centred"

xdotool mousemove 960 500 click 1
wait_until 3 bash -c "[ -z \"\$(xdotool search --onlyvisible --name '^planet Widget\$' | sed -n 2p)\" ]" ||
  fail "the about panel did not disappear after a click"
awk -v b="$(brightness "$area")" 'BEGIN { exit !(b < 0.01) }' || fail "the about panel is still drawn"

menu_from_top "$cx" "$cy" 5
wait_until 5 bash -c "xdotool search --onlyvisible --name '^Orvelle One-Page Help\$' >/dev/null" ||
  fail "the one-page help did not open"
help=$(xdotool search --onlyvisible --name '^Orvelle One-Page Help$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$help")"
shot=$(screenshot help)
note "help window at $X,$Y size ${WIDTH}x$HEIGHT ($shot)"
# A window with a title bar: centred is the frame the window manager draws around it.
frame=$(xwininfo -tree -id "$help" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
read -r fx fy fw fh < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
  /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x, y, w, h}')
near $((fx + fw / 2)) 960 3 && near $((fy + fh / 2)) 540 3 || fail "the help is not centred (frame ${fw}x$fh+$fx+$fy)"
[ "$WIDTH" -ge 681 ] && [ "$HEIGHT" -ge 520 ] || fail "the help picture does not fit its window"
awk -v b="$(brightness "${WIDTH}x${HEIGHT}+$X+$Y")" 'BEGIN { exit !(b > 0.1) }' || fail "the help picture is not drawn"
xdotool mousemove $((X + 300)) $((Y + 300)) click 1
wait_until 3 bash -c "! xdotool search --onlyvisible --name '^Orvelle One-Page Help\$' >/dev/null" ||
  fail "a click did not hide the help"
planet_running || fail "the program ended"
note "ok"
