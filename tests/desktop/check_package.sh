#!/bin/sh
# Builds the Debian package with CPack, checks its control fields and its
# contents, has Debian's package checker lintian look at it, unpacks it into
# a scratch root, opens its manual pages, has the unpacked radixo-convert
# convert a number and starts the unpacked program offscreen; it must
# still be running with its window after two seconds.
# Exits 77 (skipped) without the Debian packaging tools, and after all
# other checks have passed when lintian or man is missing.
# The binary must be hardened where the build hardens it (optimised builds;
# the sanitizer builds are not).
# Usage: check_package.sh <cpack> <build dir> <work dir> <list of expected files>
#            <hardened|unhardened>
set -eu
cpack=$1 build=$2 work=$3 expected=$4 hardening=$5
here=$(dirname "$0")

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed (Debian: dpkg-dev); skipped."
        exit 77
    fi
done

failed=0 skipped=""
fail() { echo "FAIL: $*"; failed=1; }

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack could not build the package"
    exit 1
fi
set -- "$work"/out/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one package, found: $*"; exit 1; }
deb=$1
echo "Built $(basename "$deb")"

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = radixo ] || fail "Package is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = 1.4.1.0 ] || fail "Version is $(dpkg-deb -f "$deb" Version)"
arch=$(dpkg --print-architecture)
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] ||
    fail "Architecture is $(dpkg-deb -f "$deb" Architecture), not $arch"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries from the binary, not written by hand; the font that the
# window is laid out for and Qt's translations, which it loads at run time.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 \
    fonts-liberation2 qt6-translations-l10n; do
    printf '%s\n' "$depends" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" ||
        fail "Depends lacks $package"
done

# Contents as dpkg-deb lists them: every entry under /usr, the regular
# files exactly those of a `cmake --install`.
listing=$(dpkg-deb -c "$deb")
outside=$(printf '%s\n' "$listing" | awk '{ print $6 }' | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "entries outside /usr: $outside"
files=$(printf '%s\n' "$listing" | awk '$1 ~ /^-/ { sub("^\\./usr/", "", $6); print $6 }' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$files" != "$wanted" ]; then
    fail "package files differ from $expected (- expected, + packaged):"
    printf '%s\n' "$wanted" >"$work/wanted"
    printf '%s\n' "$files" | diff -u "$work/wanted" - | sed -n '3,$p'
fi
printf '%s\n' "$listing" | grep -q '^-rwxr-xr-x .* \./usr/bin/radixo$' ||
    fail "usr/bin/radixo is not an executable file"

# Debian's package checker, as a user would run it on the file: no error
# and no warning; and none of the information tags for a binary that is
# built unhardened or shipped with the compiler's notes.
if command -v lintian >/dev/null 2>&1; then
    if lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1; then
        echo "lintian finds no error and no warning."
    else
        fail "lintian finds fault with the package:"
    fi
    grep -v '^running with root privileges' "$work/lintian.log" || true
    if grep -q 'binary-has-unneeded-section' "$work/lintian.log"; then
        fail "lintian finds the binary not stripped"
    fi
    if [ "$hardening" = hardened ]; then
        if grep -q 'hardening-no-' "$work/lintian.log"; then
            fail "lintian finds the binary unhardened"
        fi
    else
        echo "This build is not hardened (not optimised): lintian's hardening tags not checked."
    fi
else
    echo "lintian is not installed (Debian: lintian): package not checked by it."
    skipped="$skipped lintian"
fi

# Unpacked, the tree is the one an installation leaves.
dpkg-deb -x "$deb" "$work/root"
# Its Installed-Size is the one dpkg-gencontrol finds for that tree (from
# the files, whatever file system the package was made on).
mkdir -p "$work/gencontrol/debian"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
printf 'Source: radixo\nMaintainer: %s\n\nPackage: radixo\nArchitecture: any\nDescription: -\n -\n' \
    "$maintainer" >"$work/gencontrol/debian/control"
printf 'radixo (%s) unstable; urgency=low\n\n  * -\n\n -- %s  Thu, 01 Jan 1970 00:00:00 +0000\n' \
    "$(dpkg-deb -f "$deb" Version)" "$maintainer" >"$work/gencontrol/debian/changelog"
computed=$(cd "$work/gencontrol" && dpkg-gencontrol -P"$work/root" -O 2>/dev/null | sed -n 's/^Installed-Size: //p')
[ -n "$computed" ] && [ "$(dpkg-deb -f "$deb" Installed-Size)" = "$computed" ] ||
    fail "Installed-Size is $(dpkg-deb -f "$deb" Installed-Size), dpkg-gencontrol finds ${computed:-nothing}"
"$here/check_tree.sh" "$work/root/usr" "$expected" || failed=1
# AppStream's own look at the tree: metainfo, desktop entry and icons.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net --strict "$work/root" ||
        fail "appstreamcli finds fault with the unpacked tree"
else
    echo "appstreamcli missing (Debian: appstream): tree not validated."
fi

# The manual page opens, formats without a complaint from man or groff,
# and is the program's.
page=$work/root/usr/share/man/man1/radixo.1.gz
if command -v man >/dev/null 2>&1; then
    if MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" >"$work/man.txt" 2>"$work/man.err"; then
        [ ! -s "$work/man.err" ] || { fail "man complains about $page:"; cat "$work/man.err"; }
        grep -q '^ *radixo  *-  *convert whole numbers' "$work/man.txt" ||
            fail "the manual page's NAME is not radixo's"
        for section in SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES; do
            grep -q "^$section" "$work/man.txt" || fail "the manual page has no $section"
        done
        # Its version, in the footer and in what --version answers, is
        # the package's.
        version=$(dpkg-deb -f "$deb" Version)
        [ "$(grep -ci "radixo $version\b" "$work/man.txt")" -ge 2 ] ||
            fail "the manual page does not give the version $version twice"
    else
        fail "man -l cannot open $page:"
        cat "$work/man.err"
    fi
    # The console program's page, and the program itself.
    convert_page=$work/root/usr/share/man/man1/radixo-convert.1.gz
    if MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$convert_page" >"$work/man-convert.txt" 2>"$work/man-convert.err"; then
        [ ! -s "$work/man-convert.err" ] || { fail "man complains about $convert_page:"; cat "$work/man-convert.err"; }
        grep -q '^ *radixo-convert  *-  *show whole numbers' "$work/man-convert.txt" ||
            fail "the manual page's NAME is not radixo-convert's"
    else
        fail "man -l cannot open $convert_page:"
        cat "$work/man-convert.err"
    fi
else
    echo "man is not installed (Debian: man-db): manual page not opened."
    skipped="$skipped man"
fi

# The unpacked programs' --version is the package's version.
for program in radixo radixo-convert; do
    answer=$("$work/root/usr/bin/$program" --version)
    [ "$answer" = "$program $(dpkg-deb -f "$deb" Version)" ] ||
        fail "$program --version answers '$answer', the package is $(dpkg-deb -f "$deb" Version)"
done

# The unpacked console program converts.
printf '%s\n' 'decimal      65' 'binary       01000001' 'octal        101' 'hexadecimal  41' 'ascii        A' \
    >"$work/convert.want"
if "$work/root/usr/bin/radixo-convert" 65 >"$work/convert.out" 2>&1 && cmp -s "$work/convert.want" "$work/convert.out"; then
    echo "The unpacked radixo-convert converts."
else
    fail "the unpacked radixo-convert does not convert 65:"
    cat "$work/convert.out"
fi

# Start the unpacked program as the desktop does, with no argument. It
# runs until its window is closed, so being alive after two seconds means
# it came up with its window rather than failing to load a library or a
# platform plugin.
runtime=$work/runtime
mkdir -p "$runtime"
chmod 700 "$runtime"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime \
    "$work/root/usr/bin/radixo" >"$work/run.log" 2>&1 &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    echo "The unpacked program runs."
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    status=0
    wait "$pid" || status=$?
    fail "the unpacked program ended within two seconds with status $status:"
    cat "$work/run.log"
fi

# Where an X server can be started, start it once more on a virtual screen
# and look at it from outside: its window must appear with the title and
# the icon.
if command -v Xvfb >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1 &&
    command -v xprop >/dev/null 2>&1; then
    "$here/check_window.sh" "$work/root/usr/bin/radixo" \
        "$work/root/usr/share/applications/org.radixo.Radixo.desktop" "$work/window" || failed=1
else
    echo "Xvfb, xwininfo or xprop missing (Debian: xvfb, x11-utils): window not looked at."
fi

[ "$failed" -eq 0 ] || exit 1
if [ -n "$skipped" ]; then
    echo "Not checked for want of:$skipped; skipped."
    exit 77
fi
echo "Package $(basename "$deb") is complete."
exit 0
