#!/usr/bin/env bash
# "planet.exe unhide" leaves its request and ends; the next normal start honours and removes it.
source "$(dirname "$0")/lib.sh"

# Stored off the left edge: start-up pulls the widget back to 10 before the unhide copy saves its
# place, so what it writes is the program's own figure, not the one this journey seeded.
fresh_settings "maximiseFormX=-300" "maximiseFormY=80.0" "firstTimeRun=false"
wine "$E2E_DIST/planet.exe" unhide >/dev/null 2>&1 &
second=$!
E2E_PIDS+=("$second")
wait_until 30 bash -c "! kill -0 $second 2>/dev/null" || fail "the unhide copy did not end"
[ "$(ini unhide)" = "true" ] || fail "unhide is '$(ini unhide)'"
[ "$(ini maximiseFormX | tr -d ' ')" = 10 ] && [ "$(ini maximiseFormY | tr -d ' ')" = 80 ] ||
  fail "the unhide copy saved its position as '$(ini maximiseFormX)', '$(ini maximiseFormY)', not 10, 80"

for other in "unhide now" "Unhide" "UNHIDE"; do
  ini_set unhide "no"
  wine "$E2E_DIST/planet.exe" $other >/dev/null 2>&1 &
  E2E_PID=$!; E2E_PIDS+=("$E2E_PID")
  wait_until 30 planet_window >/dev/null || fail "no widget for '$other'"
  wait_until_wine 30 started_up || fail "start-up did not finish for '$other'"
  planet_running || fail "'$other' ended the program"
  [ "$(ini unhide)" = "no" ] || fail "'$other' counted as a request"
  stop_planet
done

ini_set unhide "true"
start_planet
wait_until 9 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "the request was not removed within 6 s"
note "ok"
