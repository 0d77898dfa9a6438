#!/bin/sh
# Starts the program at a Wayland compositor that breaks the start in one of
# the ways of broken_compositor: each time the program must say so in one
# line on stderr, print nothing else, and exit with code 1 within ten
# seconds. Where the compositor answers the program's question and breaks
# off Qt's own connection after, Qt ends the program at once; the line it
# gives then must reach stderr. (Without Qt's Wayland platform, Debian's
# qt6-wayland, Qt finds no platform instead, which the program reports.)
# Usage: broken_compositor.sh <program> <broken_compositor> <Qt's platform plugins dir> <work dir>
set -eu
program=$1 fake=$2 platforms=$3 work=$4

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
fake_pid=""
cleanup() {
    if [ -n "$fake_pid" ]; then
        kill "$fake_pid" 2>/dev/null || true
        wait "$fake_pid" 2>/dev/null || true
    fi
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

refusal() {
    echo "radixo: $1; start it in a graphical session"
}
broke=$(refusal "the display at WAYLAND_DISPLAY=wayland-0 broke off the connection")
if ls "$platforms"/libqwayland-* >/dev/null 2>&1; then
    qt_broke="The Wayland connection broke. Did the Wayland compositor die?"
else
    qt_broke=$(refusal "could not open the display (QT_QPA_PLATFORM=, WAYLAND_DISPLAY=wayland-0, DISPLAY=)")
fi

failed=0
while IFS='|' read -r mode expected; do
    rm -f "$work/fake.out"
    "$fake" "$mode" "$work/runtime/wayland-0" </dev/null >"$work/fake.out" 2>&1 &
    fake_pid=$!
    tries=0
    until [ -s "$work/fake.out" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || { echo "FAIL: the fake compositor did not start:"; cat "$work/fake.out"; exit 1; }
        sleep 0.2
    done
    # timeout(1) stops a program that takes longer than ten seconds (exit
    # 124).
    status=0
    env -u DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" \
        WAYLAND_DISPLAY=wayland-0 timeout 10 "$program" </dev/null >"$work/out" 2>"$work/err" || status=$?
    # Where Qt's own connection breaks, Qt 6.4 may first note that it makes
    # a screen of its own: its main thread can find no screen before its
    # event thread finds the break. That note is Qt's, and comes or not as
    # the two threads run.
    said=$(grep -vx 'qt.qpa.wayland: Creating a fake screen in order for Qt not to crash' "$work/err" || true)
    [ "$mode" = once ] || said=$(cat "$work/err")
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ] || [ -s "$work/out" ]; then
        echo "FAIL: $mode: exit $status, stderr:"
        cat "$work/err"
        echo "expected exit 1 and: $expected"
        failed=1
    else
        echo "ok: $mode: $expected"
    fi
    kill "$fake_pid"
    wait "$fake_pid" 2>/dev/null || true
    fake_pid=""
done <<EOF
close|$broke
mid-answer|$broke
malformed|$broke
short|$(refusal "no display answers at WAYLAND_DISPLAY=wayland-0")
once|$qt_broke
EOF
exit "$failed"
