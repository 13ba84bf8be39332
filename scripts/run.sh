#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -x build/app/kelvo ]; then
  exec build/app/kelvo "$@"
fi
exec build/cli/kelvo-cli --help
