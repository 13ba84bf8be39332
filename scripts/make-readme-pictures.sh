#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures again from the program as it is: builds the
# window renderer (tests/gui/render_windows.cpp), renders every window with
# its sample document under the offscreen platform (the renderer sets up
# its own environment, as the GUI tests do) and copies the ones the README
# shows into docs/. Look at them before committing.
#
#   bash scripts/make-readme-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# KELVO_JOBS caps the parallel jobs on a shared machine.
jobs=${KELVO_JOBS:-$(nproc)}
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$jobs" --target render_windows

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen build/tests/gui/render_windows "$work" >/dev/null

# The rendered window, then the picture of the README it becomes.
pictures=(
  main-window docs/main-window.png
  jam-manager-running docs/jam-manager.png
)
for ((i = 0; i < ${#pictures[@]}; i += 2)); do
  cp "$work/${pictures[i]}.png" "${pictures[i + 1]}"
  echo "-- ${pictures[i + 1]} from ${pictures[i]}"
done
