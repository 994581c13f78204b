#!/usr/bin/env bash
# Installs the missing Debian packages and builds into build/.
#   tools/build.sh game       the game alone
#   tools/build.sh all        the game, its tools, tests and benchmarks
#   tools/build.sh TARGET...  the named targets of the full build
# JOBS limits the parallel jobs. SANITIZE=1 builds into build-sanitize/ instead, with AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=${*:-all}

packages=(g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev libpng-dev libbox2d-dev
    libgmp-dev nlohmann-json3-dev libpugixml-dev zlib1g-dev nettle-dev libfmt-dev
    fonts-noto-cjk fonts-noto-color-emoji
    librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base)
development=OFF
if [ "$targets" != game ]; then
    development=ON
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool openssl clang-format)
fi

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; assuming the equivalents of these are installed: ${packages[*]}"
        return
    fi
    local installed package missing=() elevate=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGETS [CMAKE_OPTION...]. A folder that has the tests keeps them when only the game is asked for.
build() {
    local folder=$1 names
    read -ra names <<<"$2"
    if [ ! -f "$folder/build.ninja" ] ||
        { [ $development = ON ] && ! grep -qx 'ZENTAVO_DEVELOPMENT:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" -B "$folder" -G Ninja -DZENTAVO_DEVELOPMENT=$development "${@:3}"
    fi
    cmake --build "$folder" -j "${JOBS:-$(nproc)}" --target "${names[@]}"
}

install_missing_packages
if [ -n "${SANITIZE:-}" ]; then
    build "$root/build" assets
    build "$root/build-sanitize" "$targets" -DZENTAVO_SANITIZE=ON -DZENTAVO_SHARED_ASSETS="$root/build/assets"
else
    build "$root/build" "$targets"
fi
