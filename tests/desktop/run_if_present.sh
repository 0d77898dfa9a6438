#!/bin/sh
# Runs a checking tool on the project's files, or exits 77 (skipped) when
# the tool is not installed.
# Usage: run_if_present.sh <Debian package> <tool> [arguments...]
set -eu
package=$1
shift
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 is not installed (Debian: $package); skipped."
    exit 77
fi
exec "$@"
