#!/usr/bin/env bash
# The preferences window's presentation as a user meets it: the About page in the dark shade with the
# version 1.0.11, the window's right-click menu switching to the light shade, a font chosen in the
# font dialog, and corner resizing that keeps the window's proportion at two sizes and scales its
# controls, until unticking brings the fixed window back. Screenshots of each step are kept.
source "$(dirname "$0")/lib.sh"

WININFO="$E2E_DIST/../tools/wininfo.exe"
TITLE='Orvelle Preferences'
prefs_window() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -1 | grep .; }
# What the window holds: "window L T R B clientW clientH" and "child VISIBLE X Y W H|TEXT" lines.
info() { wine "$WININFO" "$TITLE" 2>/dev/null | tr -d '\r'; }
# "x y w h" of the first visible control showing exactly this text.
control() { info | awk -v t="$1" -F'|' '$1 ~ /^child 1 / && $2 == t { split($1, a, " "); print a[3], a[4], a[5], a[6]; exit }'; }
click_control() { local c; c=($(control "$1")) || return 1; [ ${#c[@]} -eq 4 ] || return 1
  xdotool mousemove $((c[0] + c[2] / 2)) $((c[1] + c[3] / 2)) click 1; }
client_origin() { local w; w=$(prefs_window) || return 1; eval "$(xdotool getwindowgeometry --shell "$w")"; echo "$X $Y"; }
# The colour of the window's own background: a client point left of the command row.
background() {
  local o; o=($(client_origin)) || return 1
  local c; c=($(control Help)) || return 1
  local shot="$E2E_SHOTS/$E2E_NAME-bg.png"
  xdotool mousemove 1900 1060
  import -window root -crop "1x1+$((o[0] + 4))+$((c[1] + c[3] + 4))" "$shot" 2>/dev/null
  convert "$shot" -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
background_is() { [ "$(background)" = "$1" ]; }
ini_is() { [ "$(ini "$1")" = "$2" ]; }
click_tab() {  # the picture of a tab, from its design left and width in twips
  local o; o=($(client_origin))
  xdotool mousemove $((o[0] + ($1 + $2 / 2) / 15)) $((o[1] + 30)) click 1
}
# Outer height against width, in thousandths: 11055 / 9090 is 1216.
proportion() { info | awk '/^window/ { printf "%d\n", 1000 * ($5 - $3) / ($4 - $2) }'; }
client_width() { info | awk '/^window/ { print $6 }'; }
shot_window() {  # a screenshot cropped to the window and its frame
  local o; o=($(client_origin)); local i; i=($(info | awk '/^window/ { print $4 - $2, $5 - $3 }'))
  local f="$E2E_SHOTS/$E2E_NAME-$1.png"
  import -window root -crop "$((i[0] + 40))x$((i[1] + 60))+$((o[0] - 20))+$((o[1] - 40))" "$f" 2>/dev/null
  echo "$f"
}

fresh_settings "maximiseFormX= 10" "maximiseFormY= 10" "lastSelectedTab=about" "skinTheme=dark" "enableTooltips=1"
start_planet
wait_until 20 prefs_window >/dev/null || fail "the first start did not open the preferences"
wait_until_wine 10 control "Enable Corner Resize" >/dev/null || fail "the About page is not shown"

# The dark shade, sampled on screen, and the version under the About page's "Version".
wait_until 5 background_is 212,208,199 || fail "dark shade: the background is $(background)"
version=$(info | awk -F'|' '$2 == "Version" { n = 3; next } n > 0 { v = v $2 " "; n-- } END { print v }')
note "dark: background $(background), version labels '$version' ($(shot_window dark))"
[ "$version" = "1 0 11 " ] || fail "the version labels read '$version'"

# The window's menu on the About page: the fourth entry is the theme submenu, its first item Light.
c=($(control '&Donate')) || fail "no Donate button"
xdotool mousemove $((c[0] - 120)) $((c[1] + 5)) click 3
wait_until 5 menu_open || fail "a right-click on the page opened no menu"
note "menu open ($(screenshot menu))"
xdotool key --delay 80 Down Down Down Down Right
sleep 0.4
note "theme submenu ($(screenshot theme-menu))"
xdotool key Return
wait_until 10 ini_is skinTheme light || fail "choosing Light wrote skinTheme '$(ini skinTheme)'"
wait_until 5 background_is 240,240,240 || fail "light shade: the background is $(background)"
note "light: background $(background) ($(shot_window light))"


# The repository link on the Development page lights up under the pointer and asks before it opens.
click_tab 5490 1065
wait_until 5 ini_is lastSelectedTab development || fail "the Development page did not open"
link=$(info | awk -F'|' '$1 ~ /^child 1 / && $2 ~ /^You can find the code/ { split($1, a, " "); print a[3] + 20, a[4] + 8; exit }')
[ -n "$link" ] || fail "no repository link on the Development page"
read -r lx ly <<<"$link"
xdotool mousemove "$lx" "$ly"
sleep 0.3
xdotool click --repeat 2 --delay 100 1
question() { xdotool search --onlyvisible --name '^orvelle$' 2>/dev/null | head -1 | grep .; }
wait_until 5 question >/dev/null || fail "double-clicking the link asked nothing"
note "the link's question ($(screenshot link-question))"
xdotool windowactivate --sync "$(question)" 2>/dev/null
xdotool key n
wait_until 5 bash -c "! xdotool search --onlyvisible --name '^orvelle\$' >/dev/null" || fail "answering No left the question open"

# Corner resizing on the About page: the drag keeps the proportion and the controls scale with it; a
# drag towards nothing stops at the design window (9090 by 11055 twips), the smallest corner size.
click_tab 7695 975
wait_until_wine 5 control "Enable Corner Resize" >/dev/null || fail "the About page did not open again"
click_control "Enable Corner Resize"
wait_until_wine 5 control "Disable Corner Resizing" >/dev/null || fail "ticking did not switch corner resizing on"
help0=($(control Help)); width0=$(client_width)
w=$(prefs_window)
frame=$(xwininfo -tree -id "$w" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
corner() { xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
  /^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print x + w - 2, y + h - 2}'; }
# The window as the screen shows it against the window the program lays out and takes clicks for:
# the client area of its X window, and the client size the program reports.
on_screen() { xwininfo -id "$w" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w, h}'; }
laid_out() { info | awk '/^window/ { print $6, $7 }'; }
shown_as_laid_out() { [ "$(on_screen)" = "$(laid_out)" ]; }
settled() { shown_as_laid_out && near "$(proportion)" 1216 6; }
outer_size() { info | awk '/^window/ { print $4 - $2, $5 - $3 }'; }
for step in "150 180 larger" "-220 -260 floor"; do
  read -r dx dy what <<<"$step"
  read -r x y < <(corner)
  drag "$x" "$y" "$dx" "$dy"
  wait_until_wine 5 settled ||
    fail "after a drag by $dx,$dy the screen shows $(on_screen), the window is laid out for $(laid_out) at $(proportion)/1000"
  p=$(proportion); cw=$(client_width); help=($(control Help))
  note "after a drag by $dx,$dy: outer $(outer_size), height/width $p/1000, client width $cw, Help ${help[2]} wide ($(shot_window "resized$dx"))"
  near "$p" 1216 6 || fail "the proportion is $p/1000, not 1216"
  if [ "$what" = larger ]; then
    [ "$cw" != "$width0" ] || fail "the window did not change size"
  else
    [ "$(outer_size)" = "606 737" ] || fail "a drag towards nothing did not stop at 606 by 737: $(outer_size)"
    [ "${help[2]}" -ge "${help0[2]}" ] || fail "at the floor the Help button is ${help[2]} wide, narrower than its ${help0[2]}"
  fi
  # The Help button keeps its share of the width (a pixel or two of rounding aside).
  awk -v h="${help[2]}" -v w="$cw" -v h0="${help0[2]}" -v w0="$width0" \
    'BEGIN { d = h / w - h0 / w0; exit !(d < 0.006 && d > -0.006) }' || fail "the Help button did not scale: ${help[2]} of $cw"
done

# Unticking reloads the fixed window on the same page.
click_control "Disable Corner Resizing"
wait_until_wine 10 control "Enable Corner Resizing" >/dev/null || fail "unticking did not reload the window"
wait_until_wine 5 bash -c "[ \"\$(wine '$WININFO' '$TITLE' | awk '/^window/ { print \$4 - \$2 }')\" = 606 ]" ||
  fail "the fixed window is not 606 pixels wide again: $(info | head -1)"
note "fixed again: $(info | head -1) ($(shot_window fixed-again))"
# Last, as it changes the window's layout: the window is laid out in units of its font, and the
# steps above click tabs at their places for the default font.
# A font from the font dialog, stored at once and shown on the Fonts page.
click_tab 2280 930
wait_until 5 ini_is lastSelectedTab fonts || fail "the Fonts page did not open"
click_control Font || fail "no Font button"
wait_until 10 bash -c "xdotool search --onlyvisible --name '^Font\$' >/dev/null" || fail "the font dialog did not open"
sleep 0.5
xdotool type --delay 40 'Liberation Serif'
xdotool key Tab Tab ctrl+a
xdotool type --delay 40 '12'
xdotool key Return
wait_until 10 ini_is prefsFont 'Liberation Serif' || fail "the chosen face was not stored: '$(ini prefsFont)'"
ini_is prefsFontSize 12 && ini_is prefsFontItalics False || fail "size '$(ini prefsFontSize)', italic '$(ini prefsFontItalics)'"
wait_until_wine 5 control "Liberation Serif" >/dev/null || fail "the Fonts page does not show the face"
note "font stored: $(ini prefsFont) $(ini prefsFontSize) ($(shot_window fonts))"
planet_running || fail "the widget ended"
note "ok"
