# Sourced by the reliability journeys, after the end-to-end helpers: the Wine-side tool, the seed and
# the table of figures each journey prints and keeps in the run's folder for the closing summary.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

RELTOOL="$E2E_DIST/../tools/reltool.exe"
SEED=$(tr -dc '0-9' <"$E2E_ROOT/tests/reliability/seed.txt")
FIGURES_DIR="${ORVELLE_ENV_DIR:-$E2E_ROOT/build}/figures"
mkdir -p "$FIGURES_DIR"
FIGURES="$FIGURES_DIR/$E2E_NAME.txt"
: >"$FIGURES"

reltool() { timeout -k 3 30 wine "$RELTOOL" "$@" 2>/dev/null | tr -d '\r'; }
# A Linux path as Windows programs under Wine name it (drive Z: is the Linux root).
winpath() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); echo "Z:${p//\//\\}"; }
# One line of the journey's table: shown now and kept for the closing summary.
figure() { printf "$@" | tee -a "$FIGURES"; }

# Presses OK in every message box of the program, appending each text to the named array.
dismiss_boxes() {
  local -n into=$1
  local line
  while IFS= read -r line; do [ -n "$line" ] && into+=("$line"); done < <(reltool boxes)
  [ ${#into[@]} -gt 0 ] && reltool ok >/dev/null
  return 0
}

# Starts planet.exe without waiting for its frame: a damaged file may keep it in a message box first.
launch() {
  wine "${1:-$E2E_DIST/planet.exe}" "${@:2}" >/dev/null 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

# reach_loop SECONDS: sets loop=yes once the widget answers twice in a row with no message box in
# between (a box runs a loop of its own, which answers too), pressing OK in every box on the way and
# appending its text to the array `texts`.
reach_loop() {
  local end=$((SECONDS + $1)) quiet=0 before
  loop=no
  while [ $SECONDS -lt $end ] && planet_running; do
    before=${#texts[@]}
    dismiss_boxes texts
    if [ ${#texts[@]} -eq "$before" ] && [ "$(reltool alive)" = responding ]; then
      quiet=$((quiet + 1)); [ $quiet -ge 2 ] && { loop=yes; return 0; }
    else
      quiet=0
    fi
    sleep 0.3
  done
}
