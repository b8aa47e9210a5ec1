#!/usr/bin/env bash
# Configures and builds one tree: unit (native), win (the program and its two packages), wintest
# (tests under Wine), or release (the packages from a fresh tree, copied into out/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-}
case "$kind" in
  unit)    args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  win|release) args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32.cmake" -DCMAKE_BUILD_TYPE=Release) ;;
  wintest) args=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32-posix.cmake" -DORVELLE_WIN_TESTS=ON -DCMAKE_BUILD_TYPE=Release) ;;
  *) echo "usage: build.sh unit|win|wintest|release" >&2; exit 2 ;;
esac
# A release starts from nothing, so no file left in a tree by an older build can slip into a package.
[ "$kind" = release ] && rm -rf "$root/build/release"
# A compiler cache makes a rebuild in another tree of the same sources (a second clone, a CI run) cheap.
# Paths inside the tree count relative to its root, so a clone elsewhere finds the same entries.
if command -v ccache >/dev/null; then
  args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
fi
cmake -S "$root" -B "$root/build/$kind" "${args[@]}" >/dev/null
if [ "$kind" = release ]; then
  cmake --build "$root/build/$kind" -j"$(nproc)" --target packages
  mkdir -p "$root/out"
  for f in "$root/build/release/packages/"*; do
    cp "$f" "$root/out/"
    echo "out/$(basename "$f"): $(stat -c %s "$f") bytes"
  done
  exit 0
fi
cmake --build "$root/build/$kind" -j"$(nproc)"
