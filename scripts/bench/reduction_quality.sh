#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the colour reduction of kelvo-jam against two baselines on
# pictures made here (gradients, smooth shading, a photograph's noise,
# hard-edged logos, a car livery) for a car-like JAM of ten entries:
#
#   - nearest+drop: every pixel to the nearest allowed game colour, then the
#     least-used colours dropped one by one until the entry fits its slots;
#   - library: ImageMagick's own colour quantisation of each entry to as many
#     colours as it has slots (-colors N, no dithering), each colour then
#     moved to the nearest allowed game colour.
#
# The error is the mean OKLab distance of a pixel from the picture, averaged
# over the entries (the same measure kelvo-jam reports per entry). The last
# column, "unlimited", is every pixel's nearest allowed colour with no limit
# on their number: the least error that any reduction can reach.
#
#   bash scripts/bench/reduction_quality.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_GUI=OFF -DKELVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j 2 --target pictures platform >/dev/null
g++ -std=c++20 -O2 -DNDEBUG -I. scripts/bench/reduction_bench.cpp build-bench/pictures/libpictures.a \
  build-bench/platform/libplatform.a -lpng -o "$work/reduction_bench"

# The car-like layout's own slot counts (12 to 64 an entry), then a quarter
# of them (2 to 16), where the limit binds everywhere.
for divisor in 1 4; do
  echo "== slot counts divided by $divisor"
  layout=$work/divisor$divisor
  mkdir -p "$layout"
  "$work/reduction_bench" make "$layout" "$divisor"
  for picture in gradients shading noise logos livery; do
    convert "$layout/$picture.bmp" "PNG24:$layout/$picture.png"
    while read -r number x y width height slots; do
      convert "$layout/$picture.png" -crop "${width}x${height}+${x}+${y}" +repage -dither None \
        -colors "$slots" "PNG24:$layout/$picture.entry$number.png"
    done <"$layout/entries.txt"
    "$work/reduction_bench" measure "$layout" "$picture"
  done
done
