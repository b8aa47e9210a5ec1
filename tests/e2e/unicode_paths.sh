#!/usr/bin/env bash
# The program installed in a folder whose name holds letters outside the system's code page, with
# the user's roaming application-data folder moved to such a folder too (through the user shell
# folders in the registry, as a profile under a name like 张伟 has it): the planet is drawn, the
# settings folder and file appear there, a position written at close is read back at the next start,
# and the file stays in the code page's encoding (no UTF-16), as files written before were.
source "$(dirname "$0")/lib.sh"
SYSCOMMAND="$E2E_DIST/../tools/syscommand.exe"

name="Zoë 张伟"
install="$WINEPREFIX/drive_c/$name"
roaming_win="C:\\users\\$name\\AppData\\Roaming"
roaming="$WINEPREFIX/drive_c/users/$name/AppData/Roaming"
shell_keys=('HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
            'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders')

# The prefix is shared with the journeys that follow: the folders go back to what they were.
saved=()
for k in "${shell_keys[@]}"; do
  saved+=("$(wine reg query "$k" /v AppData 2>/dev/null | tr -d '\r' | sed -n 's/^ *AppData *\(REG_[A-Z_]*\) *\(.*\)$/\1|\2/p')")
done
restore() {
  local i type value
  for i in 0 1; do
    type=${saved[$i]%%|*} value=${saved[$i]#*|}
    if [ -n "${saved[$i]}" ]; then
      wine reg add "${shell_keys[$i]}" /v AppData /t "$type" /d "$value" /f >/dev/null 2>&1
    else
      wine reg delete "${shell_keys[$i]}" /v AppData /f >/dev/null 2>&1
    fi
  done
  rm -rf "$install" "$WINEPREFIX/drive_c/users/$name"
}
trap 'stop_planet; restore; e2e_cleanup' EXIT
[ -n "${saved[0]}" ] || fail "the user shell folders name no AppData to go back to"

rm -rf "$install" "$roaming"
mkdir -p "$install" "$roaming"
cp -r "$E2E_DIST/." "$install/"
for k in "${shell_keys[@]}"; do
  wine reg add "$k" /v AppData /t REG_SZ /d "$roaming_win" /f >/dev/null 2>&1 || fail "could not move AppData"
done
E2E_DIST=$install
E2E_SETTINGS_DIR="$roaming/Orvelle"
E2E_INI="$E2E_SETTINGS_DIR/settings.ini"

start_planet
wait_until 10 planet_shown || fail "the planet is not drawn when installed in '$name'"
shot=$(screenshot drawn)
read -r x0 y0 w0 h0 < <(geometry)
note "drawn at $x0,$y0 in ${w0}x$h0 ($shot)"
wait_until 10 bash -c "[ -f '$E2E_INI' ]" || fail "no settings file in the moved application-data folder"
wait_until 10 bash -c "[ \"\$(tr -d '\r' <'$E2E_INI' | sed -n 's/^firstTimeRun=//p')\" = false ]" ||
  fail "start-up did not write firstTimeRun to the settings file"

# Dragged somewhere new (the first start puts the window's corner at 0,0), then closed as the
# taskbar closes it: the position is written ...
read -r cx cy < <(center_of_planet)
drag "$cx" "$cy" 240 130
dragged_away() { local g; g=($(geometry)) && [ $((g[0] - x0)) -gt 100 ] && [ $((g[1] - y0)) -gt 50 ]; }
wait_until 5 dragged_away
read -r x1 y1 _ _ < <(geometry)
want_x=$((x1 - x0)) want_y=$((y1 - y0))
[ "$want_x" -gt 100 ] && [ "$want_y" -gt 50 ] || fail "the drag did not move the widget ($x0,$y0 to $x1,$y1)"
ini_set maximiseFormX "1"  # only the save at close can put the position back
timeout 20 wine "$SYSCOMMAND" close "planet Widget" >/dev/null 2>&1 || fail "no widget window took the Close command"
wait_until 15 bash -c "! kill -0 $E2E_PID 2>/dev/null" || fail "the Close command did not end the program"
[ "$(ini maximiseFormX | tr -d ' ')" = "$want_x" ] && [ "$(ini maximiseFormY | tr -d ' ')" = "$want_y" ] ||
  fail "saved '$(ini maximiseFormX)','$(ini maximiseFormY)', not $want_x,$want_y"
note "saved position $want_x,$want_y"

# ... and read back at the next start.
start_planet
read -r x2 y2 _ _ < <(geometry)
[ "$x2 $y2" = "$x1 $y1" ] || fail "the widget came back at $x2,$y2, not at $x1,$y1"
[ "$(head -c 2 "$E2E_INI" | od -An -tx1 | tr -d ' ')" != fffe ] || fail "the settings file became UTF-16"
grep -q $'^\\[Software\\\\Orvelle\\]\r$' "$E2E_INI" || fail "the settings file lost its section line: $(head -c 80 "$E2E_INI")"
note "ok"
