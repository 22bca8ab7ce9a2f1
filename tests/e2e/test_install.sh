#!/usr/bin/env bash
# `cmake --install` puts the program, a valid desktop entry and its icons under the prefix.
set -euo pipefail
PROGRAM=${1:?usage: $0 path/to/mosaikon}
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
build_dir=$(cd "$(dirname "$PROGRAM")/.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/mosaikon share/applications/mosaikon.desktop \
            share/icons/hicolor/32x32/apps/mosaikon.png share/icons/hicolor/scalable/apps/mosaikon.svg; do
    [ -s "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
[ -x "$prefix/bin/mosaikon" ] || { echo "FAIL: the program is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/mosaikon.desktop"
grep -qx 'Exec=mosaikon' "$prefix/share/applications/mosaikon.desktop"
grep -qx 'Icon=mosaikon' "$prefix/share/applications/mosaikon.desktop"
echo PASS
