#!/usr/bin/env bash
# Copies of the program writing one settings file at the same moment: six "unhide" copies started
# together against two running ones, while one running copy saves its preferences and the other
# reloads (F5). Every line of the user's and every key of the program's is still there after each
# round, and the Save's values are the ones that stand.
source "$(dirname "$0")/rlib.sh"
ROUNDS=${ROUNDS:-6}
UNHIDERS=${UNHIDERS:-6}

user_lines=("; my own note" "myOwnKey=kept" "[Another Program]" "colour=blue")
fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "gaugeSize=30" "opacity=90" "myOwnKey=kept" \
  "dblClickCommand=notepad" "windowLevel=1"
{ printf '; my own note\r\n'; cat "$E2E_INI"; printf '[Another Program]\r\ncolour=blue\r\n'; } >"$E2E_INI.new"
mv "$E2E_INI.new" "$E2E_INI"
program_keys=(maximiseFormX maximiseFormY gaugeSize opacity dblClickCommand windowLevel firstTimeRun)

has_line() { tr -d '\r' <"$E2E_INI" | grep -qxF "$1"; }
lost() {  # prints what is missing from the file
  local l k
  for l in "${user_lines[@]}"; do has_line "$l" || echo "user line '$l'"; done
  for k in "${program_keys[@]}" "$@"; do ini_has "$k" || echo "key $k"; done
  [ -s "$E2E_INI" ] || echo "the whole file"
}
prefs_shown() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | grep -q .; }
widgets() { xdotool search --onlyvisible --name '^planet Widget$' 2>/dev/null | wc -l; }

# The first copy finds no firstTimeRun and opens its preferences; the second starts once that is
# written, so it opens none: one copy saves, the other reloads.
launch; saver=$E2E_PID
wait_until 30 prefs_shown || fail "the first copy did not open its preferences"
wait_until 10 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^firstTimeRun=//p')\" = false ]" ||
  fail "firstTimeRun was not written"
launch; reloader=$E2E_PID
wait_until 30 bash -c '[ "$(xdotool search --onlyvisible --name "^planet Widget\$" 2>/dev/null | wc -l)" -ge 2 ]' ||
  fail "two widgets did not appear"
# The reloading copy as Windows numbers it: the unhide copies show a widget of their own for a moment.
reloader_wine=$(reltool reloadable)
[ "$(wc -w <<<"$reloader_wine")" = 1 ] || fail "not one copy to reload: '$reloader_wine'"
figure '%-28s %-8s %s\n' "step" widgets "lost"

for r in $(seq 1 "$ROUNDS"); do
  # Hand edits the Save will undo, so that it writes: the saving copy's window still shows the values it
  # started with.
  sed -i -e "s/^opacity=.*\r\$/opacity=$((40 + r))\r/I" -e "s/^gaugeSize=.*\r\$/gaugeSize=$((60 + r))\r/I" \
    -e "s/^windowLevel=.*\r\$/windowLevel=2\r/I" -e "s/^dblClickCommand=.*\r\$/dblClickCommand=edited $r\r/I" "$E2E_INI"
  pids=()
  for i in $(seq 1 $UNHIDERS); do
    wine "$E2E_DIST/planet.exe" unhide >/dev/null 2>&1 &
    pids+=($!)
  done
  [ "$(reltool save)" = 1 ] || fail "no preferences window to save in (round $r)"
  # Just after the last round's reload its widget may not be shown yet: F5 once it is.
  sent=0
  for _ in $(seq 1 30); do sent=$(reltool reload "$reloader_wine"); [ "$sent" = 1 ] && break; sleep 0.1; done
  [ "$sent" = 1 ] || fail "the reloading copy's widget was not found (round $r; copies to reload: $(reltool reloadable | tr '\n' ' '))"
  for p in "${pids[@]}"; do
    wait_until 30 bash -c "! kill -0 $p 2>/dev/null" || fail "an unhide copy did not end (round $r)"
    wait "$p" || fail "an unhide copy ended with code $? (round $r)"
  done
  # A running copy removes the request within its 6-second poll.
  wait_until 9 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "the request stayed (round $r)"
  wait_until 10 bash -c "[ \"\$(xdotool search --onlyvisible --name '^planet Widget\$' 2>/dev/null | wc -l)\" -ge 2 ]" ||
    fail "a widget did not come back after the reload (round $r)"
  wait_until 5 ini_values_are opacity=90 gaugeSize=30 windowLevel=1 dblClickCommand=notepad ||
    fail "the Save's values did not stand: $(tr -d '\r' <"$E2E_INI" | grep -iE '^(opacity|gaugeSize|windowLevel|dblClickCommand)=' | tr '\n' ' ') (round $r)"
  figure '%-28s %-8s %s\n' "round $r" "$(widgets)" "$(lost | tr '\n' ';')"
  [ -z "$(lost)" ] || fail "lost in round $r: $(lost)"
  [ "$(tr -d '\r' <"$E2E_INI" | grep -ci '^opacity=')" = 1 ] || fail "opacity is in the file twice (round $r)"
done
kill -0 "$saver" && kill -0 "$reloader" || fail "a copy ended"
prefs_shown || fail "the saving copy's preferences window went away"
note "ok"
