#!/usr/bin/env bash
# Installs what the build needs on Debian 12 when it is missing (apt as root, sudo otherwise).
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config ccache python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libcli11-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libfontconfig-dev fonts-wqy-microhei fonts-dejavu-core
  clang-14 libclang-rt-14-dev lld
  vorbis-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
