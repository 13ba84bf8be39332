#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures kelvoexp against a reference program that does only the same
durable file work: the small reads of gp2.exe, the settings file read,
f1gstate.sav written through a temporary file that is flushed and renamed,
the folder flushed, the in-place patches of gp2.exe and their flush
(scripts/bench/reference_export.cpp). Both run as whole processes, one
after the other, on game folders of their own on the same disk, and the
ratio of the median run times is printed. Goal: within 1.04.

Its peak memory is measured too, as the median of nine runs' largest
resident set, above that of a C++ program that does nothing, built twice:
the plain way (shared C++ runtime) and with the C++ runtime built in, as the
command-line programs are. Goal: within 300 KB of the plain one.

Usage: scripts/bench/durable_export.py [--kelvoexp PATH] [--runs N] [--folder DIR]
Without --kelvoexp, kelvoexp is built in build-bench (RelWithDebInfo, no GUI).
"""
import argparse
import os
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
VERSION_NAME_OFFSET = 0x568B3D
VERSION_NAME = b"US English Version 1.0b"
OPTIONS_FILE_SIZE = 15946
SETTINGS_SIZE = 7528


def build_kelvoexp():
    build = os.path.join(ROOT, "build-bench")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DKELVO_BUILD_GUI=OFF", "-DKELVO_BUILD_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j2", "--target", "kelvoexp"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "bin", "kelvoexp")


DO_NOTHING = "#include <iostream>\nint main() { return 0; }\n"


def build_do_nothing(folder):
    source = os.path.join(folder, "do_nothing.cpp")
    with open(source, "w") as f:
        f.write(DO_NOTHING)
    programs = {"do-nothing": [], "do-nothing, runtime built in": ["-static-libstdc++", "-static-libgcc"]}
    built = {}
    for name, flags in programs.items():
        built[name] = os.path.join(folder, name.replace(" ", "").replace(",", "-"))
        subprocess.run(["g++", "-std=c++20", "-O2", *flags, "-o", built[name], source], check=True)
    return built


def build_peak_memory(folder):
    program = os.path.join(folder, "peak_memory")
    subprocess.run(["gcc", "-O2", "-o", program, os.path.join(ROOT, "scripts", "bench", "peak_memory.c")],
                   check=True)
    return program


def peak_kib(meter, argv, runs=9):
    """The median of the runs' largest resident set, in KiB."""
    peaks = [int(subprocess.run([meter] + argv, stdout=subprocess.PIPE, check=True, text=True).stdout)
             for _ in range(runs)]
    return statistics.median(peaks)


def build_reference(folder):
    program = os.path.join(folder, "reference_export")
    subprocess.run(["g++", "-std=c++20", "-O2", "-o", program,
                    os.path.join(ROOT, "scripts", "bench", "reference_export.cpp")], check=True)
    return program


def options_image():
    image = bytearray((i * 7 + 3) & 0xFF for i in range(OPTIONS_FILE_SIZE))
    total = rotate = 0
    for byte in image[:-4]:
        total = (total + byte) & 0xFFFF
        rotate = ((((rotate << 3) | (rotate >> 13)) & 0xFFFF) + byte) & 0xFFFF
    image[-4:] = struct.pack("<HH", total, rotate)
    return bytes(image)


def make_game(folder):
    os.makedirs(folder)
    with open(os.path.join(folder, "gp2.exe"), "wb") as exe:
        exe.write(bytes(VERSION_NAME_OFFSET))
        exe.write(VERSION_NAME + bytes(64))
    with open(os.path.join(folder, "f1gstate.sav"), "wb") as sav:
        sav.write(options_image())
    return folder


def timed(argv):
    start = time.perf_counter()
    result = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if result.returncode != 0:
        sys.exit(f"{argv[0]} failed")
    return elapsed


def fsync_count(argv):
    if shutil.which("strace") is None:
        return None
    trace = subprocess.run(["strace", "-f", "-e", "trace=fsync,fdatasync", "-o", "/dev/stdout"] + argv,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return sum(1 for line in trace.splitlines() if "fsync(" in line or "fdatasync(" in line)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kelvoexp")
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--folder", default=ROOT, help="where the game folders are made (its disk is measured)")
    args = parser.parse_args()
    kelvoexp = os.path.abspath(args.kelvoexp) if args.kelvoexp else build_kelvoexp()

    with tempfile.TemporaryDirectory(dir=args.folder, prefix=".bench-") as work:
        reference = build_reference(work)
        settings = os.path.join(work, "season.kvd")
        with open(settings, "wb") as f:
            f.write(b"v2.12   " + bytes(SETTINGS_SIZE - 8))
        commands = {
            "kelvoexp": [kelvoexp, settings, make_game(os.path.join(work, "game-kelvoexp")), "/NoCarJam",
                         "/NoOtherJam"],
            "reference": [reference, settings, make_game(os.path.join(work, "game-reference"))],
        }
        times = {name: [] for name in commands}
        for _ in range(10):  # warm up the page cache and allocate the patched blocks
            for argv in commands.values():
                timed(argv)
        for _ in range(args.runs):
            for name, argv in commands.items():
                times[name].append(timed(argv))
        flushes = {name: fsync_count(argv) for name, argv in commands.items()}
        meter = build_peak_memory(work)
        peaks = {"kelvoexp": peak_kib(meter, commands["kelvoexp"])}
        for name, program in build_do_nothing(work).items():
            peaks[name] = peak_kib(meter, [program])

    medians = {name: statistics.median(values) for name, values in times.items()}
    for name in commands:
        flushed = "" if flushes[name] is None else f", {flushes[name]} flushes"
        print(f"{name:9}: median {medians[name] * 1000:.3f} ms over {args.runs} runs{flushed}")
    ratio = medians["kelvoexp"] / medians["reference"]
    print(f"ratio kelvoexp / reference: {ratio:.3f} (goal: at most 1.04)")
    for name in ("do-nothing", "do-nothing, runtime built in"):
        above = peaks["kelvoexp"] - peaks[name]
        print(f"peak memory: kelvoexp {peaks['kelvoexp']} KiB, {name} {peaks[name]} KiB: {above:+} KiB"
              + (" (goal: at most 300)" if name == "do-nothing" else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
