#!/bin/sh
# Compiles the Windows resource script into a COFF object with the MinGW
# resource compiler, as a MinGW build of radixo.exe does, and runs the
# reader test on that object. Exits 77 (skipped) without a resource
# compiler.
#
# Usage: windows_resources.sh <windres> <host compiler> <radixo.rc>
#            <radixo.ico> <work dir> <reader test>
set -eu
windres=$1 host_cc=$2 script=$3 icon=$4 work=$5 reader=$6

if [ -z "$windres" ] || ! command -v "$windres" >/dev/null 2>&1; then
    echo "No MinGW resource compiler (Debian: binutils-mingw-w64-i686); skipped."
    exit 77
fi

# windres runs the C preprocessor of its MinGW compiler. Where only the
# binutils are installed, the host compiler's preprocessor does the same
# job: the script includes no headers.
set -- "$windres"
mingw_cc=${windres%windres}gcc
if ! command -v "$mingw_cc" >/dev/null 2>&1; then
    set -- "$@" --preprocessor="$host_cc" --preprocessor-arg=-E \
        --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED
fi

rm -rf "$work"
mkdir -p "$work"
"$@" --input-format=rc --output-format=coff "$script" "$work/radixo.o"
exec "$reader" "$work/radixo.o" "$icon"
