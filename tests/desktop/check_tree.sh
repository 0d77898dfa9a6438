#!/bin/sh
# Checks an installed tree: exactly the expected files, each hicolor PNG of
# the size its folder names, the compressed documents reproducible, and the
# desktop entry and the metainfo pointing at an installed program, icon and
# desktop entry.
# Usage: check_tree.sh <prefix> <list of expected files>
set -eu
prefix=$1 expected=$2
app_id=org.radixo.Radixo
failed=0
fail() { echo "FAIL: $*"; failed=1; }

found=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort "$expected")
if [ "$found" != "$wanted" ]; then
    fail "installed files differ from $expected (- expected, + installed):"
    printf '%s\n' "$wanted" >"$prefix.wanted"
    printf '%s\n' "$found" | diff -u "$prefix.wanted" - | sed -n '3,$p'
fi

# A PNG holds its width and height as 32-bit big-endian numbers at
# bytes 16 to 23.
for png in "$prefix"/share/icons/hicolor/*/apps/$app_id.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    set -- $(od -An -tu1 -j16 -N8 "$png")
    size="$(( ($1 << 24) + ($2 << 16) + ($3 << 8) + $4 ))x$(( ($5 << 24) + ($6 << 16) + ($7 << 8) + $8 ))"
    [ "$size" = "$folder" ] || fail "icon in $folder is $size pixels"
done

# Compressed documents as Debian wants them (gzip -9n): the header's flags
# name no file, its time is zero and its extra flags say "best
# compression", so that the same sources give the same bytes.
for gz in $(cd "$prefix" && find . -name '*.gz' | sed 's|^\./||'); do
    set -- $(od -An -tu1 -N9 "$prefix/$gz")
    [ "$1 $2 $3" = "31 139 8" ] || { fail "$gz is not gzip-compressed"; continue; }
    [ $(($4 & 8)) -eq 0 ] || fail "$gz holds the name of the file it was made from"
    [ "$5 $6 $7 $8" = "0 0 0 0" ] || fail "$gz holds a time stamp"
    [ "$9" -eq 2 ] || fail "$gz is not compressed at the highest level"
done

desktop=$prefix/share/applications/$app_id.desktop
field() { sed -n "s/^$1=//p" "$desktop"; }
[ -x "$prefix/bin/$(field Exec)" ] || fail "Exec=$(field Exec) names no installed program"
[ "$(field Icon)" = "$app_id" ] || fail "Icon=$(field Icon) is not the installed icon"
[ -f "$prefix/share/icons/hicolor/scalable/apps/$(field Icon).svg" ] ||
    fail "no scalable icon for Icon=$(field Icon)"

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches '$launchable'"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<binary>$(field Exec)</binary>" "$metainfo" ||
    fail "metainfo does not provide the binary $(field Exec)"

[ "$failed" -eq 0 ] && echo "Installed tree $prefix is complete."
exit "$failed"
