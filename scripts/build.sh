#!/usr/bin/env bash
# Configures and builds one tree: unit (native), win (the program), wintest (tests under Wine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=$1
case "$kind" in
  unit)    args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  win)     args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
  wintest) args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32-posix.cmake" -DORVELLE_WIN_TESTS=ON -DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: build.sh unit|win|wintest" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$root/build/$kind" "${args[@]}" >/dev/null
cmake --build "$root/build/$kind" -j"$(nproc)"
