#!/usr/bin/env bash
# `cmake --install` puts the program, a valid desktop entry and its icons under the prefix.
set -euo pipefail
PROGRAM=${1:?usage: $0 path/to/mosaikon}
command -v desktop-file-validate >/dev/null || { echo "SKIP: desktop-file-validate is not installed"; exit 77; }
build_dir=$(cd "$(dirname "$PROGRAM")/.." && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in bin/mosaikon share/applications/mosaikon.desktop share/mime/packages/mosaikon.xml \
            share/icons/hicolor/32x32/apps/mosaikon.png share/icons/hicolor/scalable/apps/mosaikon.svg; do
    [ -s "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
[ -x "$prefix/bin/mosaikon" ] || { echo "FAIL: the program is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/mosaikon.desktop"
grep -qx 'Exec=mosaikon %F' "$prefix/share/applications/mosaikon.desktop"
grep -qx 'MimeType=application/x-mosaikon-charset;application/x-mosaikon-screen;' \
    "$prefix/share/applications/mosaikon.desktop"
# The MIME package: well-formed XML whose root lies in the shared-mime-info namespace,
# declaring both types, and accepted by the database that reads it.
command -v xmllint >/dev/null || { echo "SKIP: xmllint is not installed"; exit 77; }
package="$prefix/share/mime/packages/mosaikon.xml"
xmllint --noout "$package"
namespace=$(xmllint --xpath 'namespace-uri(/*)' "$package")
[ "$namespace" = http://www.freedesktop.org/standards/shared-mime-info ] ||
    { echo "FAIL: the MIME package's namespace is '$namespace'"; exit 1; }
types=$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$package" | tr -s ' ' '\n' | sed -n 's/type="\(.*\)"/\1/p')
[ "$types" = "$(printf 'application/x-mosaikon-charset\napplication/x-mosaikon-screen')" ] ||
    { echo "FAIL: the MIME package declares: $types"; exit 1; }
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1
    grep -q '^10:application/x-mosaikon-charset:\*\.chr$' "$prefix/share/mime/globs2" ||
        { echo "FAIL: update-mime-database did not take the .chr glob"; exit 1; }
fi
grep -qx 'Icon=mosaikon' "$prefix/share/applications/mosaikon.desktop"
echo PASS
