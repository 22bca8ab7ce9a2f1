#!/usr/bin/env bash
# A packager's build: the program alone, in a clean folder, with neither the tests nor
# Google Benchmark and Qt Test within reach; `cmake --install` then puts the program,
# a valid desktop entry, its icons, the licence and manual pages free of warnings
# under the prefix.
set -euo pipefail
PROGRAM=${1:?usage: $0 path/to/mosaikon}
for tool in desktop-file-validate groff; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$(dirname "$PROGRAM")/.." && pwd)
# Always the same folder inside the tested build, so that a compiler cache finds the
# same relative paths from one run to the next.
work=$build_dir/packager-check
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
cmake -S "$source_dir" -B "$work/build" --no-warn-unused-cli -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache_value CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(cache_value CMAKE_CXX_COMPILER_LAUNCHER)" \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON >/dev/null
cmake --build "$work/build" -j"$(nproc)" >/dev/null
[ ! -e "$work/build/tests" ] || { echo "FAIL: the tests were configured with BUILD_TESTING=OFF"; exit 1; }
cmake --install "$work/build" --prefix "$prefix" >/dev/null

for file in bin/mosaikon share/applications/mosaikon.desktop share/doc/mosaikon/LICENSE \
            share/mime/packages/mosaikon.xml share/metainfo/io.github.mosaikon.mosaikon.metainfo.xml \
            share/icons/hicolor/32x32/apps/mosaikon.png share/icons/hicolor/scalable/apps/mosaikon.svg \
            share/mosaikon/examples/framed-title.mosaikon share/mosaikon/examples/multicolour-logo.mosaikon \
            share/mosaikon/examples/picture-within-a-budget.mosaikon share/mosaikon/examples/tile-level.mosaikon \
            share/mosaikon/manual.html; do
    [ -s "$prefix/$file" ] || { echo "FAIL: $file was not installed"; exit 1; }
done
[ -x "$prefix/bin/mosaikon" ] || { echo "FAIL: the program is not executable"; exit 1; }
# Each example is a project the installed converter reads.
for example in "$prefix"/share/mosaikon/examples/*.mosaikon; do
    "$prefix/bin/mosaikon-convert" "$example" --list >/dev/null || { echo "FAIL: $example does not open"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/mosaikon.desktop"
grep -qx 'Exec=mosaikon %F' "$prefix/share/applications/mosaikon.desktop"
grep -qx 'MimeType=application/x-mosaikon-charset;application/x-mosaikon-screen;application/x-mosaikon-project;' \
    "$prefix/share/applications/mosaikon.desktop"
# The MIME package: well-formed XML whose root lies in the shared-mime-info namespace,
# declaring the three types, and accepted by the database that reads it.
command -v xmllint >/dev/null || { echo "SKIP: xmllint is not installed"; exit 77; }
package="$prefix/share/mime/packages/mosaikon.xml"
xmllint --noout "$package"
namespace=$(xmllint --xpath 'namespace-uri(/*)' "$package")
[ "$namespace" = http://www.freedesktop.org/standards/shared-mime-info ] ||
    { echo "FAIL: the MIME package's namespace is '$namespace'"; exit 1; }
types=$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$package" | tr -s ' ' '\n' | sed -n 's/type="\(.*\)"/\1/p')
[ "$types" = "$(printf 'application/x-mosaikon-charset\napplication/x-mosaikon-screen\napplication/x-mosaikon-project')" ] ||
    { echo "FAIL: the MIME package declares: $types"; exit 1; }
if command -v update-mime-database >/dev/null; then
    update-mime-database "$prefix/share/mime" >/dev/null 2>&1
    grep -q '^10:application/x-mosaikon-charset:\*\.chr$' "$prefix/share/mime/globs2" ||
        { echo "FAIL: update-mime-database did not take the .chr glob"; exit 1; }
    grep -q '^50:application/x-mosaikon-project:\*\.mosaikon$' "$prefix/share/mime/globs2" ||
        { echo "FAIL: update-mime-database did not take the .mosaikon glob"; exit 1; }
    grep -q 'application/x-mosaikon-project' "$prefix/share/mime/magic" ||
        { echo "FAIL: update-mime-database did not take the project's magic"; exit 1; }
fi
grep -qx 'Icon=mosaikon' "$prefix/share/applications/mosaikon.desktop"

# Every installed program has its page in section 1, and every page its program.
pages=$(cd "$prefix/share/man/man1" && ls | LC_ALL=C sort)
programs=$(cd "$prefix/bin" && ls | sed 's/$/.1/' | LC_ALL=C sort)
[ "$pages" = "$programs" ] || { echo "FAIL: man pages '$pages' for programs '$programs'"; exit 1; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$work/build/CMakeCache.txt")
for page in $pages; do
    warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/$page" 2>&1)
    [ -z "$warnings" ] || { echo "FAIL: $page: $warnings"; exit 1; }
    groff -man -Tutf8 -P-cbou "$prefix/share/man/man1/$page" 2>/dev/null | grep -q "^NAME" ||
        { echo "FAIL: $page has no NAME section"; exit 1; }
    grep -q "\"Mosaikon $version\"" "$prefix/share/man/man1/$page" ||
        { echo "FAIL: $page does not name version $version"; exit 1; }
done
echo PASS
