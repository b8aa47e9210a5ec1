#!/usr/bin/env bash
# One damaged settings file of each kind through the real program (the same generator and seed as the
# five thousand in process): it must reach its message loop with the widget answering, show no message
# but the ones its design gives (a font size that is no number; a file it cannot write, once; a value
# the hidden preferences window's controls refuse: one report naming them, the rest filled), close
# from its menu with a clean exit, and leave every line of the user's in the file.
source "$(dirname "$0")/rlib.sh"

# The window manager's own menu, opened by a right-click on the desktop: while it is open it takes
# every click and key of the display. It is a top-level window of Openbox with neither name nor class,
# larger than the 1 x 1 ones it keeps, and unlike the frames around managed windows it holds no client.
wm_menu_open() {
  local id clients
  clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*')
  for id in $(xwininfo -root -children 2>/dev/null |
    sed -nE 's/^ *(0x[0-9a-f]+) \(has no name\): \(\) +([0-9]+)x([0-9]+)\+.*/\1 \2 \3/p' | awk '$2 > 1 || $3 > 1 { print $1 }'); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
    xwininfo -tree -id "$id" 2>/dev/null | grep -o '0x[0-9a-f]*' | grep -qxF "$clients" || return 0
  done
  return 1
}
close_wm_menu() {
  local try
  for try in 1 2 3; do wm_menu_open || return 0; xdotool key Escape; sleep 0.1; done
  ! wm_menu_open
}

# The widget's own window (or the window manager's frame around it) is the one under the pointer at
# (x, y): no other window covers it there.
on_top_at() {
  local WINDOW="" w frame
  w=$(planet_window) || return 1
  frame=$(xwininfo -tree -id "$w" 2>/dev/null | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  eval "$(xdotool mousemove "$1" "$2" getmouselocation --shell 2>/dev/null)"
  [ -n "$WINDOW" ] && { [ "$WINDOW" = "$w" ] || [ "$WINDOW" = "$((frame))" ]; }
}

# Closes the widget from its menu ("Close Widget", the last item), which writes its position. Sets
# `visible` to yes when a pixel of the planet is drawn and no other window (the preferences window a
# first start opens, say) covers it; only then is there anything to right-click, and the right-click
# goes to that pixel.
close_from_menu() {
  visible=no
  planet_drawn || return 1
  local px
  px=$(wait_until 3 drawn_pixel) || return 1
  close_wm_menu || return 1
  on_top_at ${px% *} ${px#* } || return 1
  visible=yes
  xdotool mousemove ${px% *} ${px#* } click 3
  wait_until 10 menu_open || { close_wm_menu; return 1; }
  xdotool key --delay 60 Up Return
}

kinds=$(reltool kinds)
[ "${kinds:-0}" -gt 0 ] || fail "reltool printed no kinds"
figure '%-40s %-6s %-7s %-8s %-6s %-6s %-5s %-5s %s\n' "settings file (seed $SEED)" loop drawn closed exit unsaved font fill "user lines"
failures=0
# HOSTILE_KIND=n replays one kind alone.
for n in $(seq "${HOSTILE_KIND:-0}" "${HOSTILE_KIND:-$((kinds - 1))}"); do
  rm -rf "$E2E_SETTINGS_DIR"; mkdir -p "$E2E_SETTINGS_DIR"
  meta=$(reltool make "$n" "$SEED" "$(winpath "$E2E_INI")")
  kind=$(sed -n 's/^kind=//p' <<<"$meta") shape=$(sed -n 's/^shape=//p' <<<"$meta")
  launch
  texts=()
  reach_loop 40
  closed=menu visible=no
  if [ $loop = yes ] && close_from_menu; then
    end=$((SECONDS + 20))
    while [ $SECONDS -lt $end ] && planet_running; do dismiss_boxes texts; sleep 0.3; done
  fi
  if planet_running; then closed=kill; kill -9 "$E2E_PID" 2>/dev/null; close_wm_menu; fi
  wait "$E2E_PID" 2>/dev/null; rc=$?
  E2E_PIDS=()
  wait_until 10 no_planet_window
  unsaved=0 font=0 fill=0 other=()
  for t in "${texts[@]}"; do
    case "$t" in
      *"cannot be saved"*) unsaved=$((unsaved + 1)) ;;
      "Error 13 (Type mismatch) in procedure ChangeToolTipWidgetDefaultSettings of Module modTooltips") font=$((font + 1)) ;;
      # A folder in the file's place cannot be created as the file: the start-up says so in its own words.
      "Error 53 (File not found) in procedure getToolSettingsFile of Module modSettings")
        [ "$shape" = folder ] || other+=("$t") ;;
      # One report for every value the preferences cannot show, each naming its key; the rest are filled.
      "Error "*" in procedure adjustPrefsControls of Form planetPrefs: the stored "*) fill=$((fill + 1)) ;;
      *) other+=("$t") ;;
    esac
  done
  lines=$(reltool check "$n" "$SEED" "$(winpath "$E2E_INI")") && kept=kept || kept="LOST: $(tr '\n' ';' <<<"$lines")"
  figure '%-40s %-6s %-7s %-8s %-6s %-6s %-5s %-5s %s\n' "$kind" "$loop" "$visible" "$closed" "$rc" "$unsaved" "$font" "$fill" "$kept"
  bad=()
  [ $loop = yes ] || bad+=("did not reach its message loop")
  [ $closed = menu ] && [ "$rc" != 0 ] && bad+=("exit code $rc after Close Widget")
  [ $closed = kill ] && [ "$rc" != 137 ] && bad+=("ended by itself with code $rc")
  # Only a widget with nothing drawn may need the kill: a drawn one has its menu.
  [ $closed = kill ] && [ $visible = yes ] && bad+=("drawn, yet not closed from its menu")
  [ "$kept" = kept ] || bad+=("$kept")
  [ ${#other[@]} -eq 0 ] || bad+=("unexpected message: ${other[*]}")
  [ $fill -le 1 ] || bad+=("$fill reports from one fill of the preferences")
  case $shape in
    readOnly|folder) [ $unsaved -eq 1 ] || bad+=("$unsaved reports of an unwritable file instead of one") ;;
    *) [ $unsaved -eq 0 ] || bad+=("reported a writable file as unwritable") ;;
  esac
  if [ ${#bad[@]} -gt 0 ]; then
    failures=$((failures + 1))
    echo "FAIL [$E2E_NAME]: case $n ($kind, seed $SEED): ${bad[*]}" >&2
  fi
  [ "$shape" = readOnly ] && chmod -R u+w "$E2E_SETTINGS_DIR" 2>/dev/null
done
[ $failures -eq 0 ] || fail "$failures of the kinds failed"
note "ok"
