#!/usr/bin/env bash
# A double-click runs dblClickCommand with %userprofile% expanded; after Shift was pressed it opens
# openFile instead, once. Alt or Ctrl does not.
source "$(dirname "$0")/lib.sh"

profile="$WINEPREFIX/drive_c/users/$(id -un)"
rm -f "$profile"/ran-*.txt
printf '@echo command> "%%USERPROFILE%%\\ran-command.txt"\r\n' >"$profile/orvelle-command.bat"
printf '@echo file> "%%USERPROFILE%%\\ran-file.txt"\r\n' >"$profile/orvelle-file.bat"

fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=false" \
  'dblClickCommand=%userprofile%\orvelle-command.bat' 'openFile=C:\users\'"$(id -un)"'\orvelle-file.bat'
start_planet
read -r cx cy < <(center_of_planet)
xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 100 1
wait_until 15 test -f "$profile/ran-command.txt" || fail "the double-click did not run the command"
[ -f "$profile/ran-file.txt" ] && fail "a plain double-click opened openFile"

# Shift pressed and released over the widget, then a double-click: openFile, not the command.
rm -f "$profile/ran-command.txt"
# The command's console takes the focus, and gives it back as it ends: once it has ended, click the
# widget, or the Shift key is lost.
commands_ended() { ! wine_program_running 'orvelle-(command|file)\.bat'; }
wait_until 15 commands_ended || fail "the command did not end"
click_and_activate "$cx" "$cy"
sleep 0.6   # apart from the double-click below, so the clicks do not pair up
xdotool key shift
sleep 0.3
xdotool click --repeat 2 --delay 100 1
wait_until 15 test -f "$profile/ran-file.txt" || fail "Shift + double-click did not open openFile"
sleep 1
[ -f "$profile/ran-command.txt" ] && fail "Shift + double-click also ran the command"

# The flag is used up: the next double-click runs the command again.
xdotool click --repeat 2 --delay 100 1
wait_until 15 test -f "$profile/ran-command.txt" || fail "the double-click after the Shift one did not run the command"

# Alt pressed and released over the widget (as on the way to Alt+Tab) arms nothing: the next
# double-click runs the command.
rm -f "$profile"/ran-*.txt
wait_until 15 commands_ended || fail "the command did not end"
click_and_activate "$cx" "$cy"
sleep 0.6
xdotool key alt
sleep 0.3
xdotool click --repeat 2 --delay 100 1
wait_until 15 test -f "$profile/ran-command.txt" || fail "after Alt the double-click did not run the command"
[ -f "$profile/ran-file.txt" ] && fail "after Alt the double-click opened openFile"
note "ok"
