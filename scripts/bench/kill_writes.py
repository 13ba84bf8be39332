#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kills kelvo-cli part way through its writes, many times over, and counts
what is left behind.

Each round starts `kelvo-cli convert` of one of two settings files onto the
same target and sends SIGKILL after a random delay within the program's own
run time. After every kill the target must hold the old or the new content
whole; temporary files (".kelvo-*") seen right after a kill are counted
(the next write of the same target removes them), and so are the ones left
at the end. A second phase runs two writers at once on the target and kills
one of them: the other must still succeed, since no writer removes the
temporary file of a writer that is alive.

Usage: scripts/bench/kill_writes.py [KELVO_CLI] [--kills N]
"""
import argparse
import os
import random
import signal
import subprocess
import sys
import tempfile
import time


def run(argv):
    return subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def strays(folder):
    return sorted(name for name in os.listdir(folder) if name.startswith(".kelvo-"))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def timed_run(argv):
    start = time.perf_counter()
    assert run(argv).returncode == 0, argv
    return time.perf_counter() - start


def kill_after(argv, delay):
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(delay)
    child.send_signal(signal.SIGKILL)
    return child.wait() == -signal.SIGKILL


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli", nargs="?", default="build-core/bin/kelvo-cli")
    parser.add_argument("--kills", type=int, default=1000)
    args = parser.parse_args()
    cli = os.path.abspath(args.cli)
    random.seed(12)

    with tempfile.TemporaryDirectory() as work:
        sources = [os.path.join(work, name) for name in ("a.kvt", "b.kvt")]
        for source in sources:
            assert run([cli, "new", source]).returncode == 0
        # Two different contents: the second description differs.
        text = read(sources[1]).replace(b"Description=[no description]", b"Description=second")
        with open(sources[1], "wb") as f:
            f.write(text)
        folder = os.path.join(work, "out")
        os.mkdir(folder)
        target = os.path.join(folder, "season.kvd")
        assert run([cli, "convert", sources[0], target]).returncode == 0
        contents = set()
        for source in sources:
            assert run([cli, "convert", source, target]).returncode == 0
            contents.add(read(target))

        runtime = min(timed_run([cli, "convert", sources[0], target]) for _ in range(20))
        killed = 0
        seen_after_kill = 0
        torn = 0
        for i in range(args.kills):
            if kill_after([cli, "convert", sources[i % 2], target], random.uniform(0, runtime * 1.2)):
                killed += 1
            if read(target) not in contents:
                torn += 1
            seen_after_kill += len(strays(folder))
        left_after_kills = len(strays(folder))
        assert run([cli, "convert", sources[0], target]).returncode == 0
        left_after_one_more = len(strays(folder))

        # Two writers at once, one of them killed.
        concurrent_failures = 0
        rounds = max(args.kills // 5, 1)
        for i in range(rounds):
            survivor = subprocess.Popen([cli, "convert", sources[i % 2], target],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            kill_after([cli, "convert", sources[(i + 1) % 2], target], random.uniform(0, runtime))
            if survivor.wait() != 0:
                concurrent_failures += 1
            if read(target) not in contents:
                torn += 1
        left_at_end = len(strays(folder))

    print(f"kelvo-cli run time (best of 20): {runtime * 1000:.2f} ms")
    print(f"kills: {args.kills}, of them during the run: {killed}")
    print(f"targets neither old nor new: {torn}")
    print(f"temporary files seen right after a kill (before the next write): {seen_after_kill}")
    print(f"temporary files left after the last kill: {left_after_kills}")
    print(f"temporary files left after one more write: {left_after_one_more}")
    print(f"two writers at once, one killed: {rounds} rounds, survivor failed {concurrent_failures} times, "
          f"temporary files left {left_at_end}")
    ok = torn == 0 and concurrent_failures == 0 and left_after_kills * 500 <= max(args.kills, 500) \
        and left_after_one_more == 0
    print("goal (at most 1 stray per 500 kills, target always old or new):", "met" if ok else "NOT met")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
