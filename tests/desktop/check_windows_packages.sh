#!/bin/sh
# Checks the Windows packages under Wine as a Windows user meets them, in a
# Wine prefix of its own under <work dir>, on a virtual X screen:
# - the portable ZIP holds one folder with radixo.exe, LICENSE.txt and
#   README.txt (CRLF line ends), and radixo.exe imports nothing but DLLs of
#   Windows itself;
# - the installer, run silently (/S), and once more over the first
#   installation as an update does, puts the ZIP's three files and an
#   uninstaller into C:\Program Files\Radixo, a Start menu entry "Radixo"
#   that starts radixo.exe, and an entry in Add/Remove Programs with icon,
#   version and publisher;
# - the installed program, started from its Start menu entry, shows its
#   main window and ends when closed with Alt+F4;
# - the installed program's frame in Wine's desktop shell: one taskbar
#   button "Radixo" for its tool window (check_windows_frame.sh, with the
#   build's shell_view.exe);
# - the uninstaller, run silently, removes all of it: afterwards the files
#   under C:\ and the software keys of the registry are as they were before
#   the installation.
# Usage: check_windows_packages.sh <zip> <installer> <version> <publisher> <work dir> <shell_view.exe>
set -eu
zip=$(realpath "$1") installer=$(realpath "$2") version=$3 publisher=$4 work=$5 shell_view=$(realpath "$6")
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
work=$(realpath "$work")
failed=0
# printf, not echo: the messages hold backslashes.
fail() { printf 'FAIL: %s\n' "$*"; failed=1; }

xvfb_pid="" wm_pid=""
WINEPREFIX=$work/wine
# No debug messages, no offers to install Wine's .NET and HTML engines, and
# no menu entries on the host's desktop for the shortcuts that the
# installer creates.
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }
}
trap cleanup EXIT

. "$here/../virtual_screen.sh"
start_virtual_screen "$work" 1024x768
DISPLAY=$display
export DISPLAY
# A window manager, to close the program as a user does, with Alt+F4; its
# settings and log stay in the work folder.
XDG_CONFIG_HOME=$work/openbox XDG_CACHE_HOME=$work/openbox openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!

# Waits for a condition, <tries> times 0.2 seconds at most.
await() { # <tries> <condition>
    tries=0
    until eval "$2"; do
        tries=$((tries + 1))
        [ "$tries" -lt "$1" ] || return 1
        sleep 0.2
    done
}

echo "Making a Wine prefix"
wine wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
# Wine's own fonts (Debian: fonts-wine; Tahoma, MS Sans Serif, Marlett),
# as a Windows has its own: a new prefix does not get them by itself.
if [ -d /usr/share/wine/fonts ]; then
    cp /usr/share/wine/fonts/* "$drive_c/windows/Fonts/"
fi

# --- The portable ZIP ---------------------------------------------------
mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
folder=$(basename "$zip" .zip)
listing=$(cd "$work/zip" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "./$folder ./$folder/LICENSE.txt ./$folder/README.txt ./$folder/radixo.exe " ] ||
    fail "the ZIP holds: $listing"
portable=$work/zip/$folder/radixo.exe
for text in LICENSE.txt README.txt; do
    [ -f "$work/zip/$folder/$text" ] || continue
    [ "$(grep -c "$(printf '\r')\$" "$work/zip/$folder/$text")" -eq "$(wc -l <"$work/zip/$folder/$text")" ] ||
        fail "$text does not end every line with CRLF"
done
grep -q "$version" "$work/zip/$folder/README.txt" || fail "README.txt does not name version $version"
if [ -f "$portable" ]; then
    case $(file -b "$portable") in
        "PE32+ executable (GUI) x86-64"*) ;;
        *) fail "radixo.exe is: $(file -b "$portable")" ;;
    esac
    # Each DLL the program imports must be one of Windows' own, which Wine
    # keeps in its system32 folder, or one of the API sets (api-ms-win-*)
    # that Windows' loader resolves to them: nothing needs to lie beside
    # radixo.exe.
    dlls=$(x86_64-w64-mingw32-objdump -p "$portable" | sed -n 's/^[[:space:]]*DLL Name: //p')
    # Every Windows program imports KERNEL32 at least: none read is a
    # failure to read them.
    [ -n "$dlls" ] || fail "could not read the DLLs that radixo.exe imports"
    echo "radixo.exe imports:" $dlls
    for dll in $dlls; do
        case $dll in api-ms-win-*|API-MS-WIN-*) continue ;; esac
        [ -n "$(find "$drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
            fail "radixo.exe needs $dll, which is not part of Windows"
    done
fi

# --- Install ------------------------------------------------------------
# The state to come back to after the uninstallation: the files under C:\
# (but the temporary folders, where the uninstaller runs a copy of
# itself) and the registry's software keys (but the font lists, which Wine
# itself fills in when a program first draws text).
snapshot() { # <name>
    (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print |
        LC_ALL=C sort) >"$work/$1.files"
    for key in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$key" "C:\\$1.reg" /y >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$drive_c/$1.reg" | tr -d '\r'
        rm -f "$drive_c/$1.reg"
    done | awk '/^\[/ { skip = /\\CurrentVersion\\Fonts\]$/ } !skip' >"$work/$1.registry"
}
snapshot before

echo "Installing: $(basename "$installer") /S"
wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer exited with status $?"
wineserver -w
# Once more, as an update does: the installer first removes what it finds.
echo "Installing over it: $(basename "$installer") /S"
wine "$installer" /S >"$work/reinstall.log" 2>&1 || fail "the installer, run again, exited with status $?"
wineserver -w

dir=$drive_c/Program\ Files/Radixo
for file in radixo.exe LICENSE.txt README.txt Uninstall.exe; do
    [ -f "$dir/$file" ] || fail "the installer left no C:\\Program Files\\Radixo\\$file"
done
for file in radixo.exe LICENSE.txt README.txt; do
    [ ! -f "$dir/$file" ] || cmp -s "$dir/$file" "$work/zip/$folder/$file" ||
        fail "the installed $file differs from the ZIP's"
done

programs=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
shortcut=$programs/Radixo/Radixo.lnk
if [ -f "$shortcut" ]; then
    # A shell link keeps its target as a plain path.
    grep -aq 'C:\\Program Files\\Radixo\\radixo.exe' "$shortcut" ||
        fail "the Start menu entry does not point at C:\\Program Files\\Radixo\\radixo.exe"
else
    fail "no Start menu entry Radixo\\Radixo.lnk"
fi

# The installer is a 32-bit program: its entry lies in the registry's
# 32-bit view, which Add/Remove Programs lists beside the 64-bit one.
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radixo'
entry=$(wine reg query "$uninstall_key" /reg:32 2>/dev/null | tr -d '\r') || true
echo "Add/Remove Programs entry:"
printf '%s\n' "$entry" | sed -n 's/^ \{4\}\([A-Za-z]*\) *REG_[A-Z_]* *\(.*\)/    \1 = \2/p'
value() { printf '%s\n' "$entry" | sed -n "s/^ \{4\}$1 *REG_SZ *//p"; }
check_value() { # <name> <expected>
    [ "$(value "$1")" = "$2" ] || fail "Add/Remove Programs entry: $1 is '$(value "$1")', expected '$2'"
}
check_value DisplayName Radixo
check_value DisplayVersion "$version"
check_value Publisher "$publisher"
check_value DisplayIcon 'C:\Program Files\Radixo\radixo.exe'
check_value UninstallString '"C:\Program Files\Radixo\Uninstall.exe"'

# The snapshot must see what the installer did, or comparing the two
# below would prove nothing.
snapshot installed
grep -q '^\./Program Files/Radixo/radixo\.exe$' "$work/installed.files" ||
    fail "the file listing misses the installed program"
grep -qi '^\[HKEY_LOCAL_MACHINE\\Software\\.*\\CurrentVersion\\Uninstall\\Radixo\]$' "$work/installed.registry" ||
    fail "the registry export misses the Add/Remove Programs entry"

# --- Start the installed program ----------------------------------------
# From its Start menu entry, as a user does; start /wait returns the
# program's exit status, which lands in program.status when it ends.
(status=0
 wine start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Radixo\Radixo.lnk' \
     >"$work/program.log" 2>&1 || status=$?
 echo "$status" >"$work/program.status") &
program_pid=$!
main_window() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "\(Radixo  V[^"]*\)".*/\1 \2/p' | head -n 1
}
if await 150 '[ -n "$(main_window)" ]'; then
    window=$(main_window)
    echo "The Start menu entry starts the program, which shows its window: \"${window#* }\""
    # Closed with Alt+F4, it ends by itself.
    xdotool windowactivate --sync "${window%% *}" key --clearmodifiers alt+F4 || true
    if await 50 '[ -s "$work/program.status" ]'; then
        status=$(cat "$work/program.status")
        [ "$status" -eq 0 ] || fail "the program, closed, exited with status $status"
    else
        fail "the program did not end when asked to close"
    fi
else
    fail "the installed program showed no window titled \"Radixo  V...\"; it says:"
    cat "$work/program.log"
fi
wineserver -k 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
program_pid=""
wineserver -w

# --- The installed program's frame --------------------------------------
# In Wine's desktop shell, whose taskbar shows the buttons, in a Wine
# prefix and on an X screen of the check's own.
echo "The installed program's frame in Wine's desktop shell:"
"$here/check_windows_frame.sh" "$dir/radixo.exe" "$shell_view" "$work/frame" ||
    fail "the installed program's frame is not as designed (above)"

# --- Uninstall ----------------------------------------------------------
printf '%s\n' 'Uninstalling: C:\Program Files\Radixo\Uninstall.exe /S'
# The uninstaller hands over to a copy of itself in the temporary folder
# and returns at once; wineserver -w waits for the copy too.
wine 'C:\Program Files\Radixo\Uninstall.exe' /S >"$work/uninstall.log" 2>&1 ||
    fail "the uninstaller exited with status $?"
wineserver -w

[ ! -e "$dir" ] || fail "C:\\Program Files\\Radixo is still there: $(ls -A "$dir" | tr '\n' ' ')"
[ ! -e "$programs/Radixo" ] || fail "the Start menu folder Radixo is still there"
if wine reg query "$uninstall_key" /reg:32 >/dev/null 2>&1; then
    fail "the Add/Remove Programs entry is still there"
fi
snapshot after
if ! diff -u "$work/before.files" "$work/after.files" >"$work/files.diff"; then
    fail "files under C:\\ left or removed by installing and uninstalling:"
    sed -n '3,$p' "$work/files.diff" | grep '^[-+]'
fi
if ! diff -u "$work/before.registry" "$work/after.registry" >"$work/registry.diff"; then
    fail "registry keys or values left or removed by installing and uninstalling:"
    sed -n '3,$p' "$work/registry.diff" | grep '^[-+]'
fi

[ "$failed" -ne 0 ] || echo "Installed, started, closed and uninstalled; nothing left behind."
exit "$failed"
