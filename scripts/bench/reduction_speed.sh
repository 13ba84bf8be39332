#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times kelvo-jam's repaint of a car-like JAM (256 x 200, ten entries) from
# true-colour PNG pictures (reduced to the game's colours on the way) side
# by side with today's repaint from the 8-bit bitmap that the reduction
# made of the same picture, whole processes taken in turns; then the same
# for one 64-slot entry of 256 x 64 to 256 x 1024 pixels, to show the cost
# growing with the number of pixels.
#
#   bash scripts/bench/reduction_speed.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${1:-20}

work=$(mktemp -d)

# Runs each command line RUNS times, the commands in turns so that both see
# the same machine, and prints the median wall time of each (and their ratio
# when there are two).
timed_in_turns() {
  python3 - "$runs" "$@" <<'PY'
import shlex, statistics, subprocess, sys, time
runs, commands = int(sys.argv[1]), [shlex.split(c) for c in sys.argv[2:]]
times = [[] for _ in commands]
for _ in range(runs + 1):  # the first round warms the caches and is dropped
    for i, argv in enumerate(commands):
        start = time.perf_counter()
        subprocess.run(argv, stdout=subprocess.DEVNULL, check=True)
        times[i].append(time.perf_counter() - start)
medians = [statistics.median(t[1:]) * 1000 for t in times]
for name, median in zip("AB", medians):
    print(f"{name}: median {median:.2f} ms over {runs} runs")
if len(medians) == 2:
    print(f"A/B: {medians[0] / medians[1]:.2f}")
PY
}

# The strips' cost per pixel beyond the smallest one's: the same figure at
# every size is a cost linear in the number of pixels.
per_pixel() {
  python3 - "$@" <<'PY'
import sys
sizes = [(int(r) * 256, float(ms)) for r, ms in (a.split(":") for a in sys.argv[1:])]
base_pixels, base_ms = sizes[0]
for pixels, ms in sizes[1:]:
    extra = (ms - base_ms) * 1e6 / (pixels - base_pixels)
    print(f"{pixels} pixels: {extra:.0f} ns a pixel beyond the {base_pixels} of the smallest")
PY
}
trap 'rm -rf "$work"' EXIT

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_GUI=OFF -DKELVO_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j 2 --target kelvo-jam pictures platform >/dev/null
g++ -std=c++20 -O2 -DNDEBUG -I. scripts/bench/reduction_bench.cpp build-bench/pictures/libpictures.a \
  build-bench/platform/libplatform.a -lpng -o "$work/reduction_bench"
jamtool=build-bench/bin/kelvo-jam

"$work/reduction_bench" make "$work"
for picture in livery noise; do
  convert "$work/$picture.bmp" "PNG24:$work/$picture.png"
  cp "$work/car.jam" "$work/$picture-png.jam"
  cp "$work/car.jam" "$work/$picture-bmp.jam"
  "$jamtool" "-b$work/$picture.png" "-j$work/$picture-png.jam" --reduced "$work/$picture-8bit.bmp" >/dev/null
  echo "== $picture: A = true-colour PNG, B = its reduced 8-bit bitmap"
  timed_in_turns "$jamtool -b$work/$picture.png -j$work/$picture-png.jam" \
    "$jamtool -b$work/$picture-8bit.bmp -j$work/$picture-bmp.jam"
done

strips=()
for rows in 64 256 1024; do
  strip=$work/strip$rows
  mkdir -p "$strip"
  "$work/reduction_bench" strip "$strip" "$rows"
  convert "$strip/noise.bmp" "PNG24:$strip/noise.png"
  cp "$strip/strip.jam" "$strip/png.jam"
  cp "$strip/strip.jam" "$strip/bmp.jam"
  "$jamtool" "-b$strip/noise.png" "-j$strip/png.jam" --reduced "$strip/noise-8bit.bmp" >/dev/null
  echo "== one entry of 256 x $rows pixels, noise picture: A = true-colour PNG, B = 8-bit bitmap"
  lines=$(timed_in_turns "$jamtool -b$strip/noise.png -j$strip/png.jam" \
    "$jamtool -b$strip/noise-8bit.bmp -j$strip/bmp.jam")
  echo "$lines"
  strips+=("$rows:$(echo "$lines" | awk '/^A:/ {print $3}')")
done
per_pixel "${strips[@]}"
