#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: native unit tests, tests under
# Wine, and end-to-end runs of the real program in private X displays.
#
# Every test must run: a skipped test fails the run, and the closing line counts it apart.
# The tests run in lanes side by side, each lane with its own X display, Wine prefix (a copy of one
# booted during the builds) and so its own settings: up to two lanes for the tests under Wine and up
# to two for the journeys of the real program. ctest runs as many tests at once as a tree has lanes,
# and each takes whichever lane is free (tests/times.txt orders the journeys longest first).
# Several runs may start at once on one machine: the build trees are shared, so building (and
# GoogleTest's discovery of test names, which writes into the tree) takes a lock; and the lanes of all
# runs share a machine-wide cap (ORVELLE_LANE_CAP, 4 by default), so a second run waits for lanes, or
# runs with fewer, rather than slowing every timing-sensitive check of the first.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
started=$SECONDS
phase() { echo "phase: $1 $((SECONDS - ${2:-$started})) s"; }

bash "$root/scripts/setup.sh" || exit 1
phase setup
source "$root/scripts/wine-env.sh"
mkdir -p "$root/build"
run=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-test.XXXXXX") || exit 1
echo "test run folder: $run"

# The prefix every lane copies boots while the builds run.
template="$root/build/wine-prefix-$(wine --version 2>/dev/null | tr -c 'a-zA-Z0-9.\n-' _)"
orvelle_prefix_template "$template" >"$run/prefix-template.log" 2>&1 &
template_job=$!

# The machine-wide cap: a lane holds one of the slot files locked while it runs.
slots=${ORVELLE_SLOTS_DIR:-/tmp/orvelle-lane-slots}
cap=${ORVELLE_LANE_CAP:-4}
mkdir -p "$slots" && chmod 1777 "$slots" 2>/dev/null
# take_slot FD wait|nowait: locks a free slot on descriptor FD (waiting for one, or not).
take_slot() {
  local fd=$1 n
  while :; do
    for n in $(seq 1 "$cap"); do
      eval "exec $fd>>'$slots/slot.$n'"
      flock -n "$fd" && return 0
      eval "exec $fd>&-"
    done
    [ "$2" = wait ] || return 1
    sleep 1
  done
}

# Building takes a slot too: a compile beside another run's lanes would starve their checks as much
# as a lane would.
builds_at=$SECONDS
take_slot 6 wait
lock="$root/build/.build.lock"
(
  flock 9
  for kind in unit win wintest; do
    at=$SECONDS
    bash "$root/scripts/build.sh" "$kind" 9>&- || { echo "build of $kind failed"; exit 1; }
    phase "build $kind" "$at"
  done
) 9>"$lock" || exit 1
wait "$template_job" || { cat "$run/prefix-template.log"; echo "no Wine prefix to copy"; exit 1; }
exec 6>&-
phase "builds (and the prefix)" "$builds_at"
export ORVELLE_PREFIX_TEMPLATE="$template" ORVELLE_DIST="$root/build/win/dist" ORVELLE_LANES_DIR="$run"
# The journeys join their lane's display and prefix, never one this shell happens to name.
unset WINEPREFIX DISPLAY

lane_start() {  # NAME: an environment of its own under the run's folder
  ( orvelle_env_start "$run/$1" >/dev/null ) || { echo "lane $1: no environment"; return 1; }
}
# Stopped once: the file naming its processes goes, so no later stop can hit a reused process id.
lane_stop() {
  ( source "$run/$1/env.sh" && orvelle_env_stop )
  mv "$run/$1/env.sh" "$run/$1/env.stopped"
  rm -rf "$run/$1/prefix"
}

# ctest in one build tree, its output kept in ctest-KIND.log and shown with the lane's name.
run_ctest() {
  local kind=$1; shift
  (cd "$root/build/$kind" && ctest --output-on-failure --timeout 900 "$@") 2>&1 |
    tee "$run/ctest-$kind.log" | sed -u "s/^/[$kind] /"
}

# tree_lanes KIND LANE...: runs the tests of one build tree side by side in its lanes, each test alone
# in whichever lane is free. The first lane waits for a machine slot, the others run only when a slot
# is free at once, so a second run on the machine makes do with fewer lanes rather than more load.
tree_lanes() {
  local kind=$1 at=$SECONDS l lanes=()
  shift
  take_slot 8 wait
  lanes+=("$1")
  if [ $# -gt 1 ] && take_slot 7 nowait; then lanes+=("$2"); fi
  for l in "${lanes[@]}"; do lane_start "$l" & done
  wait
  for l in "${lanes[@]}"; do
    [ -f "$run/$l/env.sh" ] || { echo "lane $l: no environment"; return 1; }
  done
  # GoogleTest's discovery runs the tests program, under Wine: in the first lane, and under the lock,
  # which Wine's own lasting processes (started by the first program of a prefix) must not inherit.
  ( source "$run/${lanes[0]}/env.sh"; flock 9; cd "$root/build/$kind" && ctest -N >/dev/null 2>&1 9>&- ) 9>"$lock"
  # As many tests at once as there are lanes; each takes a free one (orvelle_take_lane).
  ORVELLE_LANES="${lanes[*]}" run_ctest "$kind" -j"${#lanes[@]}"
  for l in "${lanes[@]}"; do lane_stop "$l"; done
  phase "lanes ${lanes[*]} ($kind)" "$at"
}

finish() {
  local l
  for l in w1 w2 a b; do [ -f "$run/$l/env.sh" ] && lane_stop "$l"; done
  return 0
}
trap finish EXIT

tests_at=$SECONDS
tree_lanes wintest w1 w2 8>&- 7>&- &
wine_job=$!
tree_lanes win a b 8>&- 7>&- &
journey_job=$!
at=$SECONDS
run_ctest unit -j"$(nproc)"
phase "unit tests" "$at"
wait "$wine_job" "$journey_job"
phase "tests" "$tests_at"

passed=0 failed=0 skipped=0
for kind in unit wintest win; do
  log="$run/ctest-$kind.log"
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" 2>/dev/null | tail -1)
  if [ -z "$line" ]; then
    echo "no result from the $kind tests"
    failed=$((failed + 1))
    continue
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  # ctest counts a skipped test among the passed ones; its list of tests that did not run names them.
  skips=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log")
  passed=$((passed + total - bad - skips)) failed=$((failed + bad)) skipped=$((skipped + skips))
done
# The reliability suite's tables of figures (ctest shows a passing test's output only on failure).
for f in "$run"/*/figures/*.txt; do [ -f "$f" ] && { echo; cat "$f"; }; done
# Each journey's time, for tests/times.txt.
grep -hE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: (e2e|reliability)\.' "$run/ctest-win.log" 2>/dev/null |
  sed -E 's/.*: ([a-z0-9_.]+) .* ([0-9.]+) sec$/\1 \2/' | sort -k2 -rn >"$run/times.txt"
phase total
[ "$skipped" -eq 0 ] || echo "every test must run, and $skipped were skipped: the run fails"
echo "total: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
