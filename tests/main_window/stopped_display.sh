#!/bin/sh
# Starts the program at an X server that accepts the connection and never
# answers (an Xvfb stopped with SIGSTOP), as Qt's default, with
# QT_QPA_PLATFORM=xcb, with X first in a list of platforms, and after a
# WAYLAND_DISPLAY that nothing serves: each time it must give up within its
# short wait, say so in one line on stderr and exit with code 1. Exits 77
# (skipped) without Xvfb.
# Usage: stopped_display.sh <program> <work dir>
set -eu
program=$1 work=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (Debian: xvfb); skipped."
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill -CONT "$xvfb_pid" 2>/dev/null || true
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT

. "$(dirname "$0")/../virtual_screen.sh"
start_virtual_screen "$work" 640x480
kill -STOP "$xvfb_pid"

failed=0
# Qt waits at X before it comes to Wayland. The last: a WAYLAND_DISPLAY
# that no compositor serves, which Qt passes over for X.
for setting in QT_QPA_PLATFORM= QT_QPA_PLATFORM=xcb 'QT_QPA_PLATFORM=xcb;wayland' WAYLAND_DISPLAY=radixo-none; do
    # timeout(1) stops a program that hangs after all (exit 124).
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work" \
        DISPLAY="$display" "$setting" timeout 60 "$program" >"$work/out" 2>"$work/err" || status=$?
    lines=$(wc -l <"$work/err")
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q '^radixo: no display' "$work/err" \
        || [ -s "$work/out" ]; then
        echo "FAIL: $setting at a stopped server: exit $status, stderr:"
        cat "$work/err"
        failed=1
    else
        echo "ok: $setting: $(cat "$work/err")"
    fi
done
exit "$failed"
