#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, or those named on the
# command line (the browser build's scripts name theirs). As root it uses apt-get; otherwise it
# prints the exact command to run and stops.
#   scripts/deps.sh              the game's packages
#   scripts/deps.sh PACKAGE...   these packages
set -euo pipefail

PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev libbullet-dev libimgui-dev libstb-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libtweeny-dev libgl1-mesa-dri xvfb xauth fonts-dejavu-core fonts-vlgothic
  desktop-file-utils appstream dpkg-dev glslang-tools)
[ $# -gt 0 ] && PACKAGES=("$@")

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "These packages are missing: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
