#!/usr/bin/env bash
# The release as a user meets it, in a Wine prefix of its own (nothing another journey left, such as
# settings, an uninstall entry or a Run value, can help or hide): Setup.exe /S installs the program
# for this user with its shortcut and uninstall entry; the installed widget starts and draws; the
# silent uninstaller ends the running widget, removes what was installed and keeps settings.ini;
# installing again over a running widget succeeds and brings it back; the portable zip runs as it is.
root=$(cd "$(dirname "$0")/../.." && pwd)
dist=${ORVELLE_DIST:-$root/build/win/dist}
packages=${ORVELLE_PACKAGES:-$dist/../packages}
version=$(sed -n 's/^project(Orvelle VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
setup="$packages/Orvelle-$version-Setup.exe"
portable_zip="$packages/Orvelle-$version-portable.zip"
for f in "$setup" "$portable_zip"; do
  [ -f "$f" ] || { echo "FAIL [install]: $f is missing (bash scripts/build.sh win builds it)" >&2; exit 1; }
done

source "$root/scripts/wine-env.sh"
here=$(mktemp -d "${ORVELLE_LANES_DIR:-${TMPDIR:-/tmp}}/install-journey.XXXXXX")
orvelle_env_start "$here" >/dev/null || { echo "FAIL [install]: no Wine environment" >&2; exit 1; }
installed="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Orvelle"
export ORVELLE_TOOLS="$dist/../tools"
export ORVELLE_DIST="$installed"   # the journey's widget is the installed one
source "$(dirname "$0")/lib.sh"
trap 'rc=$?; [ $rc = 1 ] && note "the screen at the failure: $(screenshot failure)"; e2e_cleanup; orvelle_env_stop; rm -rf "$here/prefix"' EXIT

shortcut="$ORVELLE_APPDATA/Microsoft/Windows/Start Menu/Programs/Orvelle.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelle'
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'

# One value as `wine reg query` shows it; fails when the value (or its key) is not there.
reg_value() {
  local out
  out=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r') || return 1
  grep -qE "^ +$2 +REG_" <<<"$out" || return 1
  sed -nE "s/^ +$2 +REG_[A-Z_]+ {0,4}//p" <<<"$out" | head -1
}
key_exists() { wine reg query "$1" >/dev/null 2>&1; }

files_of() { (cd "$1" && find . -type f | LC_ALL=C sort); }

# The installed folder holds exactly what the build packaged, plus the uninstaller.
check_installed_files() {
  [ -f "$installed/uninstall.exe" ] || fail "no uninstall.exe in $installed"
  diff <(files_of "$dist") <(files_of "$installed" | grep -v '^\./uninstall\.exe$') >&2 ||
    fail "the installed files differ from the build's"
  cmp -s "$dist/planet.exe" "$installed/planet.exe" || fail "the installed planet.exe is not the built one"
}

silent_install() {
  timeout -k 5 120 wine "$setup" /S >/dev/null 2>&1
  local rc=$?
  [ $rc = 0 ] || fail "Setup.exe /S exited with $rc"
}

# The uninstaller copies itself away and returns at once: its work is done when the folder and the
# uninstall entry are gone.
uninstalled() { [ ! -e "$installed" ] && ! key_exists "$uninstall_key"; }
silent_uninstall() {
  timeout -k 5 60 wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "uninstall.exe /S exited with $?"
  wait_until 60 uninstalled || fail "the uninstaller left $(ls -A "$installed" 2>/dev/null | tr '\n' ' ') / $(key_exists "$uninstall_key" && echo 'its entry')"
}

# --- Install ---------------------------------------------------------------------------------------
note "Setup.exe /S in a fresh prefix"
silent_install
check_installed_files
win_dir=$(winepath -w "$installed")
win_exe="$win_dir\\planet.exe"
note "installed in $win_dir"

# The uninstaller it wrote asks for no elevation either.
bash "$root/tests/imports/check-installer.sh" "$installed/uninstall.exe" "$root/tests/imports/installer-imports.txt" \
  /usr/share/nsis/Plugins/x86-unicode/System.dll /usr/share/nsis/Plugins/x86-unicode/nsDialogs.dll >&2 ||
  fail "the uninstaller does not suit XP or asks for elevation"

[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
strings -a "$shortcut" | grep -Fxq "$win_exe" || fail "the shortcut does not lead to $win_exe"

# The uninstall entry, as "Add or Remove Programs" reads it, for this user only.
while IFS='|' read -r name want; do
  got=$(reg_value "$uninstall_key" "$name") || fail "the uninstall entry has no $name"
  [ "$got" = "$want" ] || fail "uninstall entry $name is '$got', expected '$want'"
done <<EOF
DisplayName|Orvelle
DisplayVersion|$version
Publisher|Orvelle
DisplayIcon|$win_exe,0
InstallLocation|$win_dir
UninstallString|"$win_dir\\uninstall.exe"
QuietUninstallString|"$win_dir\\uninstall.exe" /S
EOF
size_kb=$(( $(reg_value "$uninstall_key" EstimatedSize) ))
files_kb=$(find "$installed" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
note "EstimatedSize ${size_kb} KB for ${files_kb} KB of files"
[ $((size_kb * 10)) -ge $((files_kb * 9)) ] && [ $((size_kb * 10)) -le $((files_kb * 11)) ] ||
  fail "EstimatedSize $size_kb KB is not the installed size ($files_kb KB)"
key_exists 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvelle' &&
  fail "an uninstall entry was written for every user"

# --- The installed program -------------------------------------------------------------------------
# A first start opens the preferences; Alt+S there saves "Run this widget at Windows Startup" as the
# program writes it: the quoted path of the installed planet.exe.
fresh_settings "maximiseFormX= 300" "maximiseFormY= 200" "firstTimeRun=true" "startup=1"
start_planet
planet_shown || fail "the installed widget does not show the planet"
note "the installed widget runs: $(screenshot installed)"
prefs_window() { xdotool search --onlyvisible --name '^Orvelle Preferences$' 2>/dev/null | head -1 | grep .; }
wait_until 20 prefs_window >/dev/null || fail "the first start of the installed widget did not open its preferences"
xdotool windowactivate --sync "$(prefs_window)" 2>/dev/null
xdotool key alt+s
wait_until_wine 10 bash -c "wine reg query '$run_key' /v planetWidget 2>/dev/null | grep -q planetWidget" ||
  fail "Save in the installed program wrote no start-with-Windows value"
[ "$(reg_value "$run_key" planetWidget)" = "\"$win_exe\"" ] ||
  fail "the start-with-Windows value is '$(reg_value "$run_key" planetWidget)', not the installed program"
xdotool key Escape

# --- Uninstall while it runs -----------------------------------------------------------------------
# The file no longer says where the widget is: only a save at close can put 300 back.
ini_set maximiseFormX 1
silent_uninstall
wait_until 20 bash -c "! kill -0 $E2E_PID 2>/dev/null" || fail "the uninstaller left the widget running"
wait "$E2E_PID"
rc=$?
note "the widget ended with code $rc"
no_planet_window || fail "a widget window is still there"
[ ! -e "$shortcut" ] || fail "the shortcut is still there"
! reg_value "$run_key" planetWidget >/dev/null || fail "the start-with-Windows value is still there"
[ -f "$E2E_INI" ] || fail "settings.ini was removed without being asked"
case $rc in
  0) [ "$(ini maximiseFormX | tr -d ' ')" = 300 ] || fail "the widget closed without saving its position ('$(ini maximiseFormX)')" ;;
  # 1 is the uninstaller's TerminateProcess: the widget did not end on the close request.
  1) fail "the widget did not end on the uninstaller's close request" ;;
  *) fail "the widget ended with code $rc" ;;
esac

# --- Install over a running copy -------------------------------------------------------------------
silent_install
check_installed_files
start_planet
first=$E2E_PID
silent_install
note "second install over the running widget succeeded"
wait_until 20 bash -c "! kill -0 $first 2>/dev/null" || fail "the second install left the old widget running"
check_installed_files
key_exists "$uninstall_key" || fail "the second install lost the uninstall entry"
wait_until 30 planet_drawn && wait_until 30 started_up || fail "the widget did not come back after the update"
planet_shown || fail "the widget after the update does not show the planet"
note "after the update: $(screenshot updated)"

# A portable copy elsewhere owns its own start-with-Windows value: uninstalling this one keeps it.
other='"C:\portable\Orvelle\planet.exe"'
wine reg add "$run_key" /v planetWidget /d "$other" /f >/dev/null 2>&1
silent_uninstall
wait_until 20 no_planet_window || fail "the uninstaller left the updated widget running"
[ "$(reg_value "$run_key" planetWidget)" = "$other" ] || fail "the uninstaller removed another copy's Run value"
[ -f "$E2E_INI" ] || fail "settings.ini was removed by the second uninstall"

# --- The portable zip ------------------------------------------------------------------------------
portable="$WINEPREFIX/drive_c/portable"
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$portable_zip") || fail "the zip does not unpack"
diff <(files_of "$dist") <(files_of "$portable/Orvelle") >&2 || fail "the zip's files differ from the build's"
E2E_DIST="$portable/Orvelle" start_planet
planet_shown || fail "the unpacked widget does not show the planet"
stop_planet

note "ok"
