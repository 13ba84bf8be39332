#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills a writer with SIGKILL at random moments and counts the temporary
# files (".kelvo-*") found right after each kill, before any other write
# could remove them: for the unnamed temporary files (O_TMPFILE) the writes
# use where the file system has them, and for the named ones they fall back
# to elsewhere, taking turns in the same run. After every kill the file
# must still be the old one or the new one, whole. The writer and the
# counting are scripts/bench/kill_writes_bench.cpp.
#
#   bash scripts/bench/kill_writes.sh [ROUNDS] [BYTES]
#
# ROUNDS kills of each kind and writer (default 500) of BYTES-byte files
# (default 262144), in a scratch folder under TMPDIR; point TMPDIR at
# another disk to measure there. Goal: at most 1 file left per 500 kills of
# a program that saves once, with unnamed temporary files.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-500}
bytes=${2:-262144}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -DNDEBUG -I. scripts/bench/kill_writes_bench.cpp platform/files.cpp platform/folder_lock.cpp \
  platform/paths.cpp -o "$work/kill_writes_bench"

echo "Writers killed at random moments, $rounds times each, files of $bytes bytes," \
  "on $(df -T "$work" | awk 'NR == 2 { print $2 }')"
"$work/kill_writes_bench" measure "$work" "$rounds" "$bytes"
