#!/bin/sh
# Starts a program on a virtual X screen of its own and checks from outside
# that its main window appears, titled "Radixo ...", carrying the icon in
# the small sizes a window manager shows and the window class by which the
# desktop matches it to its desktop entry. Then ends the program and the
# screen.
# Usage: check_window.sh <program> <desktop entry> <work dir>
set -eu
program=$1 desktop=$2 work=$3

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
xvfb_pid="" program_pid=""
cleanup() {
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

. "$(dirname "$0")/../virtual_screen.sh"
start_virtual_screen "$work" 1024x768
DISPLAY=$display
export DISPLAY

# Waits for a condition, 50 times 0.2 seconds at most.
await() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || return 1
        sleep 0.2
    done
}

QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/runtime "$program" >"$work/run.log" 2>&1 &
program_pid=$!

# The program's top-level windows carry its instance name "radixo" in
# WM_CLASS.
main_window() {
    xwininfo -root -tree |
        sed -n 's/^ *\(0x[0-9a-f]*\) "\(Radixo[^"]*\)": ("radixo" "[^"]*").*/\1 \2/p' | head -n 1
}
if ! await '[ -n "$(main_window)" ]'; then
    echo "FAIL: no window titled Radixo appeared; the program says:"
    cat "$work/run.log"
    exit 1
fi
found=$(main_window)
window=${found%% *}
echo "Window $window appeared: \"${found#* }\""

icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
echo "Window icon sizes: $icons"
failed=0
for size in 16 32 48; do
    case "$icons" in
        *"Icon ($size x $size)"*) ;;
        *) echo "FAIL: the window has no $size pixel icon"; failed=1 ;;
    esac
done

# Docks and task bars match a window to its desktop entry by WM_CLASS.
wm_class=$(xprop -id "$window" WM_CLASS | sed -n 's/.* = "\([^"]*\)", "\([^"]*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$wm_class" = "$startup_class" ] ||
    { echo "FAIL: window class '$wm_class', desktop entry expects '$startup_class'"; failed=1; }
exit "$failed"
