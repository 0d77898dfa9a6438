#!/bin/sh
# The search provider as the shells use it: the build installed into a
# scratch prefix, a private session bus of its own that knows only the
# services installed there, and calls of both interfaces made as GNOME
# Shell and KRunner make them, at the names and paths that the installed
# registration files give. A chosen result must start the installed radixo
# with the value (first offscreen), and the provider must end once idle.
# Then, once the bus has a display to hand on (Xvfb), the window that a
# choice opens must copy the value's result on a double-click.
# Exits 77 (skipped) without dbus-daemon, gdbus, Xvfb or xdotool.
# Usage: search_bus_test.sh <cmake> <build dir> <work dir> <clipboard_text>
set -eu
cmake=$1 build=$2 work=$3 clipboard=$4
here=$(dirname "$0")

for need in dbus-daemon:dbus-daemon gdbus:libglib2.0-bin Xvfb:xvfb xdotool:xdotool; do
    if ! command -v "${need%%:*}" >/dev/null 2>&1; then
        echo "${need%%:*} is not installed (Debian: ${need#*:}); skipped."
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"
provider=$prefix/libexec/radixo-search-provider
radixo=$prefix/bin/radixo

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# No display: the provider links no Qt GUI module, and runs without one.
if command -v objdump >/dev/null 2>&1; then
    objdump -p "$provider" | grep -q 'NEEDED.*libQt6Gui' && fail "the provider links Qt's GUI module"
fi

# What the shells read.
value() { sed -n "s/^$2=//p" "$1"; }
ini=$prefix/share/gnome-shell/search-providers/org.radixo.Radixo.search-provider.ini
runner=$prefix/share/krunner/dbusplugins/org.radixo.Radixo.krunner.desktop
gnome_name=$(value "$ini" BusName)
gnome_path=$(value "$ini" ObjectPath)
krunner_name=$(value "$runner" X-Plasma-DBusRunner-Service)
krunner_path=$(value "$runner" X-Plasma-DBusRunner-Path)
[ "$(value "$ini" Version)" = 2 ] || fail "the search provider's registration is not of version 2"
[ -f "$prefix/share/applications/$(value "$ini" DesktopId)" ] ||
    fail "the search provider names a desktop entry that is not installed"
[ "$gnome_name" = "$krunner_name" ] || fail "the two shells are served by two services"
grep -qx "Exec=$provider" "$prefix/share/dbus-1/services/$gnome_name.service" ||
    fail "the D-Bus service does not start the installed provider"

cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$prefix/share/dbus-1/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
# The bus hands its environment to what it starts: no display, and the
# window that a chosen result opens on Qt's offscreen platform.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    dbus-daemon --config-file="$work/bus.conf" --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/pid"
bus_pid=$(cat "$work/pid")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/address")
export DBUS_SESSION_BUS_ADDRESS
windows="" xvfb_pid=""
cleanup() {
    for pid in $windows; do kill "$pid" 2>/dev/null || true; done
    kill "$bus_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
. "$here/../virtual_screen.sh"

call() { # <name> <path> <interface.method> [arguments...]
    name=$1 path=$2 method=$3
    shift 3
    gdbus call --session --dest "$name" --object-path "$path" --method "$method" "$@" 2>&1
}
expect() { # <what> <wanted> <got>
    [ "$2" = "$3" ] || fail "$1: wanted
    $2
got
    $3"
}
gnome() { method=$1; shift; call "$gnome_name" "$gnome_path" "org.gnome.Shell.SearchProvider2.$method" "$@"; }
krunner() { method=$1; shift; call "$krunner_name" "$krunner_path" "org.kde.krunner1.$method" "$@"; }

# GNOME Shell: the first term, a further keystroke, the lines to show.
ids41="['decimal:hex:41', 'binary:hex:41', 'octal:hex:41', 'hexadecimal:hex:41', 'ascii:hex:41']"
expect "GetInitialResultSet 0x41" "($ids41,)" "$(gnome GetInitialResultSet "['0x41']")"
expect "GetSubsearchResultSet 0x41 -> 0x4" \
    "(['decimal:hex:4', 'binary:hex:4', 'octal:hex:4', 'hexadecimal:hex:4', 'ascii:hex:4'],)" \
    "$(gnome GetSubsearchResultSet "$ids41" "['0x4']")"
expect "GetResultMetas" \
    "([{'description': <'Decimal'>, 'gicon': <'org.radixo.Radixo'>, 'id': <'decimal:hex:41'>, 'name': <'65'>}, {'description': <'Binary'>, 'gicon': <'org.radixo.Radixo'>, 'id': <'binary:hex:41'>, 'name': <'01000001'>}, {'description': <'ASCII'>, 'gicon': <'org.radixo.Radixo'>, 'id': <'ascii:hex:41'>, 'name': <'A'>}],)" \
    "$(gnome GetResultMetas "['decimal:hex:41', 'binary:hex:41', 'ascii:hex:41']")"
# The shell splits at blanks; a quoted text is read whole again.
expect "GetInitialResultSet of a text split at its blank" \
    "(['decimal:text:a b', 'binary:text:a b', 'octal:text:a b', 'hexadecimal:text:a b', 'ascii:text:a b'],)" \
    "$(gnome GetInitialResultSet "[\"'a\", \"b'\"]")"
expect "GetResultMetas of a text" \
    "([{'description': <'Octal'>, 'gicon': <'org.radixo.Radixo'>, 'id': <'octal:text:a b'>, 'name': <'141.40.142.'>}],)" \
    "$(gnome GetResultMetas "['octal:text:a b']")"
for term in "['hello']" "['0xZZ']" "['12a']" "['0x']" "['65', '66']" "[\"''\"]"; do
    expect "GetInitialResultSet $term" "(@as [],)" "$(gnome GetInitialResultSet "$term")"
done
expect "GetResultMetas of an id no search gave" "(@aa{sv} [],)" "$(gnome GetResultMetas "['decimal:hex:ZZ']")"

# KRunner: its actions once, then one Match for the whole query.
expect "Actions" "(@a(sss) [],)" "$(krunner Actions)"
expect "Match 0b101" \
    "([('decimal:binary:101', '5', 'org.radixo.Radixo', 100, 1.0, {'subtext': <'Decimal'>}), ('binary:binary:101', '0101', 'org.radixo.Radixo', 100, 0.98999999999999999, {'subtext': <'Binary'>}), ('octal:binary:101', '5', 'org.radixo.Radixo', 100, 0.97999999999999998, {'subtext': <'Octal'>}), ('hexadecimal:binary:101', '5', 'org.radixo.Radixo', 100, 0.96999999999999997, {'subtext': <'Hex'>}), ('ascii:binary:101', 'ENQ, enquiry', 'org.radixo.Radixo', 100, 0.95999999999999996, {'subtext': <'ASCII'>})],)" \
    "$(krunner Match "0b101")"
expect "Match of a query with blanks round it" "$(krunner Match "0b101")" "$(krunner Match "  0b101 ")"
expect "Match hello" "(@a(sssida{sv}) [],)" "$(krunner Match "hello")"

# A choice starts the installed radixo, once, with the value after its
# kind; it must still run a second later, its window up.
started() { # every radixo from the prefix, one a line: its pid, then its arguments, each ended by "|"
    for dir in /proc/[0-9]*; do
        [ -r "$dir/cmdline" ] || continue
        args=$(tr '\0' '|' <"$dir/cmdline" 2>/dev/null) || continue
        case $args in "$radixo|"*) echo "${dir#/proc/} ${args#"$radixo|"}" ;; esac
    done
}
# Sets pid to the radixo that the call started; "-" for the arguments
# leaves them unchecked.
choose() { # <what> <wanted arguments> <shell> <method> [arguments...]
    what=$1 wanted=$2
    shift 2
    pid=""
    before=$(started | cut -d' ' -f1 | sort)
    "$@" >"$work/choice.out" || { fail "$what: the call failed: $(cat "$work/choice.out")"; return; }
    tries=0 new=""
    while [ $tries -lt 100 ] && [ -z "$new" ]; do
        new=$(started | while read -r pid args; do
            printf '%s\n' "$before" | grep -qx "$pid" || echo "$pid $args"
        done)
        [ -n "$new" ] || sleep 0.1
        tries=$((tries + 1))
    done
    [ -n "$new" ] || { fail "$what: no radixo started"; return; }
    [ "$(printf '%s\n' "$new" | wc -l)" -eq 1 ] || fail "$what: more than one radixo started: $new"
    pid=${new%% *}
    windows="$windows $pid"
    [ "$wanted" = - ] || expect "$what: radixo's arguments" "$wanted" "${new#* }"
    sleep 1
    kill -0 "$pid" 2>/dev/null || fail "$what: radixo ended at once"
}
choose_and_close() {
    choose "$@"
    [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
}
choose_and_close "ActivateResult" "--hex|41|" gnome ActivateResult "hexadecimal:hex:41" "['0x41']" 0
choose_and_close "ActivateResult of a text" "--text|a b|" gnome ActivateResult "ascii:text:a b" "[\"'a\", \"b'\"]" 1234
choose_and_close "LaunchSearch" "--binary|101|" gnome LaunchSearch "['0b101']" 0
choose_and_close "LaunchSearch without a value" "" gnome LaunchSearch "['hello']" 0
choose_and_close "Run" "--octal|777|" krunner Run "ascii:octal:777" ""
# An id that no search gave opens nothing.
before=$(started)
gnome ActivateResult "decimal:hex:ZZ" "['0xZZ']" 0 >/dev/null
krunner Run "nonsense" "" >/dev/null
sleep 1
expect "a choice of a strange id" "$before" "$(started)"

# Idle, it gives its name up and ends; the next search starts it anew.
owner_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID "$gnome_name" 2>/dev/null |
        sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
first=$(owner_pid)
start_virtual_screen "$work" 1024x768
if [ -z "$first" ]; then
    fail "the provider does not hold its name"
else
    tries=0
    while [ $tries -lt 300 ] && kill -0 "$first" 2>/dev/null; do
        sleep 0.1
        tries=$((tries + 1))
    done
    kill -0 "$first" 2>/dev/null && fail "the provider still runs after 30 s without a call"
    [ -z "$(owner_pid)" ] || fail "the provider's name is still owned after it ended"
    # As a desktop session does once it has its display: what the bus
    # starts from now on gets it.
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment \
        "{'DISPLAY': '$display', 'QT_QPA_PLATFORM': 'xcb'}" >/dev/null
    expect "GetInitialResultSet after the provider ended" "($ids41,)" "$(gnome GetInitialResultSet "['0x41']")"
    second=$(owner_pid)
    [ -n "$second" ] && [ "$second" != "$first" ] || fail "the next search did not start a new provider"
fi

# The window that a choice opens, on the X screen: a double-click on one of
# its results copies it, as the user who chose the value wants.
copied() { # <what> <result row, 0 decimal to 4 ASCII> <wanted text> <shell> <method> [arguments...]
    copy_what=$1 row=$2 copy_wanted=$3
    shift 3
    choose "$copy_what" - "$@" # which sets what and wanted of its own
    [ -n "$pid" ] || return 0
    shown="" tries=0
    while [ -z "$shown" ] && [ $tries -lt 100 ]; do
        shown=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" --name '^Radixo' 2>/dev/null | head -n 1) || true
        [ -n "$shown" ] || sleep 0.1
        tries=$((tries + 1))
    done
    if [ -z "$shown" ]; then
        fail "$copy_what: no window appeared"
    else
        # The results' column as designed: 169 x 21 at x 252, from y 20 on
        # every 24 pixels, in a client area 437 pixels wide, which scales.
        eval "$(DISPLAY=$display xdotool getwindowgeometry --shell "$shown")"
        x=$((336 * WIDTH / 437)) y=$(((30 + 24 * row) * WIDTH / 437))
        DISPLAY=$display xdotool mousemove --window "$shown" "$x" "$y" click --repeat 2 --delay 80 1
        sleep 0.5
        expect "$copy_what: the text a double-click copies" "$copy_wanted" "$(DISPLAY=$display "$clipboard" 2>/dev/null)"
    fi
    kill "$pid" 2>/dev/null || true
}
if [ -n "$first" ]; then
    copied "the hexadecimal value's window" 0 "65" gnome ActivateResult "hexadecimal:hex:41" "['0x41']" 0
    copied "the text's window" 3 "61.20.62." gnome ActivateResult "ascii:text:a b" "[\"'a\", \"b'\"]" 0
    copied "KRunner's choice's window" 4 "ENQ, enquiry" krunner Run "decimal:binary:101" ""
fi

[ "$failed" -eq 0 ] || exit 1
echo "The search provider answers both shells on a private bus."
