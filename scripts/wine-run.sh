#!/usr/bin/env bash
# Runs a Windows test program under Wine for ctest. Output goes through a file: Wine's helper
# processes (services, the desktop window) inherit the standard handles and outlive the test, and
# ctest would otherwise wait for them to close its pipe.
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
rm -f "$out"
exit $rc
