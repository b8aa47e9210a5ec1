#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: native unit tests, tests under
# Wine, and end-to-end runs of the real program in a private X display.
#
# Every test must run: a skipped test fails the run, and the closing line counts it apart.
# Several runs may start at once on one machine: the build trees are shared, so building (and
# GoogleTest's discovery of test names, which writes into the tree) takes a lock; each run then has
# its own display, Wine prefix and temporary folder.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" || exit 1
mkdir -p "$root/build"
lock="$root/build/.build.lock"
(
  flock 9
  for kind in unit win wintest; do
    bash "$root/scripts/build.sh" "$kind" || { echo "build of $kind failed"; exit 1; }
  done
) 9>"$lock" || exit 1

source "$root/scripts/wine-env.sh"
run=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-test.XXXXXX") || exit 1
orvelle_env_start "$run" || exit 1
finish() {
  orvelle_env_stop
  rm -rf "$run/prefix"  # the rest (logs, screenshots) stays for a look after a failure
}
trap finish EXIT
echo "test run folder: $run"
export ORVELLE_DIST="$root/build/win/dist"

(
  flock 9
  for kind in unit wintest win; do (cd "$root/build/$kind" && ctest -N >/dev/null 2>&1); done
) 9>"$lock"

passed=0 failed=0 skipped=0
for kind in unit wintest win; do
  log="$run/ctest-$kind.log"
  (cd "$root/build/$kind" && ctest --output-on-failure --timeout 600) 2>&1 | tee "$log"
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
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
for f in "$run"/figures/*.txt; do [ -f "$f" ] && { echo; cat "$f"; }; done
[ "$skipped" -eq 0 ] || echo "every test must run, and $skipped were skipped: the run fails"
echo "total: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ] && [ "$skipped" -eq 0 ]
