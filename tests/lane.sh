#!/usr/bin/env bash
# Runs a command in a free lane of the test run: a display and Wine prefix scripts/test.sh prepared.
# Without a run's lanes (ctest run by hand) the command runs in the environment it was given.
source "$(dirname "$0")/../scripts/wine-env.sh"
orvelle_join_lane || exit 1
exec "$@"
