#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the editor against the smallest Qt Widgets window, in one X
# server (Xvfb, no window manager): the time from starting the program to
# the X server mapping its first window, and the memory it holds then.
#
#   bash scripts/bench/startup.sh [ROUNDS] [KELVO]
#
# ROUNDS (default 41) runs of each, taken in turns so that both see the
# same machine; the medians are printed with their ratio. KELVO is the
# editor to measure (default: a Release build of the working tree).
#
# The time comes from map_timer, an X client that listens to the root
# window's structure events before it starts the program and stops the
# clock at the MapNotify of the program's first top-level window: no
# polling, nothing drawn in between, and the program itself is unchanged.
# Both programs see the same fresh settings (an empty configuration file,
# private runtime and configuration folders) and the locale C.UTF-8.
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=${1:-41}
kelvo=${2:-}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVO_BUILD_GUI=ON -DKELVO_BUILD_TESTS=OFF >/dev/null
cmake -S scripts/bench/startup -B build-bench/startup-tools -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench/startup-tools -j 2 >/dev/null
if [ -z "$kelvo" ]; then
  cmake --build build-bench -j 2 --target kelvo >/dev/null
  kelvo=build-bench/bin/kelvo
fi
tools=build-bench/startup-tools

work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=:$(head -n 1 "$work/display")
mkdir -m 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
unset QT_QPA_PLATFORM
# Both in the same English locale whatever the caller's: in another desktop
# language the editor would also load its translations.
for variable in LANGUAGE $(compgen -e | grep '^LC_'); do unset "$variable"; done
export LANG=C.UTF-8

# One warm-up run each, so that both start with the libraries in the cache.
"$tools/map_timer" -- "$tools/minimal_window" >/dev/null
"$tools/map_timer" -- "$kelvo" --config "$work/kelvo.ini" >/dev/null
for _ in $(seq 1 "$rounds"); do
  "$tools/map_timer" -- "$tools/minimal_window" >>"$work/minimal"
  : >"$work/kelvo.ini"
  "$tools/map_timer" -- "$kelvo" --config "$work/kelvo.ini" >>"$work/kelvo"
done

# Which image format plugins the first window loads (it needs none).
QT_DEBUG_PLUGINS=1 "$tools/map_timer" -- "$kelvo" --config "$work/kelvo.ini" >/dev/null 2>"$work/plugins"
plugins=$(sed -n 's|.*imageformats/\([^"]*\)" loaded library.*|\1|p' "$work/plugins" | tr '\n' ' ')

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }
echo "Start to mapped window, medians of $rounds runs each ($(nproc) cores, $(uname -m)):"
awk -v m="$(column "$work/minimal" 1)" -v k="$(column "$work/kelvo" 1)" \
  -v mr="$(column "$work/minimal" 2)" -v kr="$(column "$work/kelvo" 2)" \
  -v mp="$(column "$work/minimal" 3)" -v kp="$(column "$work/kelvo" 3)" 'BEGIN {
    printf "  minimal Qt window  %7.2f ms   RSS %5.1f MB   PSS %5.1f MB\n", m, mr / 1024, mp / 1024
    printf "  kelvo              %7.2f ms   RSS %5.1f MB   PSS %5.1f MB\n", k, kr / 1024, kp / 1024
    printf "  ratio              %7.2f x    RSS %5.2f x    PSS %5.2f x\n", k / m, kr / mr, kp / mp
  }'
echo "Image format plugins loaded by kelvo's first window: ${plugins:-none}"
