#!/bin/sh
# Checks the program's frame as Windows' shell meets it, under Wine, in a
# Wine prefix of its own under <work dir>, in Wine's virtual desktop with a
# taskbar ("shell") on a virtual X screen:
# - the shell gives exactly one of the program's windows a taskbar button
#   and an Alt+Tab entry (a visible window that is owned by none and is no
#   tool window, or one marked as an application window): the window titled
#   "Radixo", of no size (its icon is the window tests' business: Wine
#   answers no other program's question for a window's icon);
# - the window titled "Radixo  V1.4 from 25.05.1999" is a tool window owned
#   by it, with a caption and a system menu (its close box), neither
#   resizable nor minimisable nor maximisable;
# - choosing the button while another program is in front, as the taskbar
#   and Alt+Tab do, brings the tool window to the front with the keyboard
#   focus, and typed keys reach the input that has it; minimising it hides
#   the tool window, which then has neither the activation nor the focus
#   and takes no typed key, restoring it brings the tool window back with
#   the focus where it was;
# - clicking the button of the program in front minimises it, clicking it
#   again restores it (at 96 dots per inch, where the check knows the
#   button's place);
# - closing it (WM_CLOSE, as the taskbar's Close) ends the program, with
#   exit status 0;
# - on the way it asks Direct3D nothing (Wine's traces of d3d9, d3d11 and
#   dxgi stay empty): it draws with GDI alone, and under Wine a question
#   for the GPU starts a software OpenGL, which slows the start down; nor
#   does it load Direct3D or the file dialogs (comdlg32, and with them the
#   common controls), which Qt links and the program never calls: they are
#   delay-loaded, and loading them before main() slows the start down too.
# Usage: check_windows_frame.sh <radixo.exe> <shell_view.exe> <work dir> [<dots per inch>]
# With RADIXO_FRAME_SCREENSHOT=<file.png> (and ImageMagick's import) it
# leaves a picture of the screen once the window is there. Exits 77 (a
# skip) where Wine or Xvfb is missing.
set -eu
program=$(realpath "$1") view=$(realpath "$2") work=$3 dpi=${4:-96}
name=$(basename "$program")
here=$(cd "$(dirname "$0")" && pwd)
for tool in wine wineserver Xvfb; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "Skipped: $tool is missing (Debian: wine, xvfb)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
failed=0
fail() { printf 'FAIL: %s\n' "$*"; failed=1; }

xvfb_pid=""
. "$here/wine_prefix.sh"
use_wine_prefix "$work"
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
}
trap cleanup EXIT

. "$here/../virtual_screen.sh"
start_virtual_screen "$work" 1024x768
DISPLAY=$display
export DISPLAY

make_wine_prefix
# Every program in the virtual desktop "shell", which has a taskbar, of the
# X screen's size; the screen's density.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d shell /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v shell /d 1024x768 /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w

(status=0
 WINEDEBUG=-all,trace+d3d9,trace+d3d11,trace+dxgi,trace+loaddll wine "$program" >"$work/program.log" 2>&1 || status=$?
 echo "$status" >"$work/program.status") &
program_pid=$!

# The program's visible top-level windows, one a line (shell_view list).
windows() {
    wine "$view" list "$name" 2>>"$work/shell_view.log" | tr -d '\r' >"$work/windows" || true
    cat "$work/windows"
}
field() { # <line> <name>: the value of name=... in a line of the listing, before its title
    printf ' %s\n' "${1%% title=*}" | sed -n "s/.* $2=\\([^ ]*\\).*/\\1/p"
}
title_of() { printf '%s\n' "$1" | sed -n 's/.* title=//p'; }
line_titled() { # <title>
    windows | while IFS= read -r line; do
        [ "$(title_of "$line")" != "$1" ] || { printf '%s\n' "$line"; break; }
    done
}
caption='Radixo  V1.4 from 25.05.1999'

if ! await 150 '[ -n "$(line_titled "$caption")" ]'; then
    fail "the program showed no window titled \"$caption\"; it says:"
    cat "$work/program.log"
    exit 1
fi
if [ -n "${RADIXO_FRAME_SCREENSHOT:-}" ] && command -v import >/dev/null 2>&1; then
    sleep 2 # the taskbar takes the title
    import -window root "$RADIXO_FRAME_SCREENSHOT"
fi

echo "The program's visible windows, as the shell sees them:"
windows | sed 's/^/    /'
WS_EX_TOOLWINDOW=$((0x80)) WS_EX_APPWINDOW=$((0x40000))
WS_CAPTION=$((0xC00000)) WS_SYSMENU=$((0x80000)) WS_THICKFRAME=$((0x40000))
WS_MINIMIZEBOX=$((0x20000)) WS_MAXIMIZEBOX=$((0x10000))
buttons=""
while IFS= read -r line; do
    ex=$(($(field "$line" exstyle)))
    if [ $((ex & WS_EX_APPWINDOW)) -ne 0 ] ||
       { [ "$(($(field "$line" owner)))" -eq 0 ] && [ $((ex & WS_EX_TOOLWINDOW)) -eq 0 ]; }; then
        buttons="$buttons$line
"
    fi
done <"$work/windows"
count=$(printf '%s' "$buttons" | grep -c . || true)
button=$(printf '%s' "$buttons" | head -n 1)
owner=""
if [ "$count" -ne 1 ]; then
    fail "the shell gives $count of the program's windows a taskbar button, not one"
elif [ "$(title_of "$button")" != Radixo ]; then
    fail "the taskbar button reads \"$(title_of "$button")\", not \"Radixo\""
else
    owner=$(field "$button" window)
    [ "$(field "$button" size)" = 0x0 ] ||
        fail "the window \"Radixo\" takes room on the screen: $(field "$button" size)"
fi

main=$(grep -F " title=$caption" "$work/windows" | head -n 1)
window=$(field "$main" window)
ex=$(($(field "$main" exstyle))) style=$(($(field "$main" style)))
[ $((ex & WS_EX_TOOLWINDOW)) -ne 0 ] || fail "the window \"$caption\" is no tool window"
[ -z "$owner" ] || [ "$(field "$main" owner)" = "$owner" ] ||
    fail "the window \"$caption\" is owned by $(field "$main" owner), not by the window \"Radixo\" ($owner)"
[ $((style & WS_CAPTION)) -eq "$WS_CAPTION" ] || fail "the window \"$caption\" has no caption bar"
[ $((style & WS_SYSMENU)) -ne 0 ] || fail "the window \"$caption\" has no close box"
[ $((style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) -eq 0 ] ||
    fail "the window \"$caption\" can be resized, minimised or maximised (style $(field "$main" style))"

# Choosing the taskbar button (or the Alt+Tab entry) while another program
# is in front: the tool window comes to the front with the keyboard focus.
switch_to_owner() { # <what it follows>
    switched=$(wine "$view" switch "$owner" 2>>"$work/shell_view.log" | tr -d '\r')
    echo "Chose the taskbar button $1: $switched"
    [ "$(field "$switched" away)" != "$window" ] ||
        fail "the window \"$caption\" stayed in front of another program's"
    for what in foreground active focus; do
        [ "$(field "$switched" "$what")" = "$window" ] ||
            fail "choosing the taskbar button $1: the $what window is $(field "$switched" "$what"), not \"$caption\" ($window)"
    done
}
if [ -n "$owner" ]; then
    switch_to_owner "with another program in front"
    # The keys go to the decimal input, which has the focus from the start:
    # what it holds is read through the clipboard (select all, copy).
    typed() { # <keys>
        xdotool type "$1"
        xdotool key ctrl+a ctrl+c
        sleep 0.5 # the copy
        wine "$view" clipboard 2>>"$work/shell_view.log" | tr -d '\r'
    }
    input=$(typed 5)
    [ "$input" = 5 ] || fail "typed 5 after choosing the taskbar button, the input holds '$input'"

    # Minimised from the taskbar, the tool window goes with the button's
    # window, and so do the activation and the focus; it comes back with
    # them.
    wine "$view" send "$owner" minimize
    await 50 '[ -z "$(line_titled "$caption")" ]' ||
        fail "minimised from the taskbar, the window \"$caption\" stays on the screen"
    grep -q "^window=$owner .*iconic=1" "$work/windows" ||
        fail "minimised from the taskbar, the window \"Radixo\" is not minimised"
    state=$(wine "$view" state 2>>"$work/shell_view.log" | tr -d '\r')
    echo "Minimised: $state"
    for what in foreground active focus; do
        [ "$(field "$state" "$what")" != "$window" ] ||
            fail "minimised, the hidden window \"$caption\" is still the $what window"
    done
    xdotool type 2
    wine "$view" send "$owner" restore
    await 50 '[ -n "$(line_titled "$caption")" ]' ||
        fail "restored from the taskbar, the window \"$caption\" does not come back"
    switch_to_owner "once restored"
    # The 5 stayed selected: a 2 typed while minimised would have taken its
    # place before the 7.
    input=$(typed 7)
    [ "$input" = 7 ] || fail "typed 2 while minimised and 7 once restored, the input holds '$input'"

    # The button of the program in front, clicked in the desktop's taskbar
    # (the only button, the first after Start), minimises it; clicked
    # again, it restores it.
    if [ "$dpi" -eq 96 ]; then
        xdotool mousemove 140 758 click 1
        await 50 '[ -z "$(line_titled "$caption")" ]' ||
            fail "its taskbar button clicked, the program in front does not minimise"
        sleep 1 # the taskbar takes the change
        xdotool mousemove 140 758 click 1
        await 50 '[ -n "$(line_titled "$caption")" ]' ||
            fail "its taskbar button clicked again, the minimised program does not come back"
    fi

    # The taskbar's Close ends the program.
    wine "$view" send "$owner" close
    if await 50 '[ -s "$work/program.status" ]'; then
        status=$(cat "$work/program.status")
        [ "$status" -eq 0 ] || fail "closed from the taskbar, the program exited with status $status"
        echo "Closed from the taskbar, the program ended."
    else
        fail "closed from the taskbar (WM_CLOSE to the window \"Radixo\"), the program goes on"
    fi
fi
wineserver -k 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true

if grep -q ':trace:\(d3d9\|d3d11\|dxgi\):' "$work/program.log"; then
    fail "the program asked Direct3D about the GPU, which it does not draw with; the first calls:"
    grep -m 5 ':trace:\(d3d9\|d3d11\|dxgi\):' "$work/program.log" | sed 's/^/    /'
fi
# The loads of the program's own first thread: that of the line that loads
# the program (the programs it starts, Wine's desktop among them, log with
# the same settings).
thread=$(grep -m 1 ":trace:loaddll:.*Loaded L\".*\\\\$name\"" "$work/program.log" | cut -d: -f1 || true)
if [ -z "$thread" ]; then
    fail "Wine's trace shows no load of $name"
elif grep "^$thread:trace:loaddll:" "$work/program.log" |
        grep -i '\\\(d3d9\|d3d11\|dxgi\|wined3d\|opengl32\|comdlg32\|comctl32\)\.dll"' >"$work/needless_loads"; then
    fail "the program loads DLLs that it does not call:"
    sed 's/^/    /' "$work/needless_loads"
fi

[ "$failed" -ne 0 ] || echo "One taskbar button \"Radixo\" for the tool window \"$caption\"; it activates, minimises, restores and closes the program; Direct3D is neither asked nor loaded."
exit "$failed"
