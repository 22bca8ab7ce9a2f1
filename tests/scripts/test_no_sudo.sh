#!/usr/bin/env bash
# As a user without root and without sudo, on a machine that lacks every package,
# ./run, ./test and ./bench name the missing packages and the command that installs
# them, and exit with status 1 before they configure, build or install anything.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
source "$ROOT/scripts/common.sh"

# A PATH with every tool of this machine but sudo, where dpkg-query knows no package
# and the tools that would change something only say that they were called.
fake=$(mktemp -d)
# The unprivileged user may not be able to enter the checkout (a clone in root's home
# folder), so it runs a copy of the scripts that every user can read.
scripts=$(mktemp -d)
trap 'rm -rf "$fake" "$scripts"' EXIT
chmod 755 "$fake"
cp -R "$ROOT/run" "$ROOT/test" "$ROOT/bench" "$ROOT/scripts" "$scripts/"
chmod -R a+rX "$scripts"
ln -s -t "$fake" /usr/bin/*
find /usr/local/bin -maxdepth 1 -mindepth 1 -exec ln -sf -t "$fake" {} +
rm -f "$fake/sudo"
for tool in dpkg-query cmake apt-get apt make; do
    rm -f "$fake/$tool"
    printf '#!/bin/sh\necho "CALLED %s $*"\nexit 1\n' "$tool" > "$fake/$tool"
    chmod 755 "$fake/$tool"
done

as_unprivileged() {
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
    else
        "$@"
    fi
}

failures=0
check() {
    local script=$1
    shift
    local output status=0
    output=$(cd / && as_unprivileged env -u DISPLAY -u WAYLAND_DISPLAY PATH="$fake" bash "$scripts/$script" 2>&1) ||
        status=$?
    local problem=
    [ "$status" -eq 1 ] || problem+=" exit status $status;"
    ! grep -q '^CALLED' <<<"$output" || problem+=" it went on: $(grep '^CALLED' <<<"$output" | head -1);"
    local package words
    words=" $(sed -n 's/^  apt-get install //p' <<<"$output") "
    for package in "$@"; do
        [[ "$words" == *" $package "* ]] || problem+=" $package is not in the install command;"
    done
    if [ -n "$problem" ]; then
        echo "FAIL: $script:$problem it printed:"
        echo "$output"
        failures=$((failures + 1))
    fi
}

check run "${BUILD_PACKAGES[@]}" tigervnc-standalone-server
check test "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}" clang-format
check bench "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
[ "$failures" -eq 0 ] && echo PASS
