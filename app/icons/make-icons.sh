#!/bin/sh
# Makes the committed icon files from radixo.svg: one PNG for each size
# of the hicolor theme and the multi-size radixo.ico for Windows. The
# build uses the committed results and needs neither converter.
#
# Run by hand after changing radixo.svg, then commit what changed:
#     app/icons/make-icons.sh
# Needs rsvg-convert (Debian: librsvg2-bin) and ImageMagick's convert
# (Debian: imagemagick).
set -eu
cd "$(dirname "$0")"

for tool in rsvg-convert convert-im6.q16; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-icons.sh: $tool is missing (librsvg2-bin, imagemagick)" >&2
        exit 1
    }
done

for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" radixo.svg \
        --output "radixo-$size.png"
done

# Windows picks the nearest of these for the title bar, the taskbar and
# Explorer's views. ImageMagick stores the 256 image as PNG, the smaller
# ones as bitmaps; without the date chunks the output is the same on
# every run.
convert-im6.q16 -define png:exclude-chunks=date,time \
    radixo-16.png radixo-24.png radixo-32.png radixo-48.png \
    radixo-64.png radixo-256.png radixo.ico
