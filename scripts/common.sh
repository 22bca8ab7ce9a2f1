# Shared by ./run, ./test and ./bench: installs what is missing and builds.
# Sourced, not run.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What building the program needs; the tests and the benchmark add their own lists.
BUILD_PACKAGES=(cmake make g++ cc65 qt6-base-dev qt6-qpa-plugins libgl-dev libpng-dev nlohmann-json3-dev fonts-dejavu-core fonts-liberation2)
BENCH_PACKAGES=(libbenchmark-dev xvfb)
# What building the Debian packages and judging them needs beside the program's own.
PACKAGING_PACKAGES=(build-essential debhelper dpkg-dev fakeroot lintian appstream)

# What the emulated machine's test runs on: chromium, node and npm. Installed by ./test
# before any test starts, so that no test's time limit has to cover a slow download.
# A node of another origin often brings its own npm and conflicts with Debian's.
ensure_machine_packages() {
    ensure_packages chromium
    command -v node >/dev/null || ensure_packages nodejs
    command -v npm >/dev/null || ensure_packages npm
}

# Installs the Debian packages among the arguments that are not installed yet. Without
# root and without sudo, it names them and the command that installs them and ends
# the script, before anything is built.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
        cat >&2 <<MISSING
These Debian packages are missing: ${missing[*]}
Install them as root, then run ./$(basename "$0") again:
  apt-get install ${missing[*]}
MISSING
        exit 1
    fi
    echo "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build <folder> <target or "all"> [cmake options...]: configures and builds with every core.
build() {
    local folder=$1 target=$2
    shift 2
    cmake -S "$ROOT" -B "$ROOT/$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$ROOT/$folder" -j"$(nproc)" --target "$target"
}
