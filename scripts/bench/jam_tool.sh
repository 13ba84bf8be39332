#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures kelvo-jam's repaint of a JAM file from a bitmap against a
# one-process C program that does only the same file work: both files read
# whole, the JAM file written back through a temporary file that is flushed
# and renamed, the folder flushed (scripts/bench/reference_jam.c). Both run
# as whole processes, in turn, on files of their own on the same disk, and
# the ratio of the median run times is printed. Goal: within 1.3.
#
#   bash scripts/bench/jam_tool.sh [--kelvo-jam PATH] [--runs N]
#
# Without --kelvo-jam, kelvo-jam is built in build-bench (RelWithDebInfo,
# no GUI).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
program=
runs=300
while [ $# -gt 0 ]; do
  case $1 in
    --kelvo-jam) program=$(realpath "$2"); shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) echo "usage: $0 [--kelvo-jam PATH] [--runs N]" >&2; exit 2 ;;
  esac
done

# On the repository's disk, whose flushes are measured, not in a tmpfs.
work=$(mktemp -d "$root/.bench-jam-XXXXXX")
trap 'rm -rf "$work"' EXIT

if [ -z "$program" ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_BUILD_GUI=OFF \
    -DKELVO_BUILD_TESTS=OFF >/dev/null
  cmake --build build-bench -j 2 --target kelvo-jam >/dev/null
  program=$(find "$root/build-bench" -type f -name kelvo-jam -perm -u+x | head -n 1)
fi
gcc -O2 -o "$work/reference_jam" scripts/bench/reference_jam.c

# A JAM file of a car's size: eight strips of 256 x 32 pixels with 64 colour
# slots each, and the bitmap kelvo-jam makes of it.
mkdir "$work/kelvo-jam" "$work/reference"
python3 - "$work/kelvo-jam/car.jam" <<'PY'
import struct, sys
rows = 256
entries = [(0, y, 256, 32, 64) for y in range(0, rows, 32)]  # x, y, width, height, slots
plain = bytearray(struct.pack("<HH", len(entries), rows))
offset = 0
for i, (x, y, width, height, slots) in enumerate(entries):
    record = bytearray(32)
    record[0], record[1] = x, y
    struct.pack_into("<HH", record, 4, width, height)
    struct.pack_into("<HHHH", record, 0x0C, offset, 0, slots, 0xA0 + i)
    plain += record
    offset += 4 * slots
for i, (_, _, _, _, slots) in enumerate(entries):
    plain += bytes(1 + (i * 7 + s) % 150 for s in range(slots)) + bytes(3 * slots)
for row in range(rows):
    plain += bytes(((column * 3 + row) // 5) % 64 for column in range(256))
key = 0xB082F165
words = len(plain) // 4
for i in range(words):
    (word,) = struct.unpack_from("<I", plain, 4 * i)
    struct.pack_into("<I", plain, 4 * i, word ^ key)
    key = (key * 5) & 0xFFFFFFFF
if len(plain) % 4:
    plain[4 * words] ^= key & 0xFF
open(sys.argv[1], "wb").write(plain)
PY
"$program" -j"$work/kelvo-jam/car.jam" -b"$work/kelvo-jam/car.bmp" >/dev/null
cp "$work/kelvo-jam/car.jam" "$work/kelvo-jam/car.bmp" "$work/reference/"

python3 - "$runs" "$program" "$work" <<'PY'
import statistics, subprocess, sys, time
runs, program, work = int(sys.argv[1]), sys.argv[2], sys.argv[3]
commands = {
    "kelvo-jam": [program, f"-b{work}/kelvo-jam/car.bmp", f"-j{work}/kelvo-jam/car.jam"],
    "reference": [f"{work}/reference_jam", f"{work}/reference/car.bmp", f"{work}/reference/car.jam"],
}
def timed(argv):
    start = time.perf_counter()
    if subprocess.run(argv, stdout=subprocess.DEVNULL).returncode != 0:
        sys.exit(f"{argv[0]} failed")
    return time.perf_counter() - start
times = {name: [] for name in commands}
for _ in range(10):  # warm up the page cache
    for argv in commands.values():
        timed(argv)
for _ in range(runs):
    for name, argv in commands.items():
        times[name].append(timed(argv))
medians = {name: statistics.median(values) for name, values in times.items()}
for name, median in medians.items():
    print(f"{name:9}: median {median * 1000:.3f} ms over {runs} runs")
print(f"ratio kelvo-jam / reference: {medians['kelvo-jam'] / medians['reference']:.3f} (goal: at most 1.3)")
PY
