#!/usr/bin/env bash
# Runs a command in a free lane of the test run: a display and Wine prefix scripts/test.sh prepared.
# Without a run's lanes (ctest run by hand) the command runs in the environment it was given.
if [ -n "${ORVELLE_LANES_DIR:-}" ] && [ -n "${ORVELLE_LANES:-}" ]; then
  source "$(dirname "$0")/../scripts/wine-env.sh"
  orvelle_take_lane
  source "$ORVELLE_LANES_DIR/$ORVELLE_LANE/env.sh" || exit 1
  # The first Wine program of a prefix starts Wine's lasting processes (services, the desktop), which
  # keep whatever output they inherit open for as long as the lane lives: ctest, reading that output
  # to its end, would wait out its time limit after the test has passed. The command writes to a file
  # of its own, shown when it ends.
  out=$(mktemp "$ORVELLE_LANES_DIR/$ORVELLE_LANE/output.XXXXXX") || exit 1
  "$@" >"$out" 2>&1 </dev/null
  rc=$?
  cat "$out"
  rm -f "$out"
  exit "$rc"
fi
exec "$@"
