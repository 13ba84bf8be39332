#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds the programs (not the test suites) into
# build/bin, where the editor finds kelvo-jam and kelvo-dosbox beside
# itself, and starts the editor (or, in a build without the GUI, kelvo-cli).
# The test command builds everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# KELVO_JOBS caps the parallel jobs on a shared machine.
jobs=${KELVO_JOBS:-$(nproc)}
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "$jobs" --target programs
if [ -x build/bin/kelvo ] && grep -q '^KELVO_BUILD_GUI:BOOL=ON' build/CMakeCache.txt; then
  exec build/bin/kelvo "$@"
fi
exec build/bin/kelvo-cli --help
