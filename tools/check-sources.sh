#!/usr/bin/env bash
# Checks that every source is formatted, and that no include runs against the layers.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror

# What each layer may include besides itself, as CMakeLists.txt links them.
declare -A below=([util]="")
below[platform]="util"
below[config]="platform ${below[platform]}"
below[state]="config ${below[config]}"
below[engine]="platform ${below[platform]}"
below[ui]="engine state ${below[state]}"
below[shell]="ui ${below[ui]}"
below[screens]="shell ${below[shell]}"
below[minigames]="screens ${below[screens]}"

status=0
for folder in src/*/; do
    layer=$(basename "$folder")
    allowed="$layer ${below[$layer]?is not a known layer}"
    if grep -rnE '^\s*#\s*include\s*"' "$folder" | grep -vE "include \"(${allowed// /|})/[^.]"; then
        echo "$layer may include only: $allowed" >&2
        status=1
    fi
done
if grep -rnE --exclude-dir=engine '^\s*#\s*include\s*<(SDL|box2d|pugixml)' src; then
    echo "only engine may include these" >&2
    status=1
fi
exit $status
