#!/usr/bin/env bash
# Many reloads leave the process as they found it: the same X windows of the program, and no growth
# of private memory beyond the journeys' one memory tolerance. Prints the figures.
source "$(dirname "$0")/lib.sh"
WARM=10       # reloads before the first reading: caches and the heap settle
MEASURED=60   # reloads between the two readings
reload_once() { reload_by_key "$cx" "$cy" "$1"; }

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false"
start_planet
read -r cx cy < <(center_of_planet)
for i in $(seq 1 "$WARM"); do reload_once "$i"; done
# The reload's last drawing and the freeing after it run after the new window shows: the program
# answers once they are done.
wait_until_wine 30 started_up || fail "start-up was not over after reload $WARM"
rss1=$(proc_kb VmRSS) anon1=$(proc_kb RssAnon) xwin1=$(x_windows)
for i in $(seq $((WARM + 1)) $((WARM + MEASURED))); do reload_once "$i"; done
wait_until_wine 30 started_up || fail "start-up was not over after reload $((WARM + MEASURED))"
rss2=$(proc_kb VmRSS) anon2=$(proc_kb RssAnon) xwin2=$(x_windows)
allowed=$E2E_GROWTH_ALLOWED_KB
printf '%-28s %14s %14s\n' "after reload" "$WARM" "$((WARM + MEASURED))" \
  "X windows of the program" "$xwin1" "$xwin2" \
  "private memory KB (Linux)" "$anon1" "$anon2" "resident memory KB (Linux)" "$rss1" "$rss2"
[ -n "$anon1" ] && [ -n "$anon2" ] || fail "the Linux process's memory could not be read"
note "private memory (Linux) grew $((anon2 - anon1)) KB over $MEASURED reloads (allowed $allowed KB)"

[ "$xwin2" = "$xwin1" ] || fail "the program's windows went from $xwin1 to $xwin2"
[ $((anon2 - anon1)) -le "$allowed" ] ||
  fail "private memory (Linux) grew by $((anon2 - anon1)) KB over $MEASURED reloads, more than $allowed KB"
planet_running || fail "the program ended"
note "ok"
