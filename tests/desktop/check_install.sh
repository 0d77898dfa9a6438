#!/bin/sh
# Installs the build into a scratch prefix with `cmake --install` and
# checks what landed there.
# Usage: check_install.sh <cmake> <build dir> <work dir> <list of expected files>
set -eu
cmake=$1 build=$2 work=$3 expected=$4
here=$(dirname "$0")

rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log"
exec "$here/check_tree.sh" "$work/prefix" "$expected"
