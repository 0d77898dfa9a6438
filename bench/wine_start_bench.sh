#!/bin/sh
# The Windows program's start under Wine against a bare Win32 window's
# (bare_win32_window.c): the time from starting `wine <program>` to the X
# server mapping its window (map_time.c), on an X server of its own (Xvfb,
# 1024 x 768, no window manager) with a Wine prefix of its own whose
# wineserver keeps running between the starts, as on a desktop where Wine
# is already up. One start of each program first, not counted (it fills
# the prefix's caches); then rounds in which each program starts once, in
# an order that alternates from round to round; medians, and each
# program's median against the bare window's; then the medians of the
# differences within the rounds, against the bare window and against the
# first radixo.exe given.
#
#     bench/wine_start_bench.sh [-r <rounds>] [<label>=<radixo.exe>...]
#     (default: 21 rounds, build/windows-x64/app/radixo.exe)
#
# Several builds of radixo.exe side by side, against different Qt builds
# for instance: bench/wine_start_bench.sh before=old/radixo.exe after=new/radixo.exe
# For a run pinned to one core: taskset -c <core> bench/wine_start_bench.sh ...
# Needs wine, Xvfb, MinGW-w64's gcc and the host's cc with libxcb
# (Debian: wine, xvfb, gcc-mingw-w64-x86-64, libxcb1-dev).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
rounds=21
if [ "${1:-}" = -r ]; then
    rounds=$2
    shift 2
fi
[ $# -gt 0 ] || set -- "radixo=$here/../build/windows-x64/app/radixo.exe"
for program in "$@"; do
    case $program in
    ?*=?*) [ -f "${program#*=}" ] || { echo "no ${program#*=}: scripts/test-windows builds it" >&2; exit 1; } ;;
    *) echo "not <label>=<radixo.exe>: $program" >&2; exit 2 ;;
    esac
done
for tool in wine wineserver Xvfb x86_64-w64-mingw32-gcc cc; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
    rm -rf "$work"
}
trap cleanup EXIT

x86_64-w64-mingw32-gcc -std=c11 -O2 -Wall -Wextra -mwindows "$here/bare_win32_window.c" -o "$work/bare.exe"
cc -std=c11 -O2 -Wall -Wextra "$here/map_time.c" -o "$work/map_time" -lxcb

. "$here/../tests/virtual_screen.sh"
start_virtual_screen "$work" 1024x768
DISPLAY=$display
export DISPLAY
. "$here/../tests/desktop/wine_prefix.sh"
use_wine_prefix "$work"
make_wine_prefix
wineserver -p

# The programs, one a line: <label> <title of the window waited for> <file>.
{
    printf 'bare\tBare Win32 window\t%s\n' "$work/bare.exe"
    for program in "$@"; do
        printf '%s\tRadixo  V1.4 from 25.05.1999\t%s\n' "${program%%=*}" "$(realpath "${program#*=}")"
    done
} >"$work/programs"

start() { # <label> <title> <file>: one start, its milliseconds appended to <work>/<label>
    "$work/map_time" "$2" wine "$3" >>"$work/$1.ms" 2>>"$work/map_time.log" || {
        echo "$1 showed no window \"$2\":" >&2
        cat "$work/map_time.log" >&2
        exit 1
    }
}

while IFS="$(printf '\t')" read -r label title file; do
    start "$label" "$title" "$file"
    rm "$work/$label.ms"
done <"$work/programs"

round=0
while [ "$round" -lt "$rounds" ]; do
    if [ $((round % 2)) -eq 0 ]; then cat "$work/programs"; else tac "$work/programs"; fi >"$work/this-round"
    while IFS="$(printf '\t')" read -r label title file; do
        start "$label" "$title" "$file"
    done <"$work/this-round"
    round=$((round + 1))
done

median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare=$(median "$work/bare.ms")
# On a busy machine one start may take twice another's; the starts of one
# round ran close together, so the median of the differences within the
# rounds tells two builds apart where the medians alone do not.
first=$(sed -n 2p "$work/programs" | cut -f1)
paired() { # <label> <other label>: median of the rounds' differences
    paste "$work/$1.ms" "$work/$2.ms" | awk '{ print $1 - $2 }' >"$work/difference"
    median "$work/difference"
}
echo "Time to the window mapped under Wine ($(wine --version)), medians of $rounds interleaved rounds:"
while IFS="$(printf '\t')" read -r label title file; do
    ms=$(median "$work/$label.ms")
    awk -v label="$label" -v ms="$ms" -v bare="$bare" -v spread="$(sort -n "$work/$label.ms" | sed -n '1p;$p' | paste -sd ' ')" \
        'BEGIN { split(spread, s, " "); printf "  %-10s %8.1f ms  %5.2fx the bare window   (fastest %.1f, slowest %.1f)\n", label, ms, ms / bare, s[1], s[2] }'
done <"$work/programs"
echo "Medians of the differences within the rounds:"
while IFS="$(printf '\t')" read -r label title file; do
    [ "$label" != bare ] || continue
    over_bare=$(paired "$label" bare)
    if [ "$label" = "$first" ]; then
        printf '  %-10s %+8.1f ms over the bare window\n' "$label" "$over_bare"
    else
        printf '  %-10s %+8.1f ms over the bare window, %+.1f ms over %s\n' "$label" "$over_bare" \
            "$(paired "$label" "$first")" "$first"
    fi
done <"$work/programs"
