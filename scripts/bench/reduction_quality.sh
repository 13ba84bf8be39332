#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the colour reduction of kelvo-jam against two baselines on
# pictures made here (gradients, smooth shading, a photograph's noise,
# hard-edged logos, a car livery) for a car-like JAM of ten entries:
#
#   - nearest+drop: every pixel to the nearest allowed game colour, then the
#     least-used colours dropped one by one until the entry fits its slots;
#   - median cut: Heckbert's median cut of each entry to as many colours as
#     it has slots, by netpbm's pnmcolormap with its defaults (the box of
#     the most pixels split at the median of its widest channel by
#     brightness, each box's colour the centre of its range), the entry then
#     mapped to those colours by pnmremap without dithering;
#   - ImageMagick: its own quantiser (-colors N, no dithering; an adaptive
#     octree, not median cut), for comparison.
#
# Each baseline's colours are then moved to the nearest allowed game colour.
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
      entry=$layout/$picture.entry$number
      convert "$layout/$picture.png" -crop "${width}x${height}+${x}+${y}" +repage "$entry.ppm"
      pnmcolormap -quiet "$slots" "$entry.ppm" >"$entry.map.ppm"
      pnmremap -quiet -nofloyd -mapfile="$entry.map.ppm" "$entry.ppm" >"$entry.cut.ppm"
      convert "$entry.cut.ppm" "PNG24:$entry.mediancut.png"
      convert "$entry.ppm" -dither None -colors "$slots" "PNG24:$entry.imagemagick.png"
    done <"$layout/entries.txt"
    "$work/reduction_bench" measure "$layout" "$picture" | tee -a "$layout/measured.txt"
  done
  awk '/gain over/ { kelvo += $(NF-5); most += $(NF-1); ++n }
       END { printf "average gain over the better baseline: kelvo %.1f %%, at most %.1f %%\n",
             kelvo / n, most / n }' "$layout/measured.txt"
done
