#!/usr/bin/env bash
# At 150 percent (144 DPI) the first start looks the same whichever Windows Wine plays: XP, 7 or 10.
# The manifest's DPI awareness and the scale paths are read differently by each, so each one starts the
# program once with the preferences open: they are 9090 twips wide (909 pixels) and centred, and the
# widget is drawn at one and a half times its 100-percent size.
source "$(dirname "$0")/lib.sh"

wine_setting() {  # wine_setting KEY NAME: the value's data, nothing when it is absent
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" 'tolower($1) == tolower(n) { print $3 }'
}
restart_wineserver() {
  # The desktop process reads the DPI, and every program the Windows version, when it starts.
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  wineserver -p 7>&- 8>&- 9>&- >/dev/null 2>&1
}
set_scale_and_windows() {  # DPI and Wine's Windows version (empty: Wine's own default), one restart
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  if [ -n "$2" ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /d "$2" /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
  fi
  restart_wineserver
}

# A lane's prefix serves the journeys after this one: it gets back its DPI and Windows version
# whatever happens.
old_version=$(wine_setting 'HKCU\Software\Wine' Version)
restore() {
  stop_planet
  set_scale_and_windows 96 "$old_version"
  e2e_cleanup
}
trap restore EXIT

# Each version as Wine names it, and what GetVersionEx then answers a program with no list of supported
# systems in its manifest (Windows 8.1 and later answer 6.2 to such a program, as they do).
versions=(
  "winxp 5.1"
  "win7  6.1"
  "win10 6.2"
)
for row in "${versions[@]}"; do
  read -r name reported <<<"$row"
  set_scale_and_windows 144 "$name"
  windows=$(timeout -k 3 30 wine "$E2E_TOOLS/probe.exe" --windows 2>/dev/null | tr -d '\r')
  note "$name: Windows $windows at $(($(wine_setting 'HKCU\Control Panel\Desktop' LogPixels))) DPI"
  [ "${windows%.*}" = "$reported" ] || fail "Wine set to $name reports Windows $windows, not $reported"

  fresh_settings "maximiseFormX=100" "maximiseFormY=100" "gaugeSize=50" "firstTimeRun=true" "lastSelectedTab=general"
  start_planet
  wait_until 10 bash -c "xdotool search --onlyvisible --name '^Orvelle Preferences\$' >/dev/null" ||
    fail "$name: the preferences did not open at the first start"
  read -r _ left top right bottom _ < <(timeout -k 3 30 wine "$E2E_TOOLS/wininfo.exe" "Orvelle Preferences" | tr -d '\r' | head -1)
  note "$name: preferences at $left,$top to $right,$bottom"
  near $((right - left)) 909 1 || fail "$name: the preferences are $((right - left)) pixels wide, not 909"
  near $(((left + right) / 2)) 960 1 && near $(((top + bottom) / 2)) 540 1 ||
    fail "$name: the preferences are not centred: centre at $(((left + right) / 2)),$(((top + bottom) / 2))"
  # Zoom 0.5 of the 570-pixel planet, one and a half times: 427.5 pixels.
  read -r x y w h < <(geometry)
  note "$name: widget window at $x,$y size ${w}x$h"
  near "$w" 428 1 && near "$h" 428 1 || fail "$name: the planet window is ${w}x$h, not 428x428"
  screenshot "$name" >/dev/null
  stop_planet
done
note "ok"
