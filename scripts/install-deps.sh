#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the tests and the game need and is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev
  libglm-dev libbullet-dev libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libcpp-httplib-dev
  libstb-dev libpng-dev libjpeg62-turbo-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libtweeny-dev
  libfmt-dev libcli11-dev libsdl2-dev libopenal-dev libepoxy-dev libimgui-dev
  libgl1-mesa-dri libegl1 xvfb xdotool fonts-dejavu-core dpkg-dev clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
