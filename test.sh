#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; no display is needed.
# Arguments go to ctest, for example: ./test.sh -R Save
# SANITIZE=1 does the same in build-sanitize/, with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/build.sh" all
ctest --test-dir "$root/build${SANITIZE:+-sanitize}" --output-on-failure --no-tests=error -j"${JOBS:-$(nproc)}" "$@"
