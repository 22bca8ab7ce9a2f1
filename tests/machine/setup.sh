#!/usr/bin/env bash
# setup.sh FOLDER: installs what the machine test needs. Debian's chromium and node come
# through the project's scripts; the npm packages pinned in this folder's lock file go
# into FOLDER, and again only when the lock file changed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
target=$1

ensure_machine_packages
mkdir -p "$target"
if ! cmp -s "$here/package-lock.json" "$target/package-lock.json" || [ ! -d "$target/node_modules/playwright-core" ]; then
    cp "$here/package.json" "$here/package-lock.json" "$target/"
    (cd "$target" && npm ci --omit=optional --no-audit --no-fund --loglevel=error)
fi
