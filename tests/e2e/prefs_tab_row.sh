#!/usr/bin/env bash
# The tab row of the preferences window as a keyboard user and a screen reader meet it: Tab from the
# page's first control walks the page and the command buttons and reaches the tab row, which a reader
# (asked from outside the program, as one asks) hears as a page tab list on the shown tab; Right three
# times there shows the fourth page, and settings.ini says so.
source "$(dirname "$0")/lib.sh"

prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
ini_is() { [ "$(ini "$1")" = "$2" ]; }
heard() { timeout -k 3 30 wine "$E2E_TOOLS/probe.exe" --focus 2>/dev/null | tr -d '\r'; }
on_tab_row() { heard | grep -q '^page tab list: '; }
type_into_prefs() {
  local w; w=$(prefs_window) || fail "no preferences window to type into"
  xdotool windowactivate --sync "$w" 2>/dev/null
  xdotool key --delay 150 "$@"
}

fresh_settings "lastSelectedTab=general"
start_planet
wait_until 20 prefs_window >/dev/null || fail "the first start did not open the preferences"
wait_until 5 ini_is lastSelectedTab general || fail "the General page is not the one shown"
first=$(heard)
note "the keyboard starts on: $first"
case "$first" in "check button: "*) ;; *) fail "the keyboard does not start on the page's first control: '$first'" ;; esac

presses=0
until on_tab_row; do
  presses=$((presses + 1))
  [ "$presses" -le 12 ] || fail "twelve Tabs never reached the tab row (last heard: '$(heard)')"
  type_into_prefs Tab
done
row=$(heard)
note "after $presses Tabs: $row ($(screenshot tab-row))"
[ "$row" = "page tab list: Pages > page tab: General" ] || fail "the tab row was heard as '$row'"

type_into_prefs Right Right Right
wait_until 5 ini_is lastSelectedTab sounds || fail "Right three times stored '$(ini lastSelectedTab)'"
wait_until 5 on_tab_row || fail "the keyboard left the tab row: '$(heard)'"
row=$(heard)
[ "$row" = "page tab list: Pages > page tab: Sounds" ] || fail "after Right three times the row was heard as '$row'"
note "Right three times: $row, lastSelectedTab=$(ini lastSelectedTab) ($(screenshot sounds))"
