#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs everything Kelvo needs to build, test and run on Debian 12.
set -euo pipefail

packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-svg-dev libgl-dev libxkbcommon-dev
  libgtest-dev libgmock-dev
  dosbox nasm
  clang libclang-rt-14-dev clang-format
  fonts-dejavu-core xvfb xauth xdotool imagemagick
  dpkg-dev file appstream lintian libx11-dev desktop-file-utils shared-mime-info
  libpng-dev netpbm
  qt6-l10n-tools qt6-translations-l10n
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
