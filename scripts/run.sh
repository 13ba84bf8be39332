#!/usr/bin/env bash
# Installs what is needed, builds the editor (or, in a build without the
# GUI, kelvo-cli) and nothing else, and starts it. The test command builds
# everything.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# KELVO_JOBS caps the parallel jobs on a shared machine.
jobs=${KELVO_JOBS:-$(nproc)}
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if grep -q '^KELVO_BUILD_GUI:BOOL=ON' build/CMakeCache.txt; then
  cmake --build build -j "$jobs" --target kelvo
  exec build/app/kelvo "$@"
fi
cmake --build build -j "$jobs" --target kelvo-cli
exec build/cli/kelvo-cli --help
