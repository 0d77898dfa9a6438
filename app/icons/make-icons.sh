#!/bin/sh
# Makes the committed icon files from radixo.svg: one PNG for each size
# of the hicolor theme, the multi-size radixo.ico for Windows and the
# multi-size radixo.icns for the macOS bundle. The build uses the committed
# results and needs none of the converters.
#
# Run by hand after changing radixo.svg, then commit what changed:
#     app/icons/make-icons.sh
# Needs rsvg-convert (Debian: librsvg2-bin), ImageMagick's convert
# (Debian: imagemagick) and png2icns (Debian: icnsutils).
set -eu
cd "$(dirname "$0")"

for tool in rsvg-convert convert-im6.q16 png2icns; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-icons.sh: $tool is missing (librsvg2-bin, imagemagick, icnsutils)" >&2
        exit 1
    }
done

# Each PNG stored again by ImageMagick with no row filter and zlib's best
# compression, the same pixels in fewer bytes: rows that need no unfiltering
# read in less than half the time, and the window reads six of them at
# every start. Without the date chunks and the colour chunks that
# ImageMagick would add, the output is the same on every run.
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" radixo.svg \
        --output "radixo-$size.png"
    convert-im6.q16 "radixo-$size.png" -define png:compression-filter=2 -define png:compression-level=9 \
        -define png:exclude-chunk=bKGD,cHRM,gAMA,date,time "PNG32:radixo-$size.png"
done

# Windows picks the nearest of these for the title bar, the taskbar and
# Explorer's views. ImageMagick stores the 256 image as PNG, the smaller
# ones as bitmaps; without the date chunks the output is the same on
# every run.
convert-im6.q16 -define png:exclude-chunks=date,time \
    radixo-16.png radixo-24.png radixo-32.png radixo-48.png \
    radixo-64.png radixo-256.png radixo.ico

# The Finder, the Dock and the application switcher pick from these; the
# 512 image serves the large views and is made for this file only.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert --width 512 --height 512 radixo.svg --output "$work/radixo-512.png"
png2icns radixo.icns radixo-16.png radixo-32.png radixo-48.png \
    radixo-128.png radixo-256.png "$work/radixo-512.png"
