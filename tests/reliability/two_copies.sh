#!/usr/bin/env bash
# Two copies started together on one settings file, then "unhide" round trips through that file: both
# copies write (first-run flag at start, the request's removal, positions at close) and the unhide copy
# writes too; no key of the program's or of the user's may be lost on the way.
source "$(dirname "$0")/rlib.sh"
ROUNDS=4

user_lines=("; my own note" "myOwnKey=kept" "[Another Program]" "colour=blue")
fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "gaugeSize=30" "opacity=90" "myOwnKey=kept" \
  "dblClickCommand=notepad" "windowLevel=1"
{ printf '; my own note\r\n'; cat "$E2E_INI"; printf '[Another Program]\r\ncolour=blue\r\n'; } >"$E2E_INI.new"
mv "$E2E_INI.new" "$E2E_INI"
program_keys=(maximiseFormX maximiseFormY gaugeSize opacity dblClickCommand windowLevel)

has_line() { tr -d '\r' <"$E2E_INI" | grep -qxF "$1"; }
lost() {  # prints what is missing from the file
  local l k
  for l in "${user_lines[@]}"; do has_line "$l" || echo "user line '$l'"; done
  for k in "${program_keys[@]}" "$@"; do ini_has "$k" || echo "key $k"; done
}
widgets() { xdotool search --onlyvisible --name '^planet Widget$' 2>/dev/null | wc -l; }

launch; first=$E2E_PID
launch; second=$E2E_PID
wait_until 30 bash -c '[ "$(xdotool search --onlyvisible --name "^planet Widget\$" 2>/dev/null | wc -l)" -ge 2 ]' ||
  fail "two widgets did not appear"
wait_until 10 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^firstTimeRun=//p')\" = false ]" ||
  fail "firstTimeRun was not written"
figure '%-34s %-8s %s\n' "step" widgets "lost"
figure '%-34s %-8s %s\n' "both copies started" "$(widgets)" "$(lost firstTimeRun | tr '\n' ';')"
[ -z "$(lost firstTimeRun)" ] || fail "lost at start: $(lost firstTimeRun)"

for r in $(seq 1 $ROUNDS); do
  wine "$E2E_DIST/planet.exe" unhide >/dev/null 2>&1 &
  third=$!
  wait_until 30 bash -c "! kill -0 $third 2>/dev/null" || fail "the unhide copy did not end (round $r)"
  wait "$third"; rc=$?
  [ "$rc" = 0 ] || fail "the unhide copy ended with code $rc"
  # A running copy removes the request within its 6-second poll.
  wait_until 9 bash -c "! tr -d '\r' <'$E2E_INI' | grep -qi '^unhide='" || fail "the request stayed (round $r)"
  figure '%-34s %-8s %s\n' "unhide round trip $r" "$(widgets)" "$(lost firstTimeRun | tr '\n' ';')"
  [ -z "$(lost firstTimeRun)" ] || fail "lost in round $r: $(lost firstTimeRun)"
done
kill -0 "$first" && kill -0 "$second" || fail "a copy ended"
[ "$(widgets)" -ge 2 ] || fail "a widget window went away"
note "ok"
