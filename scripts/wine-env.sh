# Sourced, not run: a private X display, window manager and 32-bit Wine prefix for one run.
#   orvelle_env_start [DIR]  sets DISPLAY, WINEPREFIX and friends; everything lives under DIR, a new
#                            temporary folder when none is given
#   orvelle_env_stop         ends every process the start began
#   orvelle_prefix_template DIR  boots a prefix once into DIR (kept for later runs); with
#                            ORVELLE_PREFIX_TEMPLATE naming it, every start copies it instead of
#                            booting a prefix of its own (8-10 s of wineboot, every time)
# Each run has its own display and prefix, so runs never share settings or windows: Xvfb picks a
# display number no other server holds (-displayfd), and a prefix is never shared, so one run's
# `wineserver -k` cannot end another run's programs.

# The display Xvfb picked, once it answers; fails when the server died or is not the one we started.
orvelle_wait_display() {
  local pid=$1 numberFile=$2 n="" i
  for i in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || return 1
    n=$(tr -dc '0-9' <"$numberFile" 2>/dev/null)
    [ -n "$n" ] && break
    sleep 0.1
  done
  [ -n "$n" ] || return 1
  # The display's socket must be held by the server we started, not by one that got there first.
  ss -xlp 2>/dev/null | grep -F "/tmp/.X11-unix/X$n " | grep -q "pid=$pid," || return 1
  for i in $(seq 1 50); do
    DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && { echo "$n"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Openbox's own settings without its mouse menus and with one desktop: a right-click or a wheel that
# misses a window would otherwise open a menu that takes every later click of the display, or switch
# to an empty desktop, and spoil every journey after it in the same display.
orvelle_openbox_config() {
  awk '
    /<mousebind/ { block = $0; inbind = 1; next }
    inbind { block = block "\n" $0; if (/<\/mousebind>/) { inbind = 0; if (block !~ /ShowMenu|GoToDesktop/) print block }; next }
    /<desktops>/ { indesk = 1 }
    /<\/desktops>/ { indesk = 0 }
    indesk { sub(/<number>[0-9]+<\/number>/, "<number>1</number>") }
    { print }' /etc/xdg/openbox/rc.xml
}

# Waits until the window manager of that process id runs the display; fails when it ended or took 5 s.
orvelle_wait_wm() {
  local i
  for i in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || return 1
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}

orvelle_wine_vars() {
  export WINEPREFIX="$1" WINEARCH=win32 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedbg.exe=d"
}

# Boots $WINEPREFIX and gives it what every run needs: no sound device, and the fonts the program
# names that Wine ships but does not install.
orvelle_prefix_boot() {
  wineboot -i 7>&- 8>&- 9>&-
  wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d '' /f 7>&- 8>&- 9>&-
  local f
  for f in tahoma tahomabd marlett; do
    if [ -f "/usr/share/wine/fonts/$f.ttf" ]; then
      cp -n "/usr/share/wine/fonts/$f.ttf" "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
    fi
  done
}

# A prefix booted once and kept for copying. Built aside and renamed into place, under a lock, so a
# run never copies a half-booted one; its server ends on its own, which writes the registry to disk.
orvelle_prefix_template() {
  local dir=$1
  mkdir -p "$(dirname "$dir")"
  (
    flock 6
    [ -f "$dir/system.reg" ] && exit 0
    rm -rf "$dir.new"
    orvelle_wine_vars "$dir.new"
    unset DISPLAY
    orvelle_prefix_boot >"$dir.log" 2>&1
    wineserver -w
    [ -f "$dir.new/system.reg" ] || { echo "booting a Wine prefix failed (see $dir.log)" >&2; exit 1; }
    rm -rf "$dir" && mv "$dir.new" "$dir"
  ) 6>"$dir.lock"
}

orvelle_env_start() {
  local dir=${1:-}
  if [ -z "$dir" ]; then
    dir=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-run.XXXXXX") || return 1
  fi
  mkdir -p "$dir"
  ORVELLE_ENV_DIR=$(cd "$dir" && pwd)
  local n="" attempt
  for attempt in 1 2 3; do
    rm -f "$ORVELLE_ENV_DIR/display"
    # Descriptors 7 to 9 may hold a run's locks (builds, machine slots): a server must not keep them.
    Xvfb -displayfd 3 -screen 0 "${ORVELLE_SCREEN:-1920x1080x24}" -nolisten tcp \
      3>"$ORVELLE_ENV_DIR/display" >"$ORVELLE_ENV_DIR/xvfb.log" 2>&1 7>&- 8>&- 9>&- &
    ORVELLE_XVFB_PID=$!
    n=$(orvelle_wait_display "$ORVELLE_XVFB_PID" "$ORVELLE_ENV_DIR/display") && break
    kill "$ORVELLE_XVFB_PID" 2>/dev/null
    wait "$ORVELLE_XVFB_PID" 2>/dev/null
    ORVELLE_XVFB_PID="" n=""
  done
  if [ -z "$n" ]; then
    echo "the X server did not start (see $ORVELLE_ENV_DIR/xvfb.log)" >&2
    return 1
  fi
  export DISPLAY=":$n"
  # The window manager is up once it names itself on the root window; a click before that is lost.
  # Seen once: an openbox started beside another run's could not open the display. It gets three tries.
  ORVELLE_WM_PID=""
  orvelle_openbox_config >"$ORVELLE_ENV_DIR/openbox-rc.xml"
  for attempt in 1 2 3; do
    openbox --config-file "$ORVELLE_ENV_DIR/openbox-rc.xml" >>"$ORVELLE_ENV_DIR/openbox.log" 2>&1 7>&- 8>&- 9>&- &
    ORVELLE_WM_PID=$!
    orvelle_wait_wm "$ORVELLE_WM_PID" && break
    kill "$ORVELLE_WM_PID" 2>/dev/null
    wait "$ORVELLE_WM_PID" 2>/dev/null
    ORVELLE_WM_PID=""
  done
  if [ -z "$ORVELLE_WM_PID" ]; then
    echo "the window manager did not start (see $ORVELLE_ENV_DIR/openbox.log)" >&2
    kill "$ORVELLE_XVFB_PID" 2>/dev/null
    return 1
  fi
  orvelle_wine_vars "$ORVELLE_ENV_DIR/prefix"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    if [ -f "${ORVELLE_PREFIX_TEMPLATE:-/nonexistent}/system.reg" ]; then
      cp -a "$ORVELLE_PREFIX_TEMPLATE" "$WINEPREFIX"
    else
      orvelle_prefix_boot >"$ORVELLE_ENV_DIR/wineboot.log" 2>&1
    fi
  fi
  wineserver -p 7>&- 8>&- 9>&- || true  # already persistent when an earlier step started it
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

# orvelle_take_lane: in a test run, takes a free lane of those the run named (ORVELLE_LANES, folders of
# ORVELLE_LANES_DIR) and names it in ORVELLE_LANE; the caller then sources the lane's env.sh (at its own
# top level: the file declares, and a declaration inside a function would stay in it). The lane stays
# taken while this shell's process lives: a small holder keeps the lock on it, so no program started
# from here (Wine's lasting ones included) can hold the lane after the test, and a test ended by force
# frees it at once.
orvelle_take_lane() {
  local owner=$$ lane taken holder
  while :; do
    for lane in $ORVELLE_LANES; do
      taken="$ORVELLE_LANES_DIR/$lane/taken.$owner"
      flock -n "$ORVELLE_LANES_DIR/$lane/lock" sh -c 'touch "$1"; while kill -0 "$2" 2>/dev/null; do sleep 0.2; done' \
        sh "$taken" "$owner" </dev/null >/dev/null 2>&1 6>&- 7>&- 8>&- 9>&- &
      holder=$!
      # The holder says it has the lane, or ends at once when another test holds it.
      while [ ! -e "$taken" ] && kill -0 "$holder" 2>/dev/null; do sleep 0.02; done
      if [ -e "$taken" ]; then
        rm -f "$taken"
        ORVELLE_LANE=$lane
        return 0
      fi
    done
    sleep 0.2
  done
}
