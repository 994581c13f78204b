#!/usr/bin/env bash
# Bakes an SVG picture into a PNG with one pixel for each canvas unit: bake-art.sh SOURCE OUTPUT
# A large picture also gets OUTPUT.half at half the size, which the game reads when its window is small.
set -euo pipefail
large_area=100000

rsvg-convert --format png --output "$2" "$1"
read -r width height < <(od -An -j16 -N8 -tu4 --endian=big "$2")
rm -f "$2.half"
if ((width * height > large_area)); then
    rsvg-convert --format png --zoom 0.5 --output "$2.half" "$1"
fi
