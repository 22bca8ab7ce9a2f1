#!/usr/bin/env bash
# The machine test's set-up on a network without the npm registry: whether the registry
# refuses connections or takes them and never answers, setup.sh fails within a minute
# and a half and names the registry and every pinned package it could not fetch.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v node >/dev/null && command -v npm >/dev/null || { echo "SKIP: node and npm are not installed"; exit 77; }

work=$(mktemp -d)
silent_port=$work/silent-port
# A registry that accepts every connection and never says a word.
node -e 'const s = require("net").createServer(() => {}).listen(0, "127.0.0.1", () => console.log(s.address().port));' \
    >"$silent_port" &
silent=$!
trap 'kill "$silent" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    [ -s "$silent_port" ] && break
    sleep 0.1
done
[ -s "$silent_port" ] || { echo "FAIL: the silent registry did not start"; exit 1; }

pinned=$(node -p 'Object.entries(require(process.argv[1]).dependencies).map(([n, v]) => n + "@" + v).join(" ")' \
    "$here/package.json")
failures=0
for registry in http://127.0.0.1:9/ "http://127.0.0.1:$(cat "$silent_port")/"; do
    rm -rf "$work/modules" "$work/cache"
    start=$SECONDS
    status=0
    # An empty cache of its own, so that nothing this machine once fetched can stand in.
    output=$(npm_config_registry=$registry npm_config_cache=$work/cache timeout 300 \
        bash "$here/setup.sh" "$work/modules" 2>&1) || status=$?
    took=$((SECONDS - start))
    problem=
    [ "$status" -eq 1 ] || problem+=" exit status $status;"
    [ "$took" -le 90 ] || problem+=" it took ${took}s;"
    grep -qF "$registry" <<<"$output" || problem+=" the registry is not named;"
    for package in $pinned; do
        grep -qF "$package" <<<"$output" || problem+=" $package is not named;"
    done
    if [ -n "$problem" ]; then
        echo "FAIL: $registry:$problem it printed:"
        echo "$output"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo PASS
