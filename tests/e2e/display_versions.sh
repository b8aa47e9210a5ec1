#!/usr/bin/env bash
# At 150 percent (144 DPI) the first start looks the same whichever Windows Wine plays: XP, 7 or 10.
# The manifest's DPI awareness and the scale paths are read differently by each, so each one starts the
# program once with the preferences open: they are 9090 twips wide (909 pixels) and centred, and the
# widget is drawn at one and a half times its 100-percent size.
source "$(dirname "$0")/lib.sh"

wine_setting() {  # wine_setting KEY NAME: the value's data, nothing when it is absent
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v n="$2" 'tolower($1) == tolower(n) { print $3 }'
}
set_scale_and_windows() {  # DPI and Wine's Windows version (empty: Wine's own default), one restart
  if [ -n "$2" ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /d "$2" /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
  fi
  set_dpi "$1"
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

  first_start_prefs_centred 909 "$name"
  # Zoom 0.5 of the 570-pixel planet, one and a half times: 427.5 pixels.
  read -r x y w h < <(geometry)
  note "$name: widget window at $x,$y size ${w}x$h"
  near "$w" 428 1 && near "$h" 428 1 || fail "$name: the planet window is ${w}x$h, not 428x428"
  screenshot "$name" >/dev/null
  stop_planet
done
note "ok"
