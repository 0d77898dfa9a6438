#!/bin/sh
# Makes the committed pictures of the installer's and the uninstaller's
# pages from the icon (app/icons/radixo-256.png), at twice the size the pages show them at
# 96 dots per inch, so that they stay sharp at 192:
# - wizard.bmp, 328 x 628: the left side of the welcome and finish pages,
#   the icon's blue with the icon and its amber bar;
# - header.bmp, 300 x 114: the right end of the other pages' white header,
#   the icon.
# NSIS takes 24-bit bitmaps only. The build uses the committed files and
# needs none of the converters.
#
# Run by hand after changing the icon, then commit what changed:
#     packaging/nsis/make-pictures.sh
# Needs ImageMagick's convert-im6.q16 (Debian: imagemagick).
set -eu
cd "$(dirname "$0")"
icon=../../app/icons/radixo-256.png
command -v convert-im6.q16 >/dev/null 2>&1 || {
    echo "make-pictures.sh: convert-im6.q16 is missing (imagemagick)" >&2
    exit 1
}

convert-im6.q16 -size 328x628 gradient:'#3a74b8-#1c426f' \
    \( "$icon" -resize 184x184 \) -geometry +72+88 -composite \
    -fill '#f4b02a' -draw 'roundrectangle 72,560 256,580 10,10' \
    -type TrueColor BMP3:wizard.bmp

convert-im6.q16 -size 300x114 xc:white \
    \( "$icon" -resize 92x92 \) -geometry +196+11 -composite \
    -type TrueColor BMP3:header.bmp
