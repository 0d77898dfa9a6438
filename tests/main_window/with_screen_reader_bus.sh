#!/bin/sh
# Runs a command as a screen reader's desktop would see it: on an X screen
# of its own (Xvfb), in a D-Bus session of its own with the accessibility
# bus that screen readers listen on (AT-SPI), and with Qt's accessibility
# switched on there. RADIXO_SCREEN_READER_BUS tells the command that the
# bus is there, so that a test which needs it fails rather than skips
# without it. Exits 77 (skipped) where one of these is not installed.
# Usage: with_screen_reader_bus.sh <work dir> <command> [arguments...]
set -eu
work=$1
shift

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
for need in Xvfb dbus-run-session; do
    if ! command -v "$need" >/dev/null 2>&1; then
        echo "$need is not installed (Debian: xvfb, dbus); skipped."
        exit 77
    fi
done
if [ -z "$launcher" ]; then
    echo "The accessibility bus is not installed (Debian: at-spi2-core); skipped."
    exit 77
fi

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
xvfb_pid=""
cleanup() {
    [ -z "$xvfb_pid" ] && return
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

. "$(dirname "$0")/../virtual_screen.sh"
start_virtual_screen "$work" 1024x768

# The launcher announces the bus on the X screen's root window, where Qt
# looks for it first. It and the session end with the command.
status=0
DISPLAY=$display XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 RADIXO_SCREEN_READER_BUS=1 \
    dbus-run-session -- sh -c '
        "$0" --launch-immediately >/dev/null 2>&1 &
        launcher=$!
        status=0
        "$@" || status=$?
        kill "$launcher" 2>/dev/null || true
        exit "$status"' "$launcher" "$@" || status=$?
exit "$status"
