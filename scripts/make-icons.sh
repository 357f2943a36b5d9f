#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG (rsvg-convert, Debian's librsvg2-bin).
# The PNGs are committed; run this again only after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/../src/resources/desktop/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" org.talverin.Talverin.svg -o "org.talverin.Talverin-${size}.png"
done
