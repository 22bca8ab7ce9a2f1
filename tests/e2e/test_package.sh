#!/usr/bin/env bash
# The Debian packages as a Debian user builds and installs them: dpkg-buildpackage on a
# copy of the tree, lintian without an error or a warning, a valid AppStream file that
# tells software centres the file types the desktop entry opens, the files each package
# should hold, an install that apt accepts, the programs run from an empty root they were
# installed into, and nothing of them left there once purged.
set -euo pipefail
PROGRAM=${1:?usage: $0 path/to/mosaikon}
for tool in dpkg-buildpackage dh lintian appstreamcli fakeroot xmllint apt-get; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$(dirname "$PROGRAM")/.." && pwd)
work=$build_dir/package-check
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/source"
fail() {
    echo "FAIL: $*"
    exit 1
}

# The tree as it stands, edits not yet committed included; dpkg-buildpackage writes
# into its source folder and beside it.
tar -C "$source_dir" --exclude=./.git --exclude='./build*' --exclude='./obj-*' --exclude="./${build_dir#"$source_dir"/}" -cf - . |
    tar -C "$work/source" -xf -
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build_dir/CMakeCache.txt")
changelog_version=$(cd "$work/source" && dpkg-parsechangelog -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "debian/changelog is at $changelog_version, the program at $version: add a changelog entry"

# ./test ran the unit tests on this tree already; building them once more for
# dh_auto_test would double the time of the build. CI builds with them, as Debian does.
build_options="parallel=$(nproc)"
profiles=()
if [ -z "${CI:-}" ]; then
    build_options="nocheck $build_options"
    profiles=(-Pnocheck)
fi
start=$SECONDS
(cd "$work/source" && DEB_BUILD_OPTIONS=$build_options dpkg-buildpackage -us -uc -b "${profiles[@]}") \
    >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
echo "dpkg-buildpackage ($build_options) took $((SECONDS - start)) s"
if [ -n "${CI:-}" ]; then
    grep -q 'tests passed' "$work/build.log" || fail "dh_auto_test ran no tests"
fi

lintian_report=$(lintian --fail-on error,warning "$work"/mosaikon_"${version}"_*.changes 2>&1) ||
    fail "lintian: $lintian_report"

editor=$(echo "$work"/mosaikon_"${version}"_*.deb)
converter=$(echo "$work"/mosaikon-convert_"${version}"_*.deb)
files_of() { dpkg-deb -c "$1" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }' | LC_ALL=C sort; }
expected_editor='/usr/bin/mosaikon
/usr/share/applications/mosaikon.desktop
/usr/share/doc/mosaikon/changelog.gz
/usr/share/doc/mosaikon/copyright
/usr/share/icons/hicolor/32x32/apps/mosaikon.png
/usr/share/icons/hicolor/scalable/apps/mosaikon.svg
/usr/share/man/man1/mosaikon.1.gz
/usr/share/metainfo/io.github.mosaikon.mosaikon.metainfo.xml
/usr/share/mime/packages/mosaikon.xml
/usr/share/mosaikon/examples/framed-title.mosaikon
/usr/share/mosaikon/examples/multicolour-logo.mosaikon
/usr/share/mosaikon/examples/picture-within-a-budget.mosaikon
/usr/share/mosaikon/examples/tile-level.mosaikon
/usr/share/mosaikon/manual.html'
expected_converter='/usr/bin/mosaikon-convert
/usr/share/doc/mosaikon-convert/changelog.gz
/usr/share/doc/mosaikon-convert/copyright
/usr/share/man/man1/mosaikon-convert.1.gz'
[ "$(files_of "$editor")" = "$expected_editor" ] || fail "mosaikon holds: $(files_of "$editor")"
[ "$(files_of "$converter")" = "$expected_converter" ] || fail "mosaikon-convert holds: $(files_of "$converter")"
# The converter is for build machines: it must not bring Qt and a display's libraries.
! dpkg-deb -f "$converter" Depends | grep -q 'libqt' ||
    fail "mosaikon-convert depends on Qt: $(dpkg-deb -f "$converter" Depends)"

# apt resolves both against this machine's packages as `apt install ./…deb` would.
apt-get install --simulate --no-install-recommends "$editor" "$converter" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt cannot install the packages"; }

# An empty root with a dpkg database of its own: the packages' dependencies live on this
# machine, not in it, and a package that runs nothing on install needs no shell there.
scripts=$(for deb in "$editor" "$converter"; do dpkg-deb --ctrl-tarfile "$deb" | tar -t; done |
    grep -xE '\./(preinst|postinst|prerm|postrm|config)' || true)
[ -z "$scripts" ] || fail "the packages now run scripts ($scripts): install them into a real root instead"
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
outside_dpkg() { (cd "$root" && find . -path ./var/lib/dpkg -prune -o -print | LC_ALL=C sort); }
skeleton=$(outside_dpkg)
in_root() { PATH="$PATH:/usr/sbin:/sbin" fakeroot dpkg --root="$root" --log=/dev/null --force-depends "$@"; }
in_root --install "$editor" "$converter" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --install failed"; }

[ "$("$root/usr/bin/mosaikon" --version)" = "mosaikon $version" ] || fail "mosaikon --version: $("$root/usr/bin/mosaikon" --version)"
# Read whole first: grep -q stops reading at its match, and the rest of a help longer than
# a pipe's buffer would end the converter with SIGPIPE.
converter_help=$("$root/usr/bin/mosaikon-convert" --help)
grep -q '^Usage: mosaikon-convert ' <<<"$converter_help" || fail "mosaikon-convert --help printed no usage"

# The metainfo as a software centre reads it: valid even to the pedantic, naming the
# installed desktop entry, the program's version, and the file types that entry opens.
metainfo=$root/usr/share/metainfo/io.github.mosaikon.mosaikon.metainfo.xml
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
! grep -q '^[EWIP]:' <<<"$report" || fail "appstreamcli: $report"
launchable=$(xmllint --xpath 'string(//launchable[@type="desktop-id"])' "$metainfo")
[ -f "$root/usr/share/applications/$launchable" ] || fail "the metainfo launches '$launchable', which is not installed"
release=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$metainfo")
[ "$release" = "$version" ] || fail "the metainfo's newest release is $release, the program is at $version"
mediatypes=$(xmllint --xpath '//provides/mediatype/text()' "$metainfo" | LC_ALL=C sort)
opened=$(sed -n 's/^MimeType=//p' "$root/usr/share/applications/$launchable" | tr ';' '\n' | sed '/^$/d' | LC_ALL=C sort)
[ "$mediatypes" = "$opened" ] || fail "the metainfo provides '$mediatypes', the desktop entry opens '$opened'"

in_root --purge mosaikon mosaikon-convert >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
left=$(outside_dpkg)
[ "$left" = "$skeleton" ] || fail "purging left: $(comm -13 <(echo "$skeleton") <(echo "$left"))"
! ls "$root/var/lib/dpkg/info" | grep -q mosaikon || fail "dpkg still knows the packages after purging them"
echo PASS
