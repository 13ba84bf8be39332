#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the INI reader: heap held per byte of file, parse time and lookup
# time, on a new settings file of kelvo-cli, on a large one made of 40
# renamed copies of it, and on one of many short keys.
#
#   bash scripts/bench/ini_reader.sh [REVISION]
#
# With a git revision the reader of that revision is measured instead of
# the working tree's, for a before-and-after comparison.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
revision=${1:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_GUI=ON -DKELVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j 2 --target kelvo-cli >/dev/null
build-bench/bin/kelvo-cli new "$work/season.kvt"
for copy in $(seq 1 40); do
  awk -v copy="$copy" '/^\[/ { sub(/\]/, "-" copy "]") } { print }' "$work/season.kvt"
done >"$work/large.kvt"
# The worst case for memory: short keys and values, many to a section.
awk 'BEGIN { for (s = 1; s <= 20; ++s) { printf "[S%d]\r\n", s; for (k = 1; k <= 100; ++k) printf "k%d=%d\r\n", k, k } }' \
  >"$work/short.ini"

sources=$root
if [ -n "$revision" ]; then
  sources=$work/src
  mkdir -p "$sources"
  git archive "$revision" platform | tar -x -C "$sources"
fi
g++ -std=c++20 -O2 -DNDEBUG -I"$sources" scripts/bench/ini_reader_bench.cpp "$sources/platform/ini_file.cpp" \
  -o "$work/ini_reader_bench"

echo "INI reader of ${revision:-the working tree}"
echo "-- a new settings file"
"$work/ini_reader_bench" "$work/season.kvt" 400
echo "-- 40 renamed copies of it in one file"
"$work/ini_reader_bench" "$work/large.kvt" 20
echo "-- 20 sections of 100 short keys"
"$work/ini_reader_bench" "$work/short.ini" 100
