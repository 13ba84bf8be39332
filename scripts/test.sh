#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test:
#   1. the whole project (GUI included) with its test suites;
#   2. the core (no Qt) under AddressSanitizer and UndefinedBehaviorSanitizer;
#   3. the libFuzzer targets, each for a bounded number of inputs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
fuzz_runs=${KELVO_FUZZ_RUNS:-20000}

echo "== Build and test: everything"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Build and test: core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_BUILD_GUI=OFF -DKELVO_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Permission bits do not stop root, so the tests of write-protected files
# skip themselves there; run the core suites once more as an ordinary user.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && id nobody >/dev/null 2>&1; then
  echo "== Core suites as an unprivileged user"
  scratch=$(mktemp -d)
  chmod 1777 "$scratch"
  for suite in build/tests/*/*_tests; do
    case "$suite" in *gui*) continue ;; esac
    if ! runuser -u nobody -- test -x "$suite"; then
      echo "-- $suite: not reachable for an unprivileged user here; skipped"
      continue
    fi
    echo "-- $suite"
    runuser -u nobody -- env HOME="$scratch" TMPDIR="$scratch" "$suite" --gtest_brief=1
  done
  rm -rf "$scratch"
fi

echo "== Fuzz: every reader of outside input, $fuzz_runs inputs each"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVO_BUILD_GUI=OFF -DKELVO_BUILD_TESTS=OFF -DKELVO_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=tests/fuzz/corpus/${name#fuzz_}
  work=$(mktemp -d)
  cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  # Binary images need room for their exact sizes; texts are read line by
  # line and gain nothing from megabytes.
  case "$name" in
    fuzz_text_settings|fuzz_configuration|fuzz_configuration_write) max_len=8192 ;;
    fuzz_bitmap_lookup) max_len=1024 ;;
    *) max_len=32768 ;;
  esac
  echo "-- $name"
  "$fuzzer" -runs="$fuzz_runs" -max_len="$max_len" "$work" 2>&1 | tail -n 1
  rm -rf "$work"
done
echo "All builds, tests and fuzz runs passed."
