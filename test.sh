#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; no display is needed.
# Arguments go to ctest, for example: ./test.sh -R Save
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" all
ctest --test-dir "$root/build" --output-on-failure --no-tests=error -j"${JOBS:-$(nproc)}" "$@"
