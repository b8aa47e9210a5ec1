#!/usr/bin/env bash
# One damaged settings file of each kind through the real program (the same generator and seed as the
# five thousand in process): it must reach its message loop with the widget answering, show no message
# but the ones its design gives (a font size that is no number; a file it cannot write, once; a value
# the hidden preferences window's controls refuse: one report naming them, the rest filled), close
# from its menu with a clean exit, and leave every line of the user's in the file.
source "$(dirname "$0")/rlib.sh"

# Closes the widget from its menu ("Close Widget", the last item), which writes its position; returns
# 1 when the planet cannot be clicked (nothing drawn where the pointer goes).
close_from_menu() {
  planet_drawn || return 1
  local cx cy
  read -r cx cy < <(center_of_planet) || return 1
  xdotool mousemove "$cx" "$cy" click 3
  wait_until 4 menu_open || return 1
  xdotool key --delay 60 Up Return
}

kinds=$(reltool kinds)
[ "${kinds:-0}" -gt 0 ] || fail "reltool printed no kinds"
figure '%-40s %-6s %-8s %-6s %-6s %-5s %-5s %s\n' "settings file (seed $SEED)" loop closed exit unsaved font fill "user lines"
failures=0
for n in $(seq 0 $((kinds - 1))); do
  rm -rf "$E2E_SETTINGS_DIR"; mkdir -p "$E2E_SETTINGS_DIR"
  meta=$(reltool make "$n" "$SEED" "$(winpath "$E2E_INI")")
  kind=$(sed -n 's/^kind=//p' <<<"$meta") shape=$(sed -n 's/^shape=//p' <<<"$meta")
  launch
  texts=()
  reach_loop 40
  closed=menu
  if [ $loop = yes ] && close_from_menu; then
    end=$((SECONDS + 20))
    while [ $SECONDS -lt $end ] && planet_running; do dismiss_boxes texts; sleep 0.3; done
  fi
  if planet_running; then closed=kill; kill -9 "$E2E_PID" 2>/dev/null; fi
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
  figure '%-40s %-6s %-8s %-6s %-6s %-5s %-5s %s\n' "$kind" "$loop" "$closed" "$rc" "$unsaved" "$font" "$fill" "$kept"
  bad=()
  [ $loop = yes ] || bad+=("did not reach its message loop")
  [ $closed = menu ] && [ "$rc" != 0 ] && bad+=("exit code $rc after Close Widget")
  [ $closed = kill ] && [ "$rc" != 137 ] && bad+=("ended by itself with code $rc")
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
[ $failures -eq 0 ] || fail "$failures of $kinds kinds failed"
note "ok"
