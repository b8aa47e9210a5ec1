# Sourced, not run: a private X display, window manager and 32-bit Wine prefix for one run.
#   orvelle_env_start DIR   sets DISPLAY, WINEPREFIX and friends; everything lives under DIR
#   orvelle_env_stop        ends every process the start began
# Each run has its own display number and prefix, so runs never share settings or windows.

orvelle_free_display() {
  local n
  for n in $(seq 91 190); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then echo "$n"; return 0; fi
  done
  return 1
}

orvelle_env_start() {
  local dir=$1
  mkdir -p "$dir"
  ORVELLE_ENV_DIR=$(cd "$dir" && pwd)
  local n; n=$(orvelle_free_display) || { echo "no free X display" >&2; return 1; }
  Xvfb ":$n" -screen 0 "${ORVELLE_SCREEN:-1920x1080x24}" -nolisten tcp >"$ORVELLE_ENV_DIR/xvfb.log" 2>&1 &
  ORVELLE_XVFB_PID=$!
  export DISPLAY=":$n"
  local i
  for i in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >"$ORVELLE_ENV_DIR/openbox.log" 2>&1 &
  ORVELLE_WM_PID=$!
  export WINEPREFIX="$ORVELLE_ENV_DIR/prefix" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot -i >"$ORVELLE_ENV_DIR/wineboot.log" 2>&1
  fi
  wineserver -p || true  # already persistent when an earlier step started it
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f >/dev/null 2>&1
  local f
  for f in tahoma tahomabd marlett; do
    if [ -f "/usr/share/wine/fonts/$f.ttf" ]; then
      cp -n "/usr/share/wine/fonts/$f.ttf" "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
  done
  export ORVELLE_APPDATA="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"
  export ORVELLE_XVFB_PID ORVELLE_WM_PID ORVELLE_ENV_DIR
  # Lets later shells join this environment: source DIR/env.sh
  export -p | grep -E ' (DISPLAY|WINE[A-Z]*|ORVELLE_[A-Z_]*)=' >"$ORVELLE_ENV_DIR/env.sh"
  return 0
}

orvelle_env_stop() {
  [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
  [ -n "${ORVELLE_WM_PID:-}" ] && kill "$ORVELLE_WM_PID" 2>/dev/null
  [ -n "${ORVELLE_XVFB_PID:-}" ] && kill "$ORVELLE_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}
