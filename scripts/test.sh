#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: native unit tests, tests under
# Wine, and end-to-end runs of the real program in a private X display.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" || exit 1
for kind in unit win wintest; do
  bash "$root/scripts/build.sh" "$kind" || { echo "build of $kind failed"; exit 1; }
done

source "$root/scripts/wine-env.sh"
rm -rf "$root/build/run"
orvelle_env_start "$root/build/run" || exit 1
trap orvelle_env_stop EXIT
export ORVELLE_DIST="$root/build/win/dist"

passed=0 failed=0
for kind in unit wintest win; do
  log="$root/build/run/ctest-$kind.log"
  (cd "$root/build/$kind" && ctest --output-on-failure --timeout 600) 2>&1 | tee "$log"
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then failed=$((failed + 1)); continue; fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.* ([0-9]+) tests? failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad)) failed=$((failed + bad))
done
# The reliability suite's tables of figures (ctest shows a passing test's output only on failure).
for f in "$root"/build/run/figures/*.txt; do [ -f "$f" ] && { echo; cat "$f"; }; done
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
