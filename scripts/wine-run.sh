#!/usr/bin/env bash
# Runs a Windows test program under Wine for ctest. Output goes through a file: Wine's helper
# processes (services, the desktop window) inherit the standard handles and outlive the test, and
# ctest would otherwise wait for them to close its pipe.
#
# A test run counts as passed only when GoogleTest itself says so: code under test that ends the
# process early (ExitProcess) would otherwise leave exit code 0 behind failed expectations.
out=$(mktemp)
wine "$@" >"$out" 2>&1 </dev/null
rc=$?
cat "$out"
listing=""
for a in "$@"; do [ "$a" = "--gtest_list_tests" ] && listing=1; done
if [ "$rc" -eq 0 ] && [ -z "$listing" ] && ! grep -qE '^\[  PASSED  \] [0-9]+ tests?\.' <(tr -d '\r' <"$out"); then
  echo "wine-run: the test program ended with code 0 but GoogleTest never reported its result" >&2
  rc=1
fi
rm -f "$out"
exit $rc
