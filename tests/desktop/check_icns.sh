#!/bin/sh
# Reads the macOS bundle's icon back with icnsutils: it must hold a 32-bit
# image at each size the Finder and the Dock pick from, a mask beside each
# of the older small formats, and every image must come out as a PNG of
# its size. Exits 77 (skipped) without icnsutils.
# Usage: check_icns.sh <radixo.icns> <work dir>
set -eu
icns=$1 work=$2

if ! command -v icns2png >/dev/null 2>&1; then
    echo "icns2png is not installed (Debian: icnsutils); skipped."
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"

icns2png -l "$icns" >"$work/list"
images=$(sed -n "s/^ *'[a-z0-9]*' \([0-9]*x[0-9]*\) 32-bit icon.*/\1/p" "$work/list" | sort -n | tr '\n' ' ')
masks=$(sed -n "s/^ *'[a-z0-9]*' \([0-9]*x[0-9]*\) 8-bit mask.*/\1/p" "$work/list" | sort -n | tr '\n' ' ')
failed=0
if [ "$images" != "16x16 32x32 48x48 128x128 256x256 512x512 " ]; then
    echo "FAIL: 32-bit images at: $images"
    failed=1
fi
if [ "$masks" != "16x16 32x32 48x48 128x128 " ]; then
    echo "FAIL: masks at: $masks"
    failed=1
fi

icns2png -x -o "$work" "$icns" >/dev/null
for size in 16 32 48 128 256 512; do
    png=$work/$(basename "$icns" .icns)_${size}x${size}x32.png
    if ! file "$png" | grep -q "PNG image data, $size x $size,"; then
        echo "FAIL: the ${size}x${size} image does not read back: $(file "$png")"
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "ok: $images"
exit "$failed"
