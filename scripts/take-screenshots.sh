#!/usr/bin/env bash
# Takes the documentation's pictures of the information, keyboard, translator and
# concordance windows (info_*.png, keyboard_*.png, translator*.png, conc_*.png)
# into a folder, on the X
# display in DISPLAY (an Xvfb will do: Xvfb :17 & DISPLAY=:17 ...), so they have
# the platform's own look rather than the offscreen one.
#   scripts/take-screenshots.sh [FOLDER] [BUILD_DIR]   (default docs, build)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-docs}
build=${2:-build}
[[ -n ${DISPLAY:-} ]] || { echo "take-screenshots: no DISPLAY" >&2; exit 2; }
mkdir -p "$folder"
cmake --build "$build" --target take_screenshots -j "${TALVERIN_JOBS:-$(nproc)}" >/dev/null
TALVERIN_SCREENSHOT_DIR=$(realpath "$folder") QT_QPA_PLATFORM=xcb \
    "$build/tests/take_screenshots"
