#!/usr/bin/env bash
# setup.sh FOLDER: installs what the machine test needs. Debian's chromium and node come
# through the project's scripts; the npm packages pinned in this folder's lock file go
# into FOLDER, and again only when the lock file changed. Where the registry cannot be
# reached it installs them from npm's cache, or says within a minute what it could not
# fetch from where, and fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/common.sh"
target=$1

ensure_machine_packages
mkdir -p "$target"
if cmp -s "$here/package-lock.json" "$target/package-lock.json" && [ -d "$target/node_modules/playwright-core" ]; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$target/"
cd "$target"

pinned=$(node -p 'Object.entries(require("./package.json").dependencies).map(([name, version]) => name + "@" + version).join(" ")')
registry=$(npm config get registry)
install=(npm ci --omit=optional --no-audit --no-fund --loglevel=error)

# npm's own limits (five minutes a request, three tries, up to a minute apart) would
# spend far more than the test's time on a registry that does not answer, once for each
# of the dozens of requests; one request for one pinned package tells in seconds. It
# goes through an empty cache, which npm cannot answer from when the network fails.
probe_cache=$(mktemp -d)
trap 'rm -rf "$probe_cache"' EXIT
probe_output=$(timeout 60 npm view --cache="$probe_cache" --fetch-timeout=20000 --fetch-retries=0 \
    "${pinned%% *}" version 2>&1) && reachable=yes || reachable=no
if [ "$reachable" = yes ]; then
    "${install[@]}" --prefer-offline --fetch-timeout=60000 --fetch-retries=1 \
        --fetch-retry-mintimeout=5000 --fetch-retry-maxtimeout=20000
elif "${install[@]}" --offline >/dev/null 2>&1; then
    echo "The npm registry $registry did not answer; the machine test's packages came from npm's cache."
else
    # npm's reason is the line that names the address it asked; the rest is its stack.
    reason=$(sed -n 's/^npm \(error\|ERR!\) \(.*\(request to\|network\).*\)/\2/p' <<<"$probe_output" | head -1)
    cat >&2 <<FAILED
Could not fetch the machine test's npm packages ($pinned and what they need)
from the registry $registry, which did not answer: ${reason:-$(head -3 <<<"$probe_output")}
The machine test cannot run without them. Check the network, or set the registry
(npm config set registry URL), then run ./test again.
FAILED
    exit 1
fi
