#!/usr/bin/env bash
# Every run-time file missing in turn, and the whole resources folder: the program starts, reaches its
# message loop without a message, and each command that uses the missing file does what the program
# promises for it: a missing picture or sound is skipped in silence, a missing compiled help file is
# named in a message.
source "$(dirname "$0")/rlib.sh"

# Menu picks, counted from the top (about, one-page help, the online submenu) or the bottom (lock).
about() { menu_from_top "$1" "$2" 1; }
one_page_help() { menu_from_top "$1" "$2" 5; }
lock() { menu_from_bottom "$1" "$2" 3; }
compiled_help() {  # "Open Help CHM", the fifth entry of "Online Help and other options"
  xdotool mousemove "$1" "$2" click 3
  wait_until 5 menu_open || fail "the menu did not open"
  xdotool key --delay 80 Down Down Down Down Down Down Right Down Down Down Down Return
}
# No widget window on the screen, or one that shows nothing of the planet.
nothing_drawn() { no_planet_window || planet_invisible; }
other_window() {  # a visible window of the program titled $1 other than the widget itself
  local w planet; planet=$(planet_window)
  for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do [ "$w" != "$planet" ] && return 0; done
  return 1
}

# missing path (inside the program folder) | command to try | what must follow
cases=(
  "resources/images/orvelle.png|none|nothing"
  "resources/images/about.png|about|about window"
  "resources/sounds/till.wav|one_page_help|help window"
  "resources/sounds/lock.wav|lock|locked"
  "resources/sounds/ting.wav|one_page_help|help window"
  "resources/txt/about.txt|about|about window"
  "help/Help.chm|compiled_help|help message"
  "resources|none|nothing"
)
figure '%-30s %-6s %-14s %-8s %s\n' "missing" loop command messages result
failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r gone command expect <<<"$c"
  prog="$ORVELLE_ENV_DIR/missing/$(tr '/' '_' <<<"$gone")"
  rm -rf "$prog"; mkdir -p "$prog"
  cp -r "$E2E_DIST/planet.exe" "$E2E_DIST/resources" "$E2E_DIST/help" "$prog/"
  rm -rf "${prog:?}/$gone"
  fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false" "enableSounds=1"
  launch "$prog/planet.exe"
  texts=()
  reach_loop 30
  start_texts=${#texts[@]}
  result=""
  if [ $loop = yes ] && [ "$command" != none ]; then
    wait_until 10 planet_drawn || fail "the planet was not drawn without $gone"
    read -r cx cy < <(center_of_planet)
    "$command" "$cx" "$cy"
    case $expect in
      "about window") wait_until 5 other_window '^planet Widget$' && result="about window shown" ;;
      "help window") wait_until 5 other_window '^Orvelle One-Page Help$' && result="help window shown" ;;
      locked) wait_until 5 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^preventDragging=//p')\" = 1 ]" &&
        result="locked and written" ;;
      "help message") wait_until_wine 5 bash -c "[ -n \"\$(timeout 30 wine '$RELTOOL' boxes 2>/dev/null)\" ]" &&
        result="message shown" ;;
    esac
    sleep 0.5
    dismiss_boxes texts
  elif [ $loop = yes ]; then
    sleep 1
    dismiss_boxes texts
    if ! planet_running; then result=""
    elif nothing_drawn; then result="running, nothing drawn, nothing said"
    else result="running, but drawn (screenshot $(screenshot "drawn-without-${gone//[\/.]/_}"))"
    fi
  fi
  planet_running || result="${result:+$result; }ENDED"
  stop_planet
  figure '%-30s %-6s %-14s %-8s %s\n' "$gone" "$loop" "$command" "${#texts[@]}" "${result:-nothing}"
  bad=()
  [ $loop = yes ] || bad+=("no message loop")
  [ "$start_texts" -eq 0 ] || bad+=("messages at start: ${texts[*]}")
  case $expect in
    "help message")
      [ "$result" = "message shown" ] || bad+=("no message for the missing help file")
      [ ${#texts[@]} -eq 1 ] && [[ "${texts[0]}" == *Help.chm*missing* ]] || bad+=("messages: ${texts[*]}") ;;
    *)
      [ ${#texts[@]} -eq 0 ] || bad+=("messages: ${texts[*]}")
      case $expect in
        nothing) [ "$result" = "running, nothing drawn, nothing said" ] || bad+=("$result") ;;
        "about window") [ "$result" = "about window shown" ] || bad+=("the about panel did not open") ;;
        "help window") [ "$result" = "help window shown" ] || bad+=("the one-page help did not open") ;;
        locked) [ "$result" = "locked and written" ] || bad+=("Lock did not work") ;;
      esac ;;
  esac
  if [ ${#bad[@]} -gt 0 ]; then failures=$((failures + 1)); echo "FAIL [$E2E_NAME]: without $gone: ${bad[*]}" >&2; fi
done
[ $failures -eq 0 ] || fail "$failures of ${#cases[@]} cases failed"
note "ok"
