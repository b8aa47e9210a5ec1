#!/usr/bin/env bash
# Runs a command in a free lane of the test run: a display and Wine prefix scripts/test.sh prepared.
# Without a run's lanes (ctest run by hand) the command runs in the environment it was given.
if [ -n "${ORVELLE_LANES_DIR:-}" ] && [ -n "${ORVELLE_LANES:-}" ]; then
  source "$(dirname "$0")/../scripts/wine-env.sh"
  orvelle_take_lane
  source "$ORVELLE_LANES_DIR/$ORVELLE_LANE/env.sh" || exit 1
fi
exec "$@"
