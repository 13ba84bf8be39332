#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is needed, builds everything and runs every test:
#   0. every C++ file in the house format;
#   1. the whole project (GUI included) with its test suites;
#   2. its Debian package, checked and its programs started from it;
#   3. the core (no Qt) under AddressSanitizer and UndefinedBehaviorSanitizer;
#   4. as root, the core suites once more as an unprivileged user;
#   5. the libFuzzer targets, each for a bounded number of inputs;
#   6. the editor's translations: every text translated in each language.
# Compiler warnings are errors in every one of these builds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# KELVO_JOBS caps the parallel jobs on a shared machine.
jobs=${KELVO_JOBS:-$(nproc)}
fuzz_runs=${KELVO_FUZZ_RUNS:-20000}

# Every C++ file of the project is in the house format (.clang-format);
# outside a git checkout the sources are found by name.
echo "== Format"
cpp_sources() {
  git ls-files -z '*.cpp' '*.h' 2>/dev/null ||
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
cpp_sources | xargs -0 clang-format --dry-run --Werror
echo "-- every C++ file is in the house format"
# Every C++ file names its licence on one of its first two lines.
unlicensed=$(cpp_sources | xargs -0 awk 'FNR == 1 { found = 0 }
  FNR <= 2 && /SPDX-License-Identifier: GPL-3.0-or-later/ { found = 1 }
  FNR == 2 && !found { print FILENAME }')
if [ -n "$unlicensed" ]; then
  echo "-- these files do not name their licence (SPDX-License-Identifier: GPL-3.0-or-later):" >&2
  echo "$unlicensed" >&2
  exit 1
fi
echo "-- every C++ file names its licence"

echo "== Build and test: everything"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_WERROR=ON
cmake --build build -j "$jobs"
# The translations' completeness is the last step, below, so that every
# other check runs while translations are under way.
ctest --test-dir build --output-on-failure -j "$jobs" -LE translations

# Runs a program and fails unless the first line it prints is the expected.
expect_first_line() {
  local expected=$1 lines
  shift
  lines=$("$@")
  if [ "${lines%%$'\n'*}" != "$expected" ]; then
    echo "-- $*: printed '${lines%%$'\n'*}', not '$expected'" >&2
    return 1
  fi
}

# Runs a program with its standard output on the full device: it must end
# with the expected status and say on standard error that it could not write.
expect_output_error() {
  local expected=$1 said status=0
  shift
  said=$("$@" 2>&1 >/dev/full) || status=$?
  if [ "$status" -ne "$expected" ] || [[ $said != *"write error"* ]]; then
    echo "-- $* >/dev/full: ended with $status and said '$said'" >&2
    return 1
  fi
}

# Runs a program that writes a file under a file-size limit below that
# file's size: it must say why and fail, not be killed, and leave nothing
# behind in the folder.
expect_limit_reported() {
  local folder=$1 said status=0
  shift
  said=$(ulimit -f 1 && "$@" 2>&1) || status=$?
  if [ "$status" -ne 1 ] || [[ $said != *"File too large"* ]] || [ -n "$(ls -A "$folder")" ]; then
    echo "-- $* under a file-size limit: ended with $status and said '$said'" >&2
    return 1
  fi
}

# The package is built as a user builds it (README) and checked from its
# unpacked contents: each program it installs starts from there.
check_package() {
  local root deb status=0
  echo "== Debian package"
  rm -f build/kelvo_*.deb
  (cd build && cpack -G DEB >/dev/null)
  deb=$(ls build/kelvo_*.deb)
  lintian --fail-on error,warning "$deb"
  # The distribution's hardening, as lintian sees it in each program: no
  # RELRO, BIND_NOW, PIE or fortify tag at any level. Lintian takes a
  # program without any __*_chk call for one built without _FORTIFY_SOURCE;
  # the two whose every bounded call is proven in bounds at compile time
  # carry an override for that tag, so the build's own flags are checked too.
  local hardening
  hardening=$(lintian -I --tags \
    hardening-no-fortify-functions,hardening-no-relro,hardening-no-bindnow,hardening-no-pie \
    "$deb")
  if [ -n "$hardening" ]; then
    echo "$hardening" >&2
    echo "-- the programs lack the distribution's hardening" >&2
    return 1
  fi
  if ! grep -q -- '-D_FORTIFY_SOURCE=2 .*-c .*/platform/files.cpp"' build/compile_commands.json; then
    echo "-- the package's programs were built without _FORTIFY_SOURCE" >&2
    return 1
  fi
  root=$(mktemp -d)
  dpkg-deb -x "$deb" "$root"
  appstreamcli validate-tree --no-net "$root"
  desktop-file-validate "$root/usr/share/applications/org.kelvo.kelvo.desktop"
  # The settings files are known types: a file manager looks them up by
  # name, and the text one is text.
  local mime=$root/mime
  mkdir -p "$mime/packages"
  cp "$root/usr/share/mime/packages/kelvo.xml" "$mime/packages/"
  update-mime-database "$mime" >/dev/null 2>&1
  grep -qx 'application/x-kelvo-settings:\*\.kvd' "$mime/globs" &&
    grep -qx 'text/x-kelvo-settings:\*\.kvt' "$mime/globs" &&
    grep -qx 'text/x-kelvo-settings text/plain' "$mime/subclasses" || {
    echo "-- the package does not describe its file types" >&2
    return 1
  }
  local side
  for side in 16 22 24 32 48 64 128 256; do
    [[ $(file -b "$root/usr/share/icons/hicolor/${side}x$side/apps/kelvo.png") == \
      "PNG image data, $side x $side,"* ]] || {
      echo "-- no $side-pixel icon" >&2
      return 1
    }
  done
  # The editor's own translations, one compiled file per language.
  local language
  for language in de fr it es nl; do
    [[ $(head -c 16 "$root/usr/share/kelvo/translations/kelvo_$language.qm" | od -An -tx1 | tr -d ' \n') == \
      3cb86418caef9c95cd211cbf60a1bddd ]] || {
      echo "-- no $language translation of the editor" >&2
      return 1
    }
  done
  expect_first_line "kelvo 2.12" "$root/usr/bin/kelvo" --version
  expect_first_line "kelvo-cli 2.12" "$root/usr/bin/kelvo-cli" --version
  expect_first_line "kelvo-jam 2.12" "$root/usr/bin/kelvo-jam" --version
  expect_first_line "kelvo-dosbox 2.12" "$root/usr/bin/kelvo-dosbox" --version
  # kelvoexp has no options besides its own; its usage text names its version.
  expect_first_line "Kelvoexp v2.12 - Kelvo exporter for DOS" "$root/usr/bin/kelvoexp"
  # Output that cannot be written is said; kelvoexp's exit code stays 0.
  expect_output_error 1 "$root/usr/bin/kelvo" --version
  expect_output_error 1 "$root/usr/bin/kelvo-cli" --version
  expect_output_error 1 "$root/usr/bin/kelvo-jam" --version
  expect_output_error 125 "$root/usr/bin/kelvo-dosbox" --help
  expect_output_error 0 "$root/usr/bin/kelvoexp"
  mkdir "$root/limited"
  expect_limit_reported "$root/limited" "$root/usr/bin/kelvo-cli" new "$root/limited/season.kvt"
  # The editor also gets as far as its event loop, with no display needed.
  mkdir -m 0700 "$root/runtime"
  XDG_RUNTIME_DIR="$root/runtime" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$root/usr/bin/kelvo" --config "$root/kelvo.ini" || status=$?
  if [ "$status" -ne 124 ]; then
    echo "-- the packaged kelvo ended with status $status instead of running" >&2
    return 1
  fi
  echo "-- $(basename "$deb"): lintian (RELRO, BIND_NOW and PIE included), appstreamcli and desktop-file-validate clean, file types and icons there; kelvo, kelvoexp, kelvo-cli, kelvo-jam and kelvo-dosbox start and say when they cannot write"
  rm -rf "$root"
}
check_package

echo "== Build and test: core under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_BUILD_GUI=OFF -DKELVO_SANITIZE=ON -DKELVO_WERROR=ON
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

# Permission bits do not stop root, so the tests of write-protected files
# skip themselves there; run the core suites once more as an ordinary user.
# The clone may sit in a folder that user cannot enter (a 0700 home or temp
# folder), so the suites and the programs they start run from a scratch copy
# in a folder of their own. The build says what the copy holds and where
# (its install component unprivileged_suites, tests/CMakeLists.txt); each
# suite finds the programs by their places relative to itself. When even
# that cannot work, say why and go on: it is a second run of suites that
# have passed once already.
unprivileged_core_suites() {
  local user=nobody reason="" scratch suite name
  if [ "$(id -u)" -ne 0 ]; then
    return
  elif ! command -v runuser >/dev/null; then
    reason="runuser is not installed"
  elif ! id "$user" >/dev/null 2>&1; then
    reason="there is no user $user"
  elif ! (cd / && runuser -u "$user" -- true) 2>/dev/null; then
    reason="runuser cannot run a command as $user here"
  fi
  if [ -z "$reason" ]; then
    scratch=$(mktemp -d "${KELVO_SCRATCH:-/tmp}/kelvo-unprivileged.XXXXXX")
    cmake --install build --component unprivileged_suites --prefix "$scratch/copy" >/dev/null
    mkdir "$scratch/home"
    chmod -R a+rX "$scratch"
    chmod 1777 "$scratch/home"
    if ! runuser -u "$user" -- test -x "$scratch/copy/bin/kelvoexp"; then
      reason="$user cannot reach the scratch folder $scratch (a folder above it is closed to $user)"
    fi
  fi
  echo "== Core suites as an unprivileged user"
  if [ -n "$reason" ]; then
    echo "-- skipped: $reason"
    [ -n "${scratch:-}" ] && rm -rf "$scratch"
    return
  fi
  for suite in "$scratch"/copy/tests/*/*_tests; do
    name=$(basename "$suite")
    echo "-- $name"
    # Started from inside the scratch folder, so that nothing refers back
    # to a current folder the user cannot enter.
    (cd "$scratch/home" && runuser -u "$user" -- env HOME="$scratch/home" TMPDIR="$scratch/home" \
      "$suite" --gtest_brief=1)
  done
  rm -rf "$scratch"
}
unprivileged_core_suites

echo "== Fuzz: every reader of outside input, $fuzz_runs inputs each or more"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVO_BUILD_GUI=OFF -DKELVO_BUILD_TESTS=OFF -DKELVO_FUZZ=ON -DKELVO_WERROR=ON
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
  # The configuration file is rewritten at every Exit, over bytes of other
  # programs, so its targets run longer. Measured from their corpora without
  # the seeds that show them, a path cut short took up to about 100000
  # inputs to find, a line the writer split otherwise than the reader 500.
  case "$name" in
    fuzz_configuration) runs=$((fuzz_runs * 10)) ;;
    fuzz_configuration_write) runs=$((fuzz_runs * 2)) ;;
    *) runs=$fuzz_runs ;;
  esac
  echo "-- $name, $runs inputs"
  log=$(mktemp)
  if ! "$fuzzer" -runs="$runs" -max_len="$max_len" -artifact_prefix=build-fuzz/ "$work" \
    >"$log" 2>&1; then
    tail -n 30 "$log"
    echo "$name failed: the input that fails is the file named above"
    exit 1
  fi
  tail -n 1 "$log"
  rm -rf "$work" "$log"
done

echo "== Translations"
ctest --test-dir build --output-on-failure -L translations
echo "All builds, tests and fuzz runs passed."
