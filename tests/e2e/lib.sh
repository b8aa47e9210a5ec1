# Sourced by every end-to-end journey: drives the real planet.exe in the run's X display and Wine
# prefix (set up by scripts/test.sh, or by the journey itself when run alone) and observes it through
# settings.ini and the screen. Every wait polls for its condition with a bound.
set -uo pipefail

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_DIST=${ORVELLE_DIST:-$E2E_ROOT/build/win/dist}
E2E_TOOLS=${ORVELLE_TOOLS:-$E2E_DIST/../tools}  # the journeys' own Windows tools, built beside the program
E2E_OWN_ENV=""
E2E_PIDS=()
E2E_NAME=$(basename "$0" .sh)

# In a test run the journey takes a free lane: the run prepared its display and prefix.
if [ -z "${WINEPREFIX:-}" ] && [ -n "${ORVELLE_LANES_DIR:-}" ] && [ -n "${ORVELLE_LANES:-}" ]; then
  source "$E2E_ROOT/scripts/wine-env.sh"
  orvelle_take_lane
  source "$ORVELLE_LANES_DIR/$ORVELLE_LANE/env.sh" || exit 1
  # Nothing an earlier journey of the lane left running (one ctest ended at its time limit, say) may
  # answer for this one: every program of the lane's prefix ends, and its server starts afresh.
  wineserver -k >/dev/null 2>&1
  wineserver -p 7>&- 8>&- 9>&- >/dev/null 2>&1
fi
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  source "$E2E_ROOT/scripts/wine-env.sh"
  orvelle_env_start >/dev/null || exit 1  # a temporary folder of its own
  E2E_OWN_ENV=1
fi
E2E_SETTINGS_DIR="$ORVELLE_APPDATA/Orvelle"
E2E_INI="$E2E_SETTINGS_DIR/settings.ini"
E2E_SHOTS="${ORVELLE_ENV_DIR:-$E2E_ROOT/build}/shots"
mkdir -p "$E2E_SHOTS"

no_planet_window() { ! xdotool search --onlyvisible --name '^planet Widget$' >/dev/null 2>&1; }

# Ends the program the hard way and waits until its windows are gone, so the next start cannot be
# mistaken for this one.
stop_planet() {
  local p
  for p in "${E2E_PIDS[@]}"; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  E2E_PIDS=()
  wait_until 10 no_planet_window
}

e2e_cleanup() {
  stop_planet
  if [ -n "$E2E_OWN_ENV" ]; then
    orvelle_env_stop
    rm -rf "$ORVELLE_ENV_DIR/prefix"
    echo "[$E2E_NAME] screenshots in $E2E_SHOTS"
  fi
  return 0
}
trap e2e_cleanup EXIT

# A failure keeps a picture of the screen as it was, beside the journey's other screenshots.
fail() {
  echo "FAIL [$E2E_NAME]: $*" >&2
  import -window root "$E2E_SHOTS/$E2E_NAME-failure.png" 2>/dev/null
  exit 1
}
note() { echo "[$E2E_NAME] $*"; }

# Fresh settings: no folder at all, or a file with the given "key=value" lines.
fresh_settings() {
  rm -rf "$E2E_SETTINGS_DIR"
  [ $# -eq 0 ] && return 0
  mkdir -p "$E2E_SETTINGS_DIR"
  { printf '[Software\\Orvelle]\r\n'; local kv; for kv in "$@"; do printf '%s\r\n' "$kv"; done; } >"$E2E_INI"
}

# The value of a key in settings.ini, as the file holds it (empty when absent).
ini() { [ -f "$E2E_INI" ] && tr -d '\r' <"$E2E_INI" | sed -n "s/^$1=//Ip" | tail -1; }
ini_has() { [ -f "$E2E_INI" ] && tr -d '\r' <"$E2E_INI" | grep -qi "^$1="; }
ini_set() {  # adds or replaces a key, as another program would
  tr -d '\r' <"$E2E_INI" | grep -vi "^$1=" | sed 's/$/\r/' >"$E2E_INI.tmp"
  printf '%s=%s\r\n' "$1" "$2" >>"$E2E_INI.tmp"
  mv "$E2E_INI.tmp" "$E2E_INI"
}

# The one memory tolerance of the journeys that repeat an action (reloads, openings of the
# preferences): measured from a reading after a warm-up, the process's private memory may grow by the
# heap's own noise and no more, however many repetitions follow: the 2.6 KB a repetition once kept
# would pass it within a hundred. Under Wine the object and handle counts of another process
# read 0, so memory (from /proc) and the program's X windows are what these journeys measure.
E2E_GROWTH_ALLOWED_KB=256
# A figure of the program's process from /proc: RssAnon (private memory) or VmRSS, in KB.
proc_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$E2E_PID/status" 2>/dev/null; }
# Every window the program creates, hidden ones too, is an X window of its class.
x_windows() { xdotool search --class 'planet.exe' 2>/dev/null | wc -l; }

# Keys that only a Save from the preferences writes: nothing else in the program writes them.
E2E_SAVE_ONLY=(defaultEditor openFile dblClickCommand debug)
# saved_file KEY...: settings.ini as a Save leaves it, kept in E2E_SAVED for `saved KEY`. A Save
# rewrites the file once per key, so a single reading can land before it, or in its middle and see the
# file cut short: the reading counts once it holds every key only a Save writes and each KEY given,
# and a second reading a moment later finds it unchanged.
saved_file() {
  local now k
  now=$(tr -d '\r' <"$E2E_INI" 2>/dev/null) || return 1
  for k in "${E2E_SAVE_ONLY[@]}" "$@"; do grep -qi "^$k=" <<<"$now" || return 1; done
  sleep 0.1
  [ "$(tr -d '\r' <"$E2E_INI" 2>/dev/null)" = "$now" ] || return 1
  E2E_SAVED=$now
}
saved() { sed -n "s/^$1=//Ip" <<<"$E2E_SAVED" | tail -1; }
saved_has() { grep -qi "^$1=" <<<"$E2E_SAVED"; }
# The values of several keys in one reading of the file, so keys written one after another are seen
# together or not at all: ini_values_are KEY=VALUE... (spaces in the file's values ignored).
ini_values_are() {
  local now kv v
  now=$(tr -d '\r' <"$E2E_INI" 2>/dev/null) || return 1
  for kv in "$@"; do
    v=$(sed -n "s/^${kv%%=*}=//Ip" <<<"$now" | tail -1 | tr -d ' ')
    [ "$v" = "${kv#*=}" ] || return 1
  done
}

# Polls a command until it succeeds or the seconds run out, every E2E_POLL seconds (0.05). A command
# that starts a Windows program costs more than that itself: those poll every 0.2 s (wait_until_wine),
# so the waiting does not take the processor from the program it waits for.
wait_until() {
  local seconds=$1; shift
  local end=$((SECONDS + seconds))
  while [ $SECONDS -lt "$end" ]; do "$@" && return 0; sleep "${E2E_POLL:-0.05}"; done
  "$@"
}
wait_until_wine() { E2E_POLL=0.2 wait_until "$@"; }

# Wine traces every message box it opens, with its text: the journey reads them from this log.
E2E_BOX_LOG="$E2E_SHOTS/$E2E_NAME-boxes.log"

# Starts the program and waits for the widget's first frame.
launch_planet() {
  wait_until 10 no_planet_window || fail "a widget window from before is still there"
  : >"$E2E_BOX_LOG"
  WINEDEBUG=-all,trace+msgbox wine "$E2E_DIST/planet.exe" "$@" >/dev/null 2>>"$E2E_BOX_LOG" &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  wait_until 30 planet_drawn || fail "the widget window did not appear"
}
# Start-up is over: the program builds its preferences window just after the widget's first frame,
# and a click or key sent meanwhile waits for it (under Wine the keyboard focus even follows only then).
started_up() { [ "$(timeout -k 3 30 wine "$E2E_TOOLS/probe.exe" --started 2>/dev/null | tr -d '\r')" = yes ]; }
# The widget answers: whatever it was doing when asked is done.
planet_answers() { [ "$(timeout -k 3 30 wine "$E2E_TOOLS/probe.exe" --answers 2>/dev/null | tr -d '\r')" = yes ]; }
# Starts the program and waits until its start-up is over, as a user sees the widget and then acts.
start_planet() {
  launch_planet "$@"
  wait_until_wine 30 started_up || fail "start-up did not finish"
}

# The window is up and holds its first frame (before that it is a 1 x 1 stub).
planet_drawn() { local g; g=($(geometry 2>/dev/null)) && [ "${g[2]:-0}" -gt 1 ]; }

planet_running() { kill -0 "$E2E_PID" 2>/dev/null; }

planet_window() { xdotool search --onlyvisible --name '^planet Widget$' 2>/dev/null | head -1 | grep .; }

# "x y width height" of the widget window on screen.
geometry() {
  local w; w=$(planet_window) || return 1
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$X $Y $WIDTH $HEIGHT"
}

screenshot() {
  local f="$E2E_SHOTS/$E2E_NAME-$1.png"
  import -window root "$f"
  echo "$f"
}

# Bounding box "w h x y" of the pixels that differ from the black desktop inside a region.
drawn_box() {
  convert "$1" -crop "$2" +repage -fuzz 3% -trim -format '%w %h %X %Y' info: 2>/dev/null
}

# Drag with the left button from (x, y) by (dx, dy), in a few steps as a hand would.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 i
  xdotool mousemove "$x" "$y" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x + dx * i / 8)) $((y + dy * i / 8)); sleep 0.05
  done
  # Under load the window manager may still be a step behind: the pointer rests at the end a while,
  # moved there once more, before the button comes up.
  sleep 0.2
  xdotool mousemove $((x + dx)) $((y + dy)); sleep 0.3
  xdotool mouseup 1
}

near() { local a=$1 b=$2 tol=$3; [ $((a > b ? a - b : b - a)) -le "$tol" ]; }

# Everything sent to the widget before is handled: a right-click after it, where the widget is now,
# opens the menu (the program takes its input in order), and Escape closes it again. Stands in for a
# sleep after input whose effect is that nothing happens.
input_handled() {
  local x y
  read -r x y < <(center_of_planet) || fail "no widget to right-click"
  xdotool mousemove "$x" "$y" click 3
  wait_until 5 menu_open || fail "the menu did not open after the input before it"
  xdotool key Escape
  wait_until 5 menu_closed || fail "the menu did not close"
}
menu_closed() { ! menu_open; }

# Opens the right-click menu over the planet and picks the item that many places above the bottom
# (menu_from_bottom) or below the top (menu_from_top).
menu_pick() {
  local x=$1 y=$2 key=$3 count=$4 keys=()
  xdotool mousemove "$x" "$y" click 3
  wait_until 5 menu_open || fail "the menu did not open"
  for _ in $(seq 1 "$count"); do keys+=("$key"); done
  xdotool key --delay 60 "${keys[@]}" Return
}
menu_from_bottom() { menu_pick "$1" "$2" Up "$3"; }
menu_from_top() { menu_pick "$1" "$2" Down "$3"; }

# The text of every message box the program opened since its start, one a line.
boxes_shown() { tr -d '\r' <"$E2E_BOX_LOG" | sed -n 's/.*:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p'; }
# Visible message boxes: they carry the program's title.
box_windows() { xdotool search --onlyvisible --name '^orvelle$' 2>/dev/null; }
box_open() { box_windows | grep -q .; }

# An open popup menu is a visible window of the program without a title. The widget's hint is one
# too, but Wine maps it as a normal window and a menu as a dialog-type one.
menu_open() {
  local w
  for w in $(xdotool search --onlyvisible --class 'planet.exe' 2>/dev/null); do
    [ -z "$(xdotool getwindowname "$w" 2>/dev/null)" ] || continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_NORMAL' || return 0
  done
  return 1
}

center_of_planet() {
  local g; g=($(geometry)) || return 1
  echo "$((g[0] + g[2] / 2)) $((g[1] + g[3] / 2))"
}

# A pixel of the planet as drawn on the screen, "x y": the middle of the box of drawn pixels inside the
# widget window, when that pixel is drawn itself. Nothing (and failure) when no pixel is drawn there,
# so a click meant for the planet never lands on the desktop behind a transparent spot.
drawn_pixel() {
  local g box shot="$E2E_SHOTS/$E2E_NAME-pixel.png" x y level
  g=($(geometry)) || return 1
  import -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" +repage "$shot" 2>/dev/null || return 1
  box=($(convert "$shot" -fuzz 3% -trim -format '%w %h %X %Y' info: 2>/dev/null)) || return 1
  [ "${#box[@]}" -eq 4 ] && [ "${box[0]}" -gt 1 ] || return 1
  x=$((${box[2]#+} + box[0] / 2)) y=$((${box[3]#+} + box[1] / 2))
  level=$(convert "$shot" -colorspace gray -format "%[fx:p{$x,$y}.r]" info: 2>/dev/null) || return 1
  awk -v l="$level" 'BEGIN { exit !(l > 0.03) }' || return 1
  echo "$((g[0] + x)) $((g[1] + y))"
}

# Mean brightness (0..1) of the screen inside the widget window: 0 when the planet is not drawn.
# Prints nothing when there is no widget window or no screenshot.
planet_brightness() {
  local g; g=($(geometry)) || return 1
  xdotool mousemove 1900 1060   # the pointer and the widget's tooltip are not the planet
  local shot="$E2E_SHOTS/$E2E_NAME-probe.png"
  rm -f "$shot"
  import -window root -crop "${g[2]}x${g[3]}+${g[0]}+${g[1]}" "$shot" 2>/dev/null || return 1
  convert "$shot" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null
}
# A brightness that could not be measured ends the journey: compared as a number it would pass for
# "dark", and a program that died would look hidden.
measured_brightness() {
  local b; b=$(planet_brightness)
  [[ "$b" =~ ^[0-9]*\.?[0-9]+(e-?[0-9]+)?$ ]] ||
    fail "no brightness measured ('$b'): the widget window or the screenshot is missing"
  echo "$b"
}
planet_shown() { local b; b=$(measured_brightness) || exit 1; awk -v b="$b" 'BEGIN { exit !(b > 0.05) }'; }
planet_invisible() { local b; b=$(measured_brightness) || exit 1; awk -v b="$b" 'BEGIN { exit !(b < 0.01) }'; }

# The widget window has the X focus, so keys and the wheel reach it.
# Restarts the prefix's server, so the desktop and every program read the registry anew (the display
# scale, the Windows version).
restart_wine_server() {
  wineserver -k >/dev/null 2>&1
  wineserver -w >/dev/null 2>&1
  wineserver -p 7>&- 8>&- 9>&- >/dev/null 2>&1
}

# set_dpi N: the prefix's display scale, which the desktop reads when it starts.
set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  restart_wine_server
}

# first_start_prefs_centred WIDTH [LABEL]: a first start opens the preferences WIDTH pixels wide (within
# one) in the middle of the 1920 x 1080 screen.
first_start_prefs_centred() {
  local width=$1 label=${2:+$2: } left top right bottom
  fresh_settings "maximiseFormX=100" "maximiseFormY=100" "gaugeSize=50" "firstTimeRun=true" "lastSelectedTab=general"
  start_planet
  wait_until 10 bash -c "xdotool search --onlyvisible --name '^Orvelle Preferences\$' >/dev/null" ||
    fail "${label}the preferences did not open at the first start"
  read -r _ left top right bottom _ < <(timeout -k 3 30 wine "$E2E_TOOLS/wininfo.exe" "Orvelle Preferences" | tr -d '\r' | head -1)
  note "${label}preferences at $left,$top to $right,$bottom"
  near $((right - left)) "$width" 1 || fail "${label}the preferences are $((right - left)) pixels wide, not $width"
  near $(((left + right) / 2)) 960 1 && near $(((top + bottom) / 2)) 540 1 ||
    fail "${label}the preferences are not centred: centre at $(((left + right) / 2)),$(((top + bottom) / 2))"
}

# Whether a Windows program of this journey's prefix whose command line holds TEXT still runs (a
# command the widget started, say): other lanes run programs of the same names in prefixes of their own.
wine_program_running() {
  local p
  for p in $(pgrep -f -- "$1"); do
    tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
planet_active() { local w; w=$(planet_window) && [ "$(xdotool getactivewindow 2>/dev/null)" = "$w" ]; }
# Clicks the widget at (x, y) and waits until it is the active window: a key or wheel event sent
# before then would be lost, and a lost event must not pass for an ignored one.
click_and_activate() {
  local try
  # A window of another program (a command's console) may still be closing over the widget: retry.
  for try in 1 2 3 4 5; do
    xdotool mousemove "$1" "$2" click 1
    wait_until 2 planet_active && return 0
  done
  fail "the widget did not become the active window after a click"
}

# F5 on the widget at (x, y), reload number N; done when a new widget window has replaced the old one
# and shows its frame.
reload_by_key() {
  local x=$1 y=$2 n=$3 before; before=$(planet_window)
  # Under Wine a rebuilt window is active but has no X keyboard focus until it is clicked.
  click_and_activate "$x" "$y"
  xdotool key F5
  wait_until 10 bash -c "w=\$(xdotool search --onlyvisible --name '^planet Widget\$' 2>/dev/null | head -1); [ -n \"\$w\" ] && [ \"\$w\" != '$before' ]" ||
    fail "reload $n did not rebuild the window"
  wait_until 5 planet_drawn || fail "reload $n drew nothing"
}
