# For the checks that run Windows programs under Wine: sourced, not run.
#
# use_wine_prefix <work dir>
#   Points Wine at a prefix of the check's own, <work dir>/wine, and
#   exports WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES for it: no debug
#   messages, no offers to install Wine's .NET and HTML engines, and no
#   menu entries on the host's desktop for the shortcuts that an installer
#   creates. Called before the check's cleanup can run, so that its
#   `wineserver -k` ends this prefix's programs and no others.
#
# make_wine_prefix
#   Makes that prefix (Wine's output goes to wineboot.log beside it) and
#   puts Wine's own fonts (Debian: fonts-wine; Tahoma, MS Sans Serif,
#   Marlett) into it, as a Windows has its own: a new prefix does not get
#   them by itself.
#
# await <tries> <condition>
#   Waits until the shell condition holds, <tries> times 0.2 seconds at
#   most; fails when it never does.
use_wine_prefix() {
    WINEPREFIX=$1/wine
    WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
}

make_wine_prefix() {
    wine wineboot --init >"$(dirname "$WINEPREFIX")/wineboot.log" 2>&1
    wineserver -w
    if [ -d /usr/share/wine/fonts ]; then
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
}

await() {
    tries=0
    until eval "$2"; do
        tries=$((tries + 1))
        [ "$tries" -lt "$1" ] || return 1
        sleep 0.2
    done
}
