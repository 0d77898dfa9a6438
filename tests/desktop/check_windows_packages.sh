#!/bin/sh
# Checks the Windows packages under Wine as a Windows user meets them, in a
# Wine prefix of its own under <work dir>, on a virtual X screen:
# - the portable ZIP holds one folder with radixo.exe, radixo-convert.exe,
#   LICENSE.txt and README.txt (CRLF line ends), its programs import
#   nothing but DLLs of Windows itself and their headers ask for Windows 10,
#   and radixo-convert.exe is a console program that converts;
# - radixo.exe --version and --help answer into a pipe, the help naming
#   radixo-convert, and --help, with no file or pipe to take it, in a box;
# - the installer carries a version block that says what it is, and on a
#   Windows older than 10 (Wine set to Windows 7) it says so, exits with a
#   failure and installs nothing;
# - the installer, run silently (/S), puts the ZIP's files and an
#   uninstaller into C:\Program Files\Radixo, a Start menu entry "Radixo"
#   that starts radixo.exe, and an entry in Add/Remove Programs, in the
#   registry's 64-bit view, with every value that Windows reads, each of
#   the type Windows reads it as;
# - the installed program, started from its Start menu entry, shows its
#   main window and ends when closed with Alt+F4;
# - the installed program's frame in Wine's desktop shell: one taskbar
#   button "Radixo" for its tool window (check_windows_frame.sh, with the
#   build's shell_view.exe);
# - run again while the program runs, as an update, the installer closes
#   it and puts new files in place; run over a newer version it asks
#   first (silently it goes on);
# - cancelled, the installer run over the running program and the
#   uninstaller change nothing and leave the program running: on the
#   installer's first page, and on its last one when asked to close the
#   program; on the uninstaller's first page;
# - over an installation whose keys an earlier installer kept in the
#   32-bit view, the installer removes it and leaves no key there;
# - while a program file stays in use, the uninstaller (as the registered
#   QuietUninstallString starts it) and the installer fail and leave the
#   installation as it was;
# - the registered QuietUninstallString, run while the program runs with
#   its about box open, closes it and removes all of it before it exits
#   with status 0: afterwards the files under C:\ and the software keys of
#   the registry are as they were before the installation.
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
. "$here/wine_prefix.sh"
use_wine_prefix "$work"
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

echo "Making a Wine prefix"
make_wine_prefix
drive_c=$WINEPREFIX/drive_c

# --- The portable ZIP ---------------------------------------------------
mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$zip")
folder=$(basename "$zip" .zip)
listing=$(cd "$work/zip" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "./$folder ./$folder/LICENSE.txt ./$folder/README.txt ./$folder/radixo-convert.exe ./$folder/radixo.exe " ] ||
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
# Every program's header names Windows 10.0 as the system it needs, as its
# manifest does, so that an older Windows refuses it at once; and its
# sections start on pages in the file, so that Wine maps the program rather
# than reading all of it at every start.
for program in "$work/zip/$folder"/*.exe; do
    [ -f "$program" ] || continue
    header=$(x86_64-w64-mingw32-objdump -p "$program" | awk '
        $1 ~ /^(M(aj|in)or(OSystem|Subsystem)Version|FileAlignment)$/ { printf "%s %s ", $1, $2 }')
    [ "$header" = "FileAlignment 00001000 MajorOSystemVersion 10 MinorOSystemVersion 0 MajorSubsystemVersion 10 MinorSubsystemVersion 0 " ] ||
        fail "the header of $(basename "$program") says: $header"
done
grep -q 'needs 64-bit Windows 10 or later' "$work/zip/$folder/README.txt" ||
    fail "README.txt does not say that Radixo needs 64-bit Windows 10 or later"

# --- The installer's version block ---------------------------------------
# Its texts, in UTF-16 as every version block keeps them (perl, which
# Debian always has, picks out the Latin-1 ones): each key is followed by
# its value.
version_text() { # <key>
    perl -0777 -ne 'while (/((?:[\x20-\x7e\xa0-\xff]\x00){2,})\x00\x00/g) { (my $s = $1) =~ s/\x00//g; print "$s\n" }' \
        "$installer" | iconv -f LATIN1 -t UTF-8 | grep -a -A1 -x "$1" | sed -n 2p
}
for pair in "ProductName=Radixo" "ProductVersion=$version" "FileVersion=$version" \
    "CompanyName=$publisher" "FileDescription=Radixo $version Setup" "LegalCopyright=© $publisher"; do
    key=${pair%%=*}
    [ "$(version_text "$key")" = "${pair#*=}" ] ||
        fail "the installer's version block has $key '$(version_text "$key")', expected '${pair#*=}'"
done

# The console program beside it: a console program, which converts.
convert=$work/zip/$folder/radixo-convert.exe
if [ -f "$convert" ]; then
    case $(file -b "$convert") in
        "PE32+ executable (console) x86-64"*) ;;
        *) fail "radixo-convert.exe is: $(file -b "$convert")" ;;
    esac
    answer=$(wine "$convert" --hex 41 2>&1 | tr -d '\r' | sed -n 's/^ascii  *//p')
    [ "$answer" = A ] || fail "radixo-convert.exe --hex 41 does not answer A: '$answer'"
fi

# --- Install ------------------------------------------------------------
# The state to come back to after the uninstallation: the files under C:\
# (but the temporary folders, where the uninstaller runs a copy of
# itself) and the registry's software keys, read in the 64-bit view, which
# holds the 32-bit one under Wow6432Node (but the font lists, which Wine
# itself fills in when a program first draws text, and Wine's own
# settings of the moment, which a message box's sound makes).
snapshot() { # <name>
    (cd "$drive_c" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print |
        LC_ALL=C sort) >"$work/$1.files"
    for key in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$key" "C:\\$1.reg" /y /reg:64 >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$drive_c/$1.reg" | tr -d '\r'
        rm -f "$drive_c/$1.reg"
    done | awk '/^\[/ { skip = /\\CurrentVersion\\Fonts\]$/ || /\\Wine\\Temporary System Parameters\\/ } !skip' \
        >"$work/$1.registry"
}
# Fails with the differences unless two snapshots are alike.
same_state() { # <snapshot> <snapshot> <what happened between>
    for kind in files registry; do
        if ! diff -u "$work/$1.$kind" "$work/$2.$kind" >"$work/$2.$kind.diff"; then
            fail "$kind under C:\\ or in the registry left, made or removed by $3:"
            sed -n '3,$p' "$work/$2.$kind.diff" | grep '^[-+]'
        fi
    done
}

# The text of the first message box a program shows, which Wine's trace
# channel msgbox writes into its log (a program run with
# WINEDEBUG=+msgbox); empty when none comes within 20 seconds.
message_box() { # <log>
    box_log=$1
    await 100 'grep -q "MSGBOX_OnInit" "$box_log"' || return 0
    sed -n 's/.*MSGBOX_OnInit L"\(.*\)"$/\1/p' "$box_log" | head -n 1
}
# Presses a key in the window of a message box (the installer's boxes
# bear its caption, "Radixo <version> Setup" or "Radixo Setup").
press_in_box() { # <key>
    box=$(xdotool search --name '^Radixo.*Setup$' | head -n 1)
    [ -n "$box" ] && xdotool windowactivate --sync "$box" key "$1"
}
# Stops every Windows program of the prefix, and the jobs (listed in
# $waiting) that wait for one.
waiting=""
stop_programs() {
    wineserver -k 2>/dev/null || true
    for job in $waiting; do
        wait "$job" 2>/dev/null || true
    done
    waiting=""
    wineserver -w
}

# A Windows older than 10 gets one sentence and nothing installed; the
# prefix's version is set back to Windows 10 for the rest.
wine winecfg -v win7 >"$work/winecfg.log" 2>&1
wineserver -w
snapshot win7-before
echo "On Windows 7: $(basename "$installer") /S"
status=0
wine "$installer" /S >"$work/win7.log" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the installer, run silently on Windows 7, exited with status 0"
WINEDEBUG=+msgbox wine "$installer" >"$work/win7-box.log" 2>&1 &
waiting="$waiting $!"
text=$(message_box "$work/win7-box.log")
printf 'On Windows 7, it says: %s\n' "$text"
[ "$text" = "Radixo needs 64-bit Windows 10 or later." ] ||
    fail "the installer, run on Windows 7, says '$text'"
stop_programs
snapshot win7-after
same_state win7-before win7-after "the installer on Windows 7"
wine winecfg -v win10 >>"$work/winecfg.log" 2>&1
wineserver -w

# radixo.exe's answers to --version and --help go where a file or a pipe
# takes them; anywhere else (a console, which does not wait for a window
# program) they show in a box.
answer=$(wine "$portable" --version 2>/dev/null | tr -d '\r')
[ "$answer" = "radixo $version" ] || fail "radixo.exe --version, into a pipe, answers '$answer'"
answer=$(wine "$portable" --help 2>/dev/null | tr -d '\r')
case $answer in
    'Usage: radixo [--help | --version]'*'radixo-convert --help'*) ;;
    *) fail "radixo.exe --help, into a pipe, does not name radixo-convert: '$answer'" ;;
esac
rm -f "$work/help.status"
(status=0
 WINEDEBUG=+msgbox wine "$portable" --help >/dev/null 2>"$work/help.log" || status=$?
 echo "$status" >"$work/help.status") &
waiting="$waiting $!"
# The box shows the help of the pipe above, as far as Wine's trace of it
# goes: the trace cuts a long text short ("...), and writes a line end as
# \n.
await 100 'grep -q MSGBOX_OnInit "$work/help.log"' || true
text=$(sed -n 's/.*MSGBOX_OnInit L"//p' "$work/help.log" | head -n 1)
shown=${text%\"...}
shown=${shown%\"}
help=$(printf '%s\n' "$answer" | awk 'BEGIN { ORS = "\\n" } { print }')
case $shown in
    'Usage: radixo [--help | --version]\n'*) case $help in "$shown"*) shown=same ;; esac ;;
esac
[ "$shown" = same ] || fail "radixo.exe --help, with no file or pipe to take it, shows '$text'"
box=$(xdotool search --name '^Radixo$' | head -n 1)
[ -z "$box" ] || xdotool windowactivate --sync "$box" key Return >/dev/null 2>&1 || true
if await 50 '[ -s "$work/help.status" ]'; then
    [ "$(cat "$work/help.status")" -eq 0 ] || fail "radixo.exe --help exited with status $(cat "$work/help.status")"
else
    fail "radixo.exe --help did not end when its box was closed"
fi
stop_programs

snapshot before

echo "Installing: $(basename "$installer") /S"
wine "$installer" /S >"$work/install.log" 2>&1 || fail "the installer exited with status $?"
wineserver -w

dir=$drive_c/Program\ Files/Radixo
installed_files() {
    for file in radixo.exe radixo-convert.exe LICENSE.txt README.txt Uninstall.exe Uninstall.dat; do
        [ -f "$dir/$file" ] || fail "$1 no C:\\Program Files\\Radixo\\$file"
    done
    for file in "$work/zip/$folder"/*; do
        name=$(basename "$file")
        [ ! -f "$dir/$name" ] || cmp -s "$dir/$name" "$file" ||
            fail "$1 a $name in C:\\Program Files\\Radixo that differs from the ZIP's"
    done
}
installed_files "the installer left"

programs=$drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
shortcut=$programs/Radixo/Radixo.lnk
if [ -f "$shortcut" ]; then
    # A shell link keeps its target as a plain path.
    grep -aq 'C:\\Program Files\\Radixo\\radixo.exe' "$shortcut" ||
        fail "the Start menu entry does not point at C:\\Program Files\\Radixo\\radixo.exe"
else
    fail "no Start menu entry Radixo\\Radixo.lnk"
fi

# The entry in Add/Remove Programs and the folder's key, both in the
# registry's 64-bit view, where a 64-bit program's keys belong, and not in
# the 32-bit one (Wow6432Node).
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Radixo'
vendor_key="HKLM\\Software\\$publisher\\Radixo"
entry=$(wine reg query "$uninstall_key" /reg:64 2>/dev/null | tr -d '\r') || true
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
check_value QuietUninstallString '"C:\Program Files\Radixo\Uninstall.exe" /S'
check_value InstallLocation 'C:\Program Files\Radixo'
# Windows reads these two as numbers: a text "1" does not hide the buttons.
for name in NoModify NoRepair; do
    number=$(printf '%s\n' "$entry" | sed -n "s/^ \{4\}$name *REG_DWORD *//p")
    [ "$number" = 0x1 ] ||
        fail "Add/Remove Programs entry: $name is not the REG_DWORD 1: $(printf '%s\n' "$entry" | grep " $name ")"
done
# The size in KiB of what was installed, as Settings > Apps shows it.
bytes=$(find "$dir" -type f -exec stat -c %s {} + | awk '{ n += $1 } END { print n }')
size=$(printf '%s\n' "$entry" | sed -n 's/^ \{4\}EstimatedSize *REG_DWORD *//p')
if [ -n "$size" ]; then
    size=$((size))
    [ "$size" -ge $((bytes / 1024)) ] && [ "$size" -le $(((bytes + 1023) / 1024)) ] ||
        fail "Add/Remove Programs entry: EstimatedSize is $size KiB, the files take $bytes bytes"
else
    fail "Add/Remove Programs entry: no EstimatedSize of type REG_DWORD"
fi
folder_value=$(wine reg query "$vendor_key" /ve /reg:64 2>/dev/null | tr -d '\r' |
    sed -n 's/^ \{4\}(Default) *REG_SZ *//p') || true
[ "$folder_value" = 'C:\Program Files\Radixo' ] ||
    fail "the key $vendor_key holds the folder '$folder_value'"
for key in "$uninstall_key" "$vendor_key"; do
    if wine reg query "$key" /reg:32 >/dev/null 2>&1; then
        fail "the key $key is in the registry's 32-bit view (Wow6432Node)"
    fi
done

# The snapshot must see what the installer did, or comparing the two
# below would prove nothing.
snapshot installed
grep -q '^\./Program Files/Radixo/radixo\.exe$' "$work/installed.files" ||
    fail "the file listing misses the installed program"
grep -qix '\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Radixo\]' \
    "$work/installed.registry" || fail "the registry export misses the Add/Remove Programs entry"

# --- Start the installed program ----------------------------------------
# From its Start menu entry, as a user does; start /wait returns the
# program's exit status, which lands in <name>.status when it ends. Sets
# $window to the main window's X id and its title.
main_window() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "\(Radixo  V[^"]*\)".*/\1 \2/p' | head -n 1
}
start_program() { # <name>
    rm -f "$work/$1.status"
    (status=0
     wine start /wait 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Radixo\Radixo.lnk' \
         >"$work/$1.log" 2>&1 || status=$?
     echo "$status" >"$work/$1.status") &
    waiting="$waiting $!"
    if await 150 '[ -n "$(main_window)" ]'; then
        window=$(main_window)
        return 0
    fi
    fail "the installed program showed no window titled \"Radixo  V...\"; it says:"
    cat "$work/$1.log"
    return 1
}
# Whether the program ended by itself, with status 0, within 10 seconds.
program_ended() { # <name> <how it was closed>
    status_file=$work/$1.status
    if await 50 '[ -s "$status_file" ]'; then
        status=$(cat "$status_file")
        [ "$status" -eq 0 ] || fail "the program, closed by $2, exited with status $status"
    else
        fail "the program did not end when closed by $2"
    fi
}

if start_program program; then
    echo "The Start menu entry starts the program, which shows its window: \"${window#* }\""
    # Closed with Alt+F4, it ends by itself.
    xdotool windowactivate --sync "${window%% *}" key --clearmodifiers alt+F4 || true
    program_ended program Alt+F4
fi
stop_programs

# --- The installed program's frame --------------------------------------
# In Wine's desktop shell, whose taskbar shows the buttons, in a Wine
# prefix and on an X screen of the check's own.
echo "The installed program's frame in Wine's desktop shell:"
"$here/check_windows_frame.sh" "$dir/radixo.exe" "$shell_view" "$work/frame" ||
    fail "the installed program's frame is not as designed (above)"

# --- Update while the program runs -------------------------------------
# The installer closes it, removes the old installation and puts new
# files in its place. The installed radixo.exe is marked with a time that
# no package gives its files (an inode number would not do: the file
# system may give a new file the number of one just deleted).
touch -d '2001-02-03 04:05:06 UTC' "$dir/radixo.exe"
old_time=$(stat -c %Y "$dir/radixo.exe")
if start_program update; then
    echo "Installing over it while it runs: $(basename "$installer") /S"
    wine "$installer" /S >"$work/update.log" 2>&1 || fail "the installer, run as an update, exited with status $?"
    program_ended update "the installer"
    [ -z "$(main_window)" ] || fail "the program's window is still open after the update"
    [ "$(stat -c %Y "$dir/radixo.exe" 2>/dev/null)" != "$old_time" ] ||
        fail "the update left the old C:\\Program Files\\Radixo\\radixo.exe in place"
    installed_files "the update left"
fi
stop_programs

# --- A cancel changes nothing ------------------------------------------------
# With the installed program running. The installer's and the
# uninstaller's pages and boxes take keys as a user presses them: Return
# for the page's default button (Next, I Agree, Install, Uninstall, Yes in
# the question whether to quit), Escape for Cancel. Each box's text comes
# from Wine's trace channel msgbox.
# Runs a program with the msgbox trace; its exit status lands in
# <name>.status.
run_traced() { # <name> <program> [<argument>...]
    traced=$1
    shift
    rm -f "$work/$traced.status"
    (status=0
     WINEDEBUG=+msgbox wine "$@" >"$work/$traced.log" 2>&1 || status=$?
     echo "$status" >"$work/$traced.status") &
    waiting="$waiting $!"
}
# The text of the <n>th message box in the log, once it is there; empty
# when it does not come within 20 seconds.
nth_box() { # <log> <n>
    box_log=$1 box_n=$2
    await 100 '[ "$(grep -c MSGBOX_OnInit "$box_log")" -ge "$box_n" ]' || return 0
    sleep 0.5 # until it takes keys
    sed -n 's/.*MSGBOX_OnInit L"\(.*\)"$/\1/p' "$box_log" | sed -n "${box_n}p"
}
# Presses a key in the front window, once the pages of a window so titled
# are there and have settled.
press() { # <title pattern> <key>
    title=$1
    if ! await 100 '[ -n "$(xdotool search --name "$title" 2>/dev/null)" ]'; then
        fail "no window titled $title to press $2 in"
        return 0
    fi
    sleep 1
    xdotool windowactivate --sync "$(xdotool search --name "$title" | head -n 1)" key "$2" >/dev/null 2>&1 || true
}
# Whether a traced program ended, with a failing status: cancelled.
cancelled() { # <name> <what>
    status_file=$work/$1.status
    if await 100 '[ -s "$status_file" ]'; then
        [ "$(cat "$status_file")" -ne 0 ] || fail "$2, cancelled, exited with status 0"
    else
        fail "$2 did not end when cancelled"
    fi
}
# (The title goes on with the page's name.)
setup_title="^Radixo $version Setup"
uninstall_title="^Radixo $version Uninstall"
if start_program cancel; then
    snapshot cancel-before
    echo "Installing over the running program, cancelled on the first page"
    run_traced cancel-first "$installer"
    press "$setup_title" Escape
    text=$(nth_box "$work/cancel-first.log" 1)
    [ "$text" = "Are you sure you want to quit Radixo Setup?" ] ||
        fail "cancelled on its first page, the installer asks '$text'"
    xdotool key Return
    cancelled cancel-first "the installer"

    echo "Installing over the running program, cancelled when asked to close it"
    run_traced cancel-last "$installer"
    press "$setup_title" Return # Next
    press "$setup_title" Return # I Agree
    press "$setup_title" Return # Install
    text=$(nth_box "$work/cancel-last.log" 1)
    printf 'It says: %s\n' "$text"
    [ "$text" = "Radixo is running. Setup will close it to replace it.\\n\\nChoose OK to close it and install." ] ||
        fail "Install chosen while the program runs, the installer says '$text'"
    xdotool key Escape
    press "$setup_title" Escape
    [ -n "$(nth_box "$work/cancel-last.log" 2)" ] || fail "the installer's Cancel asked nothing"
    xdotool key Return
    cancelled cancel-last "the installer"

    echo "Uninstalling the running program, cancelled on the first page"
    run_traced cancel-uninstall "$dir/Uninstall.exe"
    press "$uninstall_title" Return # Uninstall
    text=$(nth_box "$work/cancel-uninstall.log" 1)
    printf 'It says: %s\n' "$text"
    [ "$text" = "Radixo is running. It will be closed to be removed.\\n\\nChoose OK to close it and uninstall." ] ||
        fail "Uninstall chosen while the program runs, the uninstaller says '$text'"
    xdotool key Escape
    press "$uninstall_title" Escape
    [ -n "$(nth_box "$work/cancel-uninstall.log" 2)" ] || fail "the uninstaller's Cancel asked nothing"
    xdotool key Return
    cancelled cancel-uninstall "the uninstaller"

    [ -n "$(main_window)" ] || fail "a cancelled installer or uninstaller closed the program"
    snapshot cancel-after
    same_state cancel-before cancel-after "a cancelled installer or uninstaller"
fi
stop_programs

# --- A downgrade ---------------------------------------------------------
# Over the entry of a newer version, the installer says so first; cancelled,
# it leaves that version alone. Silently it goes on.
wine reg add "$uninstall_key" /v DisplayVersion /d 99.0.0.0 /f /reg:64 >/dev/null 2>&1
echo "Installing over version 99.0.0.0: $(basename "$installer")"
(status=0
 WINEDEBUG=+msgbox wine "$installer" >"$work/downgrade.log" 2>&1 || status=$?
 echo "$status" >"$work/downgrade.status") &
waiting="$waiting $!"
text=$(message_box "$work/downgrade.log")
printf 'It says: %s\n' "$text"
[ "$text" = "Radixo 99.0.0.0 is installed, which is newer than this version, $version.\\n\\nChoose OK to replace it with the older version." ] ||
    fail "the installer, run over a newer version, says '$text'"
press_in_box Escape || true
if await 50 '[ -s "$work/downgrade.status" ]'; then
    [ "$(cat "$work/downgrade.status")" -ne 0 ] || fail "the installer, cancelled, exited with status 0"
else
    fail "the installer did not end when its question was cancelled"
fi
stop_programs
entry=$(wine reg query "$uninstall_key" /reg:64 2>/dev/null | tr -d '\r') || true
check_value DisplayVersion 99.0.0.0
echo "Installing over version 99.0.0.0: $(basename "$installer") /S"
wine "$installer" /S >"$work/downgrade-silent.log" 2>&1 ||
    fail "the installer, run silently over a newer version, exited with status $?"
wineserver -w
entry=$(wine reg query "$uninstall_key" /reg:64 2>/dev/null | tr -d '\r') || true
check_value DisplayVersion "$version"
installed_files "the downgrade left"

# --- Over an earlier installer's installation ----------------------------
# Earlier installers kept their keys in the 32-bit view. Over such an
# installation the installer removes it as any other and leaves no entry
# behind there: afterwards the keys are in the 64-bit view only.
for view in 32 64; do
    wine reg delete "$uninstall_key" /f /reg:$view >/dev/null 2>&1 || true
    wine reg delete "$vendor_key" /f /reg:$view >/dev/null 2>&1 || true
done
wine reg add "$uninstall_key" /v DisplayName /d Radixo /f /reg:32 >/dev/null 2>&1
wine reg add "$uninstall_key" /v DisplayVersion /d "$version" /f /reg:32 >/dev/null 2>&1
wine reg add "$uninstall_key" /v UninstallString /d '"C:\Program Files\Radixo\Uninstall.exe"' /f /reg:32 >/dev/null 2>&1
wine reg add "$vendor_key" /ve /d 'C:\Program Files\Radixo' /f /reg:32 >/dev/null 2>&1
wine reg query "$uninstall_key" /reg:32 >/dev/null 2>&1 ||
    fail "could not write an earlier installer's entry into the 32-bit view"
echo "Installing over an earlier installer's installation: $(basename "$installer") /S"
wine "$installer" /S >"$work/earlier.log" 2>&1 ||
    fail "the installer, run over an earlier installer's installation, exited with status $?"
wineserver -w
for key in "$uninstall_key" "$vendor_key"; do
    if wine reg query "$key" /reg:32 >/dev/null 2>&1; then
        fail "over an earlier installation, the installer left $key in the 32-bit view"
    fi
    wine reg query "$key" /reg:64 >/dev/null 2>&1 ||
        fail "over an earlier installation, the installer wrote no $key in the 64-bit view"
done
entry=$(wine reg query "$uninstall_key" /reg:64 2>/dev/null | tr -d '\r') || true
check_value DisplayVersion "$version"
installed_files "over an earlier installation, the installer left"

# --- A program file in use ---------------------------------------------
# The uninstall command that package managers and scripts run, as the
# registry names it, from a batch file, which passes on its exit status.
entry=$(wine reg query "$uninstall_key" /reg:64 2>/dev/null | tr -d '\r') || true
quiet_uninstall=$(value QuietUninstallString)
printf '@%s\r\n@exit /b %%errorlevel%%\r\n' "$quiet_uninstall" >"$drive_c/windows/temp/uninstall.cmd"
quiet_uninstall() { wine cmd /c 'C:\windows\temp\uninstall.cmd'; }

# A process that holds radixo.exe open without sharing it (cmd, feeding it
# to a waiting ping as input), with no window to close: the uninstaller
# and the installer must fail, with a failing exit status, and leave the
# installation as it was. The commands stand in batch files, which keep
# their quotes as written (in the temporary folder, which the snapshots
# leave out).
snapshot held-before
printf '@ping -n 120 127.0.0.1 >nul <"C:\\Program Files\\Radixo\\radixo.exe"\r\n' >"$drive_c/windows/temp/hold.cmd"
# Renaming a file to its own name changes nothing, and fails while it is
# held.
printf '@ren "C:\\Program Files\\Radixo\\radixo.exe" radixo.exe\r\n' >"$drive_c/windows/temp/held.cmd"
wine cmd /c 'C:\windows\temp\hold.cmd' >/dev/null 2>&1 &
waiting="$waiting $!"
held() { ! wine cmd /c 'C:\windows\temp\held.cmd' >/dev/null 2>&1; }
if await 50 held; then
    printf 'Uninstalling while radixo.exe is in use: %s\n' "$quiet_uninstall"
    status=0
    quiet_uninstall >"$work/held-uninstall.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "the uninstaller, with radixo.exe in use, exited with status 0"
    echo "Installing while radixo.exe is in use: $(basename "$installer") /S"
    status=0
    wine "$installer" /S >"$work/held-install.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "the installer, with radixo.exe in use, exited with status 0"
else
    fail "could not hold C:\\Program Files\\Radixo\\radixo.exe open"
fi
stop_programs
snapshot held-after
same_state held-before held-after "failing to uninstall or install while radixo.exe is in use"

# --- Uninstall while the program runs ------------------------------------
# With its about box open, which holds the main window back from closing
# until the box is closed: the uninstaller closes both, then removes
# everything.
if start_program uninstall; then
    geometry=$(xdotool getwindowgeometry --shell "${window%% *}")
    height=$(printf '%s\n' "$geometry" | sed -n 's/^HEIGHT=//p')
    # The status line, 26 pixels above the bottom of the client area (at
    # 96 dots per inch), opens the about box when clicked.
    xdotool mousemove --window "${window%% *}" 100 $((height - 26)) click 1 || true
    await 50 'xdotool search --name "^Informationen\$" >/dev/null' ||
        fail "a click on the status line opened no about box"
    printf 'Uninstalling while it runs: %s\n' "$quiet_uninstall"
    status=0
    quiet_uninstall >"$work/uninstall.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "the uninstaller exited with status $status"
    # What its exit status says holds when it returns.
    [ ! -e "$dir" ] || fail "the uninstaller returned while C:\\Program Files\\Radixo is still there"
    program_ended uninstall "the uninstaller"
fi
stop_programs

[ ! -e "$dir" ] || fail "C:\\Program Files\\Radixo is still there: $(ls -A "$dir" | tr '\n' ' ')"
[ ! -e "$programs/Radixo" ] || fail "the Start menu folder Radixo is still there"
for view in 64 32; do
    if wine reg query "$uninstall_key" /reg:$view >/dev/null 2>&1; then
        fail "the Add/Remove Programs entry is still there"
    fi
done
snapshot after
same_state before after "installing and uninstalling"

[ "$failed" -ne 0 ] || echo "Installed, updated, started, closed and uninstalled; nothing left behind."
exit "$failed"
