#!/bin/sh
# Starts the program at a Wayland compositor that takes the connection and
# never answers: a fake one that only takes connections, and, where weston
# is installed, a real one stopped with SIGSTOP. Each time, whether
# QT_QPA_PLATFORM names Wayland (first, or after an X that is not there) or
# the session does, the program must give up within its short wait, say so
# in one line on stderr and exit with code 1. A weston that runs must be
# let through to Qt, also after an X that is not there.
# Usage: stopped_compositor.sh <program> <silent_compositor> <compositor_answers> <work dir>
set -eu
program=$1 fake=$2 answers=$3 work=$4

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
pids=""
cleanup() {
    for pid in $pids; do
        kill -CONT "$pid" 2>/dev/null || true
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# wait_for <file>: ten seconds at most.
wait_for() {
    tries=0
    until [ -s "$1" ] || [ -S "$1" ]; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || return 1
        sleep 0.2
    done
}

# run <NAME=VALUE>...: the program with the display variables cleared,
# then given the pairs; its exit code in status, timeout(1) stopping it
# after $limit seconds should it hang after all (exit 124).
limit=60
run() {
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$work/runtime" "$@" timeout "$limit" "$program" >"$work/out" 2>"$work/err" || status=$?
}

failed=0
# check <what> <expected stderr>: the run's outcome.
check() {
    if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "$2" ] || [ -s "$work/out" ]; then
        echo "FAIL: $1: exit $status, stderr:"
        cat "$work/err"
        echo "expected exit 1 and: $2"
        failed=1
    else
        echo "ok: $1: $2"
    fi
}

# expect_refusal <what> <WAYLAND_DISPLAY as the message names it> <NAME=VALUE>...
expect_refusal() {
    what=$1 at=$2
    shift 2
    run "$@"
    check "$what" "radixo: no display answers at $at; start it in a graphical session"
}

# expect_let_through <what> <NAME=VALUE>...: the guard lets Qt start. Qt
# then shows the window until timeout(1) ends it (exit 124), or, without
# its Wayland platform (Debian: qt6-wayland), finds none it can open, which
# the program reports in its own line, naming the variables it ran with.
expect_let_through() {
    what=$1
    shift
    limit=10
    run "$@"
    limit=60
    if [ "$status" -eq 124 ] && ! grep -q '^radixo: ' "$work/err" && [ ! -s "$work/out" ]; then
        echo "ok: $what: a window until the timeout"
        return
    fi
    check "$what" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" sh -c \
        'echo "radixo: could not open the display (QT_QPA_PLATFORM=${QT_QPA_PLATFORM-}, WAYLAND_DISPLAY=${WAYLAND_DISPLAY-}, DISPLAY=${DISPLAY-}); start it in a graphical session"')"
}

# An X display that no server serves: the highest numbers are never a
# real session's.
dead=""
for number in $(seq 65535 -1 65500); do
    if [ ! -e "/tmp/.X11-unix/X$number" ]; then
        dead=:$number
        break
    fi
done

"$fake" "$work/runtime/wayland-0" >"$work/fake.out" 2>&1 &
pids="$pids $!"
wait_for "$work/fake.out" || { echo "FAIL: the fake compositor did not start:"; cat "$work/fake.out"; exit 1; }
expect_refusal "a Wayland session's WAYLAND_DISPLAY" WAYLAND_DISPLAY=wayland-0 WAYLAND_DISPLAY=wayland-0
expect_refusal "XDG_SESSION_TYPE=wayland, the default socket" "wayland-0 (the default)" XDG_SESSION_TYPE=wayland
expect_refusal "QT_QPA_PLATFORM=wayland" WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0
# Qt would wait at Wayland before it came to X.
expect_refusal "QT_QPA_PLATFORM=wayland;xcb with a DISPLAY" WAYLAND_DISPLAY=wayland-0 \
    "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=wayland-0 DISPLAY=$dead
# Qt passes over an X that is not there and waits at Wayland.
expect_refusal "QT_QPA_PLATFORM=xcb;wayland without DISPLAY" WAYLAND_DISPLAY=wayland-0 \
    "QT_QPA_PLATFORM=xcb;wayland" WAYLAND_DISPLAY=wayland-0
expect_refusal "QT_QPA_PLATFORM=xcb;wayland at a dead DISPLAY" WAYLAND_DISPLAY=wayland-0 \
    "QT_QPA_PLATFORM=xcb;wayland" WAYLAND_DISPLAY=wayland-0 DISPLAY=$dead
expect_refusal "WAYLAND_DISPLAY as an absolute path" "WAYLAND_DISPLAY=$work/runtime/wayland-0" \
    WAYLAND_DISPLAY="$work/runtime/wayland-0"
# Neither platform of the list there: Qt finds none.
expect_let_through "QT_QPA_PLATFORM=xcb;wayland, neither there" \
    "QT_QPA_PLATFORM=xcb;wayland" WAYLAND_DISPLAY=radixo-none DISPLAY=$dead

if command -v weston >/dev/null 2>&1; then
    mkdir -p "$work/weston"
    chmod 700 "$work/weston"
    XDG_RUNTIME_DIR="$work/weston" weston --backend=headless-backend.so --socket=radixo \
        >"$work/weston.log" 2>&1 &
    weston_pid=$!
    pids="$pids $weston_pid"
    socket=$work/weston/radixo
    # Until weston has started, it takes connections and answers none.
    "$answers" "$socket" 60 || { echo "FAIL: weston did not start:"; cat "$work/weston.log"; exit 1; }
    expect_let_through "a running weston" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"
    expect_let_through "a running weston, the session's" WAYLAND_DISPLAY="$socket"
    expect_let_through "a running weston after no DISPLAY" "QT_QPA_PLATFORM=xcb;wayland" WAYLAND_DISPLAY="$socket"
    expect_let_through "a running weston after a dead DISPLAY" "QT_QPA_PLATFORM=xcb;wayland" \
        WAYLAND_DISPLAY="$socket" DISPLAY=$dead
    kill -STOP "$weston_pid"
    expect_refusal "a stopped weston" "WAYLAND_DISPLAY=$socket" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket"
    expect_refusal "a stopped weston, the session's" "WAYLAND_DISPLAY=$socket" WAYLAND_DISPLAY="$socket"
    expect_refusal "a stopped weston after no DISPLAY" "WAYLAND_DISPLAY=$socket" \
        "QT_QPA_PLATFORM=xcb;wayland" WAYLAND_DISPLAY="$socket"
else
    echo "weston is not installed (Debian: weston): a compositor of its own not tried."
    [ "$failed" -ne 0 ] || exit 77
fi
exit "$failed"
