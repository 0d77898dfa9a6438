#!/bin/sh
# Starts the program on an X server that has no other client, as under
# xvfb-run, and that ends where it would start afresh, which a server does
# once its last client leaves (Xvfb -terminate): the program's question
# whether the server answers must not be that last client, or Qt's own
# connection finds no server. After two seconds the program must still show
# its window, nothing said, and the server still run; as Qt's default and
# with X named. Exits 77 (skipped) without Xvfb.
# Usage: lone_display.sh <program> <work dir>
set -eu
program=$1 work=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is not installed (Debian: xvfb); skipped."
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
xvfb_pid="" program_pid=""
stop() {
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    xvfb_pid="" program_pid=""
}
trap stop EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

failed=0
for setting in QT_QPA_PLATFORM= QT_QPA_PLATFORM=xcb; do
    rm -f "$work/display"
    Xvfb -displayfd 3 -terminate -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    tries=0
    until [ -s "$work/display" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { echo "FAIL: Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
        sleep 0.2
    done
    env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" \
        DISPLAY=":$(cat "$work/display")" "$setting" "$program" </dev/null >"$work/out" 2>"$work/err" &
    program_pid=$!
    sleep 2
    if ! kill -0 "$program_pid" 2>/dev/null || ! kill -0 "$xvfb_pid" 2>/dev/null || [ -s "$work/err" ] \
        || [ -s "$work/out" ]; then
        kill -0 "$xvfb_pid" 2>/dev/null && server=runs || server="has ended"
        echo "FAIL: $setting: after two seconds the server $server; the program's stderr:"
        cat "$work/err"
        failed=1
    else
        echo "ok: $setting: the window shows, the server runs"
    fi
    stop
done
exit "$failed"
