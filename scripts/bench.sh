#!/usr/bin/env bash
# Benchmark, not a test: it prints figures and never fails because they are slow. In one run, under its own
# Xvfb + openbox + Wine prefix, it sets planet.exe against minimal programs built in the same tree. Every
# row prints the program's figure, its baseline and the ratio program / baseline (lower is better), each the
# median of BENCH_RUNS runs, the program's and the baseline's runs taken in turn so that load on the machine
# falls on both alike:
#   1. launch to the first presented frame (planet pixels on screen; also to the window being mapped):
#      rounds alternating bench/minimal_frame.exe (GDI+, the same PNG, one layered frame, idle timers of
#      the program's periods) with planet.exe as a repeat start (settings.ini present) and as a first start
#      (its settings folder deleted before each), warm wineserver. Medians, and the minimum of the runs,
#      which load can only raise.
#   1b. where that launch spends its time: bench/launch_steps.exe runs the start-up steps with a clock
#      around each, and minimal_frame.exe prints its own steps, in turn; medians of the runs, step by step.
#   2. one Ctrl+wheel step at zoom 1.2 (zoom change, the quick scale of a turning wheel, render, present;
#      the one filtered redraw once the wheel rests is printed beside it) against a bare present of
#      exactly the rectangle that step presented (same size and place in a surface of the same size
#      holding the same pixels, the same per-pixel-alpha UpdateLayeredWindow), frame by frame in turn, in
#      process (bench/wheel_step.exe). Wine cuts a layered window's shape out of its transparent pixels,
#      so the present's cost depends on the pixels; the earlier baseline, a surface of uniform
#      half-transparent grey, is printed beside it (timed in a pass of its own: between the step and
#      its bare present it changed what each present followed).
#   2b. the same step with the display at 200 percent (192 DPI; the prefix's LogPixels, then back to 96),
#      where the planet is drawn at twice the pixels, against the step at 96 DPI; and both per million
#      pixels presented.
#   3. user+system CPU time of both programs idling side by side, over BENCH_RUNS windows of BENCH_IDLE_S.
#   4. their resident memory (VmRSS), sampled at the end of each idle window.
#   5. opening the preferences window (the menu command to the window's first complete paint) against a
#      plain window that creates as many stock controls of the same kinds and paints them, in process,
#      alternating (bench/prefs_open.exe, BENCH_PREFS_ROUNDS openings each run), and the opening step by
#      step as the program marks its steps. The program's window opens as the menu opens it (made hidden
#      at start-up, kept hidden by Close), and also built first, as the start-up builds it.
#   6. planet.exe's resident memory with the preferences window open (a first start opens it) and after
#      Escape has closed it (one sample each; Close keeps the window, hidden).
#   7. one corner-resize step of the preferences window (a drag step of 12 pixels: new size, controls
#      scaled from the recorded geometry in deferred batches, whole window painted) against the same window
#      brought to the same size with its own size handling kept out, the same control rectangles and fonts
#      set in ONE BeginDeferWindowPos/DeferWindowPos/EndDeferWindowPos batch, and painted (prefs_open.exe).
#   8. the preferences' Save written as one commit of the settings store (lock, read, edit, flushed copy
#      swapped in) against the same keys written as before the store, one WritePrivateProfileStringW each,
#      with every value changed and with one changed (bench/settings_commit.exe, in turn, round by round).
#   9. one key: one commit against one WritePrivateProfileStringW (settings_commit.exe).
# Knobs: BENCH_RUNS (runs of every row, 9), BENCH_IDLE_S (seconds of each idle window, 30: the periods
# 2.5 and 6 s of the idle timers both fit it whole), BENCH_FRAMES (20 wheel steps per run),
# BENCH_PREFS_ROUNDS (5 openings and resize steps per run).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${BENCH_RUNS:-9}
idle_s=${BENCH_IDLE_S:-30}
frames=${BENCH_FRAMES:-20}
settle_s=3
hold_ms=400  # a launched program lives this long after its first frame, so it finishes starting up
work=$root/build/bench
mkdir -p "$work"
note() { echo "bench: $*" >&2; }

note "building"
bash "$root/scripts/build.sh" win >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
planet_exe=$root/build/win/dist/planet.exe
minimal_exe=$root/build/win/bench/minimal_frame.exe
wheel_exe=$root/build/win/bench/wheel_step.exe
prefs_exe=$root/build/win/bench/prefs_open.exe
idle_exe=$root/build/win/bench/idle_ticks.exe
commit_exe=$root/build/win/bench/settings_commit.exe
prefs_rounds=${BENCH_PREFS_ROUNDS:-5}
planet_caption='planet Widget'
minimal_caption='Orvelle minimal frame'
# The PNG planet.exe loads, as a Windows path (Z: is the Unix root).
image_unix=$root/build/win/dist/resources/images/orvelle.png
image_win="Z:${image_unix//\//\\}"

# The watcher sees the frame itself; without X headers we fall back to polling xdotool, which sees the
# mapping only and costs a process per poll.
xwatch=""
if cc -O2 -o "$work/xwatch" "$root/bench/xwatch.c" -lX11 >"$work/xwatch-build.log" 2>&1; then
  xwatch=$work/xwatch
else
  note "no X11 headers (libx11-dev): timing launches with xdotool, window mapping only"
fi

source "$root/scripts/wine-env.sh"
running=()  # pids of programs left running for the idle and memory figures
watchers=()
cleanup() {
  local p
  for p in "${running[@]}"; do kill "$p" 2>/dev/null; done
  for p in "${watchers[@]}"; do wait "$p" 2>/dev/null; done
  orvelle_env_stop
}
trap cleanup EXIT
trap 'exit 130' INT TERM
note "starting Xvfb, openbox and Wine"
orvelle_env_start "$work/env" || exit 1
# Wine reads the DPI when its desktop process starts: the prefix's server is started again around it.
bench_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -k >/dev/null 2>&1; wineserver -w >/dev/null 2>&1; wineserver -p >/dev/null 2>&1
}
# The prefix is kept from the run before: one stopped at 200 percent would measure everything there.
bench_dpi 96
settings_dir=$ORVELLE_APPDATA/Orvelle
export XWATCH_LOG=$work/programs.log
: >"$XWATCH_LOG"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Polls xdotool for a visible window; prints its launch-relative time or -1.
poll_visible() {
  local caption=$1 t0=$2 limit=$3
  while [ $(($(now_ms) - t0)) -lt "$limit" ]; do
    if xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1; then
      echo $(($(now_ms) - t0))
      return
    fi
    sleep 0.005
  done
  echo -1
}

# Launches a program, prints "MAPPED_MS DRAWN_MS" (-1 when not seen) and ends it again.
launch_once() {
  local caption=$1
  shift
  if [ -n "$xwatch" ]; then
    "$xwatch" --hold "$hold_ms" "$caption" 20000 "$@" | sed -E 's/.*mapped_ms=([-0-9.]+) drawn_ms=([-0-9.]+).*/\1 \2/'
    return
  fi
  local t0 pid mapped
  t0=$(now_ms)
  "$@" >>"$XWATCH_LOG" 2>&1 &
  pid=$!
  mapped=$(poll_visible "$caption" "$t0" 20000)
  sleep "$(awk -v ms="$hold_ms" 'BEGIN { print ms / 1000 }')"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$mapped -1"
}

# Starts a program to keep running; sets started_pid once its window is up (0 when it never came).
start_running() {
  local caption=$1 result=$2
  shift 2
  started_pid=0
  if [ -n "$xwatch" ]; then
    "$xwatch" "$caption" 20000 "$@" >"$result" &
    watchers+=($!)
    local i
    for i in $(seq 1 250); do grep -q 'drawn_ms' "$result" 2>/dev/null && break; sleep 0.1; done
    started_pid=$(sed -nE 's/^pid=([0-9]+).*/\1/p' "$result")
    started_pid=${started_pid:-0}
  else
    local t0
    t0=$(now_ms)
    "$@" >>"$XWATCH_LOG" 2>&1 &
    started_pid=$!
    poll_visible "$caption" "$t0" 20000 >"$result"
  fi
  [ "$started_pid" -gt 0 ] && running+=("$started_pid")
}

median() {  # of the arguments, ignoring -1 (not seen) and n/a; "n/a" when none. MEDIAN_DIGITS: decimals (1)
  printf '%s\n' "$@" | awk '$1 ~ /^[0-9.]+$/' | sort -n | awk -v d="${MEDIAN_DIGITS:-1}" '{ v[NR] = $1 }
    END { f = "%." d "f\n"; if (NR == 0) print "n/a"; else if (NR % 2) printf f, v[(NR + 1) / 2];
          else printf f, (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() {  # program baseline
  awk -v p="$1" -v b="$2" 'BEGIN {
    if (p == "n/a" || b == "n/a" || p == "" || b == "") print "n/a";
    else if (b + 0 == 0) print "undefined";
    else printf "%.2f\n", p / b }'
}

# ---- 1. launch to first frame ------------------------------------------------------------------------
note "launch: a warm-up pair, then $runs rounds of minimal / planet repeat start / planet first start"
launch_once "$planet_caption" wine "$planet_exe" >/dev/null
launch_once "$minimal_caption" wine "$minimal_exe" "$image_win" >/dev/null
m_map=() m_draw=() r_map=() r_draw=() f_map=() f_draw=()
for r in $(seq 1 "$runs"); do
  # Each launch returns only once its program has ended: $(...) waits for the watcher to exit.
  read -r a b <<<"$(launch_once "$minimal_caption" wine "$minimal_exe" "$image_win")"
  m_map+=("$a") m_draw+=("$b")
  read -r a b <<<"$(launch_once "$planet_caption" wine "$planet_exe")"  # settings.ini from the run before
  r_map+=("$a") r_draw+=("$b")
  rm -rf "$settings_dir"
  read -r a b <<<"$(launch_once "$planet_caption" wine "$planet_exe")"
  f_map+=("$a") f_draw+=("$b")
done

# ---- 1b. where a launch spends its time ----------------------------------------------------------------
# launch_steps.exe runs the program's start-up steps with a clock around each; it needs the program's
# run-time folders beside it. minimal_frame.exe names its own like steps alike. Medians, step by step.
note "launch breakdown: $runs launches of the start-up steps, each followed by the minimal program's"
steps_dir=$work/launch-steps
rm -rf "$steps_dir"; mkdir -p "$steps_dir"
cp -r "$root/build/win/dist/resources" "$root/build/win/dist/help" "$root/build/win/bench/launch_steps.exe" "$steps_dir/"
for r in $(seq 1 "$runs"); do
  timeout -k 3 60 wine "$steps_dir/launch_steps.exe" 1 2>/dev/null | tr -d '\r' >"$steps_dir/run-$r.txt"
  ORVELLE_BENCH_STEPS=1 timeout -k 3 60 wine "$minimal_exe" "$image_win" 2>/dev/null | tr -d '\r' >"$steps_dir/minimal-$r.txt"
done

# ---- 2. wheel step ---------------------------------------------------------------------------------------
note "wheel step: $runs runs of $frames steps, each followed by the bare present of its area"
rm -f "$work"/wheel-*.txt
for r in $(seq 1 "$runs"); do
  timeout -k 3 120 wine "$wheel_exe" "$image_win" "$frames" 2>>"$work/wheel.err" | tr -d '\r' >"$work/wheel-$r.txt"
done
# The median over the runs of one key=value figure the runs printed.
runs_median() {  # FILE-PREFIX KEY
  median $(cat "$1"-*.txt 2>/dev/null | sed -nE "s/^$2=([-0-9.]+).*/\1/p")
}
runs_values() { cat "$1"-*.txt 2>/dev/null | sed -nE "s/^$2=(.*)/\1/p" | sort -u | tr '\n' ' '; }
wheel() { runs_median "$work/wheel" "$1"; }

# ---- 2b. the wheel step at 200 percent -------------------------------------------------------------------
note "wheel step at 192 DPI: $runs runs of $frames steps"
rm -f "$work"/wheel192-*.txt
bench_dpi 192
for r in $(seq 1 "$runs"); do
  timeout -k 3 120 wine "$wheel_exe" "$image_win" "$frames" 2>>"$work/wheel.err" | tr -d '\r' >"$work/wheel192-$r.txt"
done
bench_dpi 96
wheel192() { runs_median "$work/wheel192" "$1"; }
# Milliseconds per million pixels presented: a step's median over the mean of the two areas it alternates.
per_mpx() {  # FILE-PREFIX
  local ms a b
  ms=$(runs_median "$1" alternating_ms)
  a=$(runs_values "$1" area_a | awk '{ print $1 }'); b=$(runs_values "$1" area_b | awk '{ print $1 }')
  awk -v ms="$ms" -v a="$a" -v b="$b" 'BEGIN {
    split(a, x, "x"); split(b, y, "x"); px = (x[1] * x[2] + y[1] * y[2]) / 2
    if (ms == "" || px <= 0) print "n/a"; else printf "%.2f\n", ms / (px / 1e6) }'
}

# ---- 5 and 6. the preferences window ---------------------------------------------------------------------
note "preferences: $runs runs of $prefs_rounds openings against a window of as many stock controls, and of resize steps"
rm -f "$work"/prefs-*.txt
for r in $(seq 1 "$runs"); do
  timeout -k 3 180 wine "$prefs_exe" "$prefs_rounds" 2>>"$work/prefs.err" | tr -d '\r' >"$work/prefs-$r.txt"
done
prefs() { runs_median "$work/prefs" "$1"; }

# ---- 8 and 9. writing the settings file ---------------------------------------------------------------------
note "settings: $runs runs of a Save and of one key, the store's commit against the profile API's writes, in turn"
rm -f "$work"/commit-*.txt
for r in $(seq 1 "$runs"); do
  timeout -k 3 180 wine "$commit_exe" 30 2>>"$work/commit.err" | tr -d '\r' >"$work/commit-$r.txt"
done
commit() { runs_median "$work/commit" "$1"; }
rss_of() { [ -r "/proc/$1/status" ] && awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status" || echo n/a; }
rm -rf "$settings_dir"  # a first start opens the window
wine "$planet_exe" >>"$XWATCH_LOG" 2>&1 &
prefs_pid=$!
running+=("$prefs_pid")
rss_open=n/a rss_closed=n/a
if [ "$(poll_visible 'Orvelle Preferences' "$(now_ms)" 20000)" -ge 0 ]; then
  sleep "$settle_s"
  rss_open=$(rss_of "$prefs_pid")
  w=$(xdotool search --onlyvisible --name '^Orvelle Preferences$' | head -1)
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key Escape
  for _ in $(seq 1 50); do xdotool search --onlyvisible --name '^Orvelle Preferences$' >/dev/null 2>&1 || break; sleep 0.1; done
  sleep "$settle_s"
  rss_closed=$(rss_of "$prefs_pid")
fi
kill "$prefs_pid" 2>/dev/null
wait "$prefs_pid" 2>/dev/null

# ---- 3 and 4. idle CPU and memory --------------------------------------------------------------------------
note "idle: both programs side by side, ${settle_s} s to settle, then $runs windows of ${idle_s} s"
start_running "$planet_caption" "$work/idle-planet.txt" wine "$planet_exe"
planet_pid=$started_pid
start_running "$minimal_caption" "$work/idle-minimal.txt" wine "$minimal_exe" "$image_win"
minimal_pid=$started_pid

alive() { [ "$1" -gt 0 ] && [ -r "/proc/$1/stat" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$1/stat"; }
cpu_ms() {  # user+system of a whole process, from its clock ticks
  alive "$1" || { echo n/a; return; }
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.0f\n", ($12 + $13) * 1000 / hz }' "/proc/$1/stat"
}
# Time on CPU of the live threads, user and system alike, kept by the scheduler in nanoseconds. An idle
# program uses a few milliseconds a minute, below the 10 ms resolution of the tick counts above.
sched_ms() {
  alive "$1" || { echo n/a; return; }
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.1f\n", s / 1e6 }'
}
threads() { ls "/proc/$1/task" 2>/dev/null | sort | tr '\n' ' '; }
rss_mb() {
  alive "$1" || { echo n/a; return; }
  awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"
}
# Wine's timers and message waits go through the wineserver: its CPU belongs to both programs at once.
server_pid() {  # the one serving our prefix: its working folder is named after the prefix's device and inode
  local want p
  want=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
  for p in /proc/[0-9]*; do
    case "$(cat "$p/comm" 2>/dev/null)" in wineserver*) ;; *) continue ;; esac
    [ "$(basename "$(readlink "$p/cwd" 2>/dev/null)")" = "$want" ] && { echo "${p#/proc/}"; return; }
  done
  echo 0
}

sleep "$settle_s"
srv=$(server_pid)
diff_of() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "n/a" || b == "n/a") print "n/a"; else printf "%.1f\n", b - a }'; }
p_thr0=$(threads "$planet_pid") m_thr0=$(threads "$minimal_pid")
p_cpu0=$(cpu_ms "$planet_pid") m_cpu0=$(cpu_ms "$minimal_pid")
p_last=$(sched_ms "$planet_pid") m_last=$(sched_ms "$minimal_pid") s_last=$(sched_ms "$srv")
p_idle=() m_idle=() s_idle=() p_rssv=() m_rssv=()
for w in $(seq 1 "$runs"); do
  sleep "$idle_s"
  p_now=$(sched_ms "$planet_pid") m_now=$(sched_ms "$minimal_pid") s_now=$(sched_ms "$srv")
  p_idle+=("$(diff_of "$p_last" "$p_now")") m_idle+=("$(diff_of "$m_last" "$m_now")") s_idle+=("$(diff_of "$s_last" "$s_now")")
  p_last=$p_now m_last=$m_now s_last=$s_now
  p_rssv+=("$(rss_mb "$planet_pid")") m_rssv+=("$(rss_mb "$minimal_pid")")
done
p_cpu=$(diff_of "$p_cpu0" "$(cpu_ms "$planet_pid")") m_cpu=$(diff_of "$m_cpu0" "$(cpu_ms "$minimal_pid")")
p_thr1=$(threads "$planet_pid") m_thr1=$(threads "$minimal_pid")

# ---- 3b. where idle goes ---------------------------------------------------------------------------------
# idle_ticks.exe calls each idle timer's handler in a row and reads the kernel's counts of its own main
# thread (its Unix pid is the process's), so it is told that pid.
note "idle breakdown: $runs runs of the idle timers' handlers"
rm -f "$work"/idle-ticks-*.txt
for r in $(seq 1 "$runs"); do
  # sh hands its own pid down through exec, so the number is the program's.
  timeout -k 3 60 sh -c 'ORVELLE_UNIX_PID=$$ exec wine "$1" 24' sh "$idle_exe" 2>/dev/null | tr -d '\r' >"$work/idle-ticks-$r.txt"
done

# ---- the report --------------------------------------------------------------------------------------------
minimum() {  # of the arguments, ignoring -1 and n/a; "n/a" when none
  printf '%s\n' "$@" | awk '$1 ~ /^[0-9.]+$/' | sort -n | head -1 | awk '{ printf "%.1f\n", $1 } END { if (NR == 0) print "n/a" }'
}
echo
echo "launch runs in the order taken, ms from launch (window mapped / first frame on screen):"
echo "  minimal_frame          : ${m_map[*]} / ${m_draw[*]}"
echo "  planet, repeat start   : ${r_map[*]} / ${r_draw[*]}"
echo "  planet, first start    : ${f_map[*]} / ${f_draw[*]}"
if ls "$work"/wheel-*.txt >/dev/null 2>&1 && [ -n "$(wheel alternating_ms)" ]; then
  echo "wheel step: areas presented $(runs_values "$work/wheel" area_a)and $(runs_values "$work/wheel" area_b)px;" \
    "the filtered resample of the planet to those sides alone $(wheel resample_ms) ms; steps painted per run $(runs_values "$work/wheel" presented)of $(runs_values "$work/wheel" frames)"
  echo "wheel step: the steps are drafts, as while the wheel turns; once it rests the one filtered redraw took $(wheel rest_redraw_ms) ms"
else
  echo "wheel step: wheel_step.exe printed nothing (see $work/wheel.err)"
fi
echo "corner-resize step: $(runs_values "$work/prefs" resize_controls)controls; after the one-batch baseline, $(runs_values "$work/prefs" resize_batch_misplaced)control(s) were" \
  "not where the program put them (per run); picture sizes before / after the step $(runs_values "$work/prefs" resize_pictures)"
echo "idle: CPU per ${idle_s} s window, ms, planet.exe: ${p_idle[*]}; minimal_frame.exe: ${m_idle[*]}"
echo "idle: the wineserver, which serves both programs' timers and waits, used $(median "${s_idle[@]}") ms per window (median)"
[ "$p_thr0" = "$p_thr1" ] || echo "idle: planet.exe's threads changed during the windows; the scheduler figure misses ended ones"
[ "$m_thr0" = "$m_thr1" ] || echo "idle: minimal_frame.exe's threads changed during the windows; the scheduler figure misses ended ones"
alive "$planet_pid" || echo "idle: planet.exe was not running at the end"
alive "$minimal_pid" || echo "idle: minimal_frame.exe was not running at the end"
echo

row() { printf '%-64s %10s %10s %9s\n' "$1" "$2" "$3" "$(ratio "$2" "$3")"; }
step_median() {  # FILE-PREFIX STEP
  median $(awk -F= -v k="$2" '$1 == k { print $2 }' "$1"-*.txt 2>/dev/null)
}
echo "where a launch spends its time, ms (medians of $runs runs of launch_steps.exe and of minimal_frame.exe, in turn;"
echo "steps of the program's start-up sequence, each beside the minimal program's like step where it has one):"
printf '  %-70s %10s %10s %9s\n' "step" program minimal ratio
while IFS= read -r step; do
  base=$(step_median "$steps_dir/minimal" "$step")
  [ "$base" = "n/a" ] && base=-
  printf '  %-70s %10s %10s %9s\n' "$step" "$(step_median "$steps_dir/run" "$step")" "$base" \
    "$([ "$base" = - ] && echo - || ratio "$(step_median "$steps_dir/run" "$step")" "$base")"
done < <(sed 's/=.*//' "$steps_dir/run-1.txt")
while IFS= read -r step; do
  grep -q "^$step=" "$steps_dir/run-1.txt" || printf '  %-70s %10s %10s %9s\n' "$step" - "$(step_median "$steps_dir/minimal" "$step")" -
done < <(sed 's/=.*//' "$steps_dir/minimal-1.txt" 2>/dev/null)
echo

prefs_steps() {  # KEY TITLE
  echo "$2"
  while IFS= read -r step; do
    printf '  %-70s %10s\n' "$step" "$(median $(cat "$work"/prefs-*.txt 2>/dev/null | awk -v k="$1" -v s="$step" \
      '{ v = $1; if (sub("^" k "=", "", v) != 1) next; $1 = ""; sub(/^ /, ""); if ($0 == s) print v }'))"
  done < <(sed -n "s/^$1=[0-9.]* //p" "$work/prefs-1.txt" 2>/dev/null)
}
echo "where the preferences' opening spends its time, ms (medians of $runs runs of prefs_open.exe, each the median of"
echo "its $prefs_rounds openings; steps as the program marks them, each from the mark before):"
prefs_steps prefs_step "  opened from the menu (the window made hidden at start-up, or kept hidden since a Close):"
prefs_steps prefs_build_step "  built first (the start-up's hidden load; an opening after a reload or a corner-sized Close):"
echo

echo "where idle goes: the program's idle timer handlers, per tick (medians of $runs runs of idle_ticks.exe; the"
echo "minimal program's handlers do nothing; a wait is mostly a round trip to the wineserver, which then works too):"
printf '  %-34s %9s %13s %12s %13s %14s\n' handler waits "thread CPU ms" "wall ms" "ticks/window" "CPU ms/window"
for h in rotation_tick:2500 settings_tick:6000; do
  name=${h%%:*} period=${h#*:}
  cpu=$(MEDIAN_DIGITS=4 runs_median "$work/idle-ticks" "${name}_cpu_ms")
  per=$(awk -v s="$idle_s" -v p="$period" 'BEGIN { printf "%.0f", s * 1000 / p }')
  printf '  %-34s %9s %13s %12s %13s %14s\n' "$name (every $period ms)" "$(runs_median "$work/idle-ticks" "${name}_waits")" \
    "$cpu" "$(MEDIAN_DIGITS=4 runs_median "$work/idle-ticks" "${name}_ms")" "$per" "$(awk -v c="$cpu" -v n="$per" 'BEGIN { if (c == "n/a") print "n/a"; else printf "%.3f", c * n }')"
done
echo "  timers running while the program idles (the preferences loaded, hidden): $(runs_values "$work/idle-ticks" running_timers)(the minimal program: 2)"
echo

printf '%-64s %10s %10s %9s\n' "what (program against baseline; medians of $runs runs)" program baseline ratio
mr=$(median "${m_draw[@]}")
row "1. launch to first frame, repeat start, ms" "$(median "${r_draw[@]}")" "$mr"
row "   the same, minimum of the $runs runs, ms" "$(minimum "${r_draw[@]}")" "$(minimum "${m_draw[@]}")"
row "   launch to window mapped, repeat start, ms" "$(median "${r_map[@]}")" "$(median "${m_map[@]}")"
row "   launch to first frame, first start (settings deleted), ms" "$(median "${f_draw[@]}")" "$mr"
row "   the same, minimum of the $runs runs, ms" "$(minimum "${f_draw[@]}")" "$(minimum "${m_draw[@]}")"
row "2. Ctrl+wheel step at zoom 1.2 (drafted, as the wheel turns), ms/frame" "$(wheel alternating_ms)" "$(wheel bare_alternating_ms)"
row "   repaint at an unchanged size, ms/frame" "$(wheel same_size_ms)" "$(wheel bare_same_ms)"
row "   the step against a present of uniform grey (the earlier baseline)" "$(wheel alternating_ms)" "$(wheel grey_alternating_ms)"
row "2b. the same step at 200 percent (192 DPI), ms/frame" "$(wheel192 alternating_ms)" "$(wheel alternating_ms)"
row "   ms per million pixels presented, 192 DPI against 96 DPI" "$(per_mpx "$work/wheel192")" "$(per_mpx "$work/wheel")"
row "   the step at 192 DPI against the present of the same pixels" "$(wheel192 alternating_ms)" "$(wheel192 bare_alternating_ms)"
row "3. CPU per ${idle_s} s idle (user+system, scheduler), ms" "$(median "${p_idle[@]}")" "$(median "${m_idle[@]}")"
row "   from tick counts, all $runs windows together (10 ms steps), ms" "$p_cpu" "$m_cpu"
row "4. resident memory while idle (VmRSS), MB" "$(median "${p_rssv[@]}")" "$(median "${m_rssv[@]}")"
row "5. open the preferences ($(runs_values "$work/prefs" controls | tr -d ' ') controls) to first paint, ms" "$(prefs prefs_open_ms)" "$(prefs minimal_controls_ms)"
row "   the same, the window built first (as the start-up builds it), ms" "$(prefs prefs_built_open_ms)" "$(prefs minimal_controls_ms)"
row "6. planet.exe resident memory, preferences open / closed (1 run), MB" "$rss_open" "$rss_closed"
row "7. corner-resize step of 12 px, scaled and painted, ms" "$(prefs resize_step_ms)" "$(prefs resize_one_batch_ms)"
row "8. Save of the preferences ($(runs_values "$work/commit" keys | tr -d ' ') keys, all changed), ms" "$(commit save_commit_ms)" "$(commit save_api_ms)"
row "   Save with one value changed, ms" "$(commit save_one_commit_ms)" "$(commit save_one_api_ms)"
row "9. one key written, one commit against one profile-API write, ms" "$(commit key_commit_ms)" "$(commit key_api_ms)"
echo
echo "sizes: planet.exe $(stat -c %s "$planet_exe") bytes (the goal: under 1 MiB, 1048576);" \
  "packages: $(for f in "$root"/build/win/packages/*; do [ -f "$f" ] && printf '%s %s bytes; ' "$(basename "$f")" "$(stat -c %s "$f")"; done)"
if [ "$m_cpu" = "0.0" ] || [ "$(median "${m_idle[@]}")" = "0.0" ]; then
  echo "(a ratio is undefined where the baseline used no measurable CPU: compare the absolute figures)"
fi
echo "baselines: 1, 3, 4 bench/minimal_frame.exe (its timers: 2.5 and 6 s, as the program's while idle);"
echo "           2 UpdateLayeredWindow of exactly the rectangle each step presented, from a surface of the same size"
echo "             holding the pixels the step presented (below it, the same from uniform grey);"
echo "           2b the program's own step at 96 DPI; below it, the bare present of the pixels at 192 DPI;"
echo "           5 a plain window creating as many stock controls of the same kinds; 6 the same program after Close;"
echo "           7 the same window, size and control rectangles and fonts, the controls in ONE deferred batch"
echo "           8, 9 the same writes as before the settings store: one WritePrivateProfileStringW per key"
exit 0
