#!/usr/bin/env bash
# Runs a command in the lane ctest gave its test: the display and Wine prefix scripts/test.sh prepared
# for that lane. Without a lane (ctest run by hand) the command runs in the environment it was given.
if [ -n "${ORVELLE_LANES_DIR:-}" ] && [ -n "${CTEST_RESOURCE_GROUP_0_LANES:-}" ]; then
  lane=${CTEST_RESOURCE_GROUP_0_LANES#id:}
  source "$ORVELLE_LANES_DIR/${lane%%,*}/env.sh" || exit 1
fi
exec "$@"
