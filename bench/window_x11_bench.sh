#!/bin/sh
# Runs window_x11_bench on an X server of its own (Xvfb, 1024 x 768), as a
# desktop would run the program: the xcb platform, no window manager.
# Usage: bench/window_x11_bench.sh [build dir [rounds [case]]]
#        (default: build/bench, 41 rounds, every case)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/bench}
[ $# -gt 0 ] && shift
bench=$build/bench/window_x11_bench
[ -x "$bench" ] || { echo "no $bench: cmake --preset bench && cmake --build --preset bench" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$here/../tests/virtual_screen.sh"
start_virtual_screen "$work" 1024x768
mkdir -m 700 "$work/runtime"
DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$bench" "$@"
