#!/bin/sh
# Installs every Debian package the game, its tools and its tests need.
# Skips apt entirely when all of them are already present.
set -eu

PACKAGES="libsfml-dev libopenal-dev liblua5.2-dev libstb-dev libglm-dev librapidxml-dev
libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libepoxy-dev xvfb xauth
libgl1-mesa-dri pkg-config cmake g++ make ninja-build sox libsox-fmt-base vorbis-tools espeak-ng
iproute2 xfonts-base clang libclang-rt-14-dev"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

if [ -z "$missing" ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
