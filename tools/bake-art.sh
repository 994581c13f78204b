#!/bin/sh
# Bakes an SVG picture into a PNG with one pixel for each canvas unit: bake-art.sh SOURCE OUTPUT
exec rsvg-convert --format png --output "$2" "$1"
