#!/usr/bin/env bash
# Installs what is missing, builds planet.exe and starts it under Wine. With a display it appears
# there; without one it runs in a virtual display and a screenshot is saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" win
exe="$root/build/win/dist/planet.exe"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEPREFIX=${WINEPREFIX:-$HOME/.wine-orvelle} WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
  exec wine "$exe" "$@"
fi

source "$root/scripts/wine-env.sh"
orvelle_env_start "$root/build/demo"
trap orvelle_env_stop EXIT
wine "$exe" "$@" &
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name '^planet Widget$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
shot="$root/build/demo/screenshot.png"
import -window root "$shot"
echo "No display: ran in a virtual one. Screenshot: $shot"
