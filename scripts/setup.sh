#!/usr/bin/env bash
# Installs everything the build, the tests and the artwork generators need.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  cmake make g++ googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 wine64
  xvfb xdotool openbox xcompmgr x11-utils imagemagick
  fonts-wine fonts-liberation fonts-dejavu-core
  fp-utils python3 python3-numpy python3-pil sox
  libstb-dev procps libx11-dev nsis iproute2 ccache
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
