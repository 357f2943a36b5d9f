#!/usr/bin/env bash
# Key-to-screen latency of the editor, measured from outside under Xvfb at
# 1920x1080: scripts/measure-key-latency.sh [BUILD_DIR] [DISPLAY_NUMBER] [KEYS]
# With CHECK_SPELLING=1 in the environment the editor starts with Check Spelling
# on (the Hungarian dictionary must be installed).
#
# Opens a document of long paragraphs, then types KEYS letters (default 200) in two
# places: in the middle of the page (row 14, column 31: every key rewraps the rest
# of its paragraph; then as many Backspace and Delete keys there) and at the end of
# the text. Each key goes in through XTEST and
# ends at the last DAMAGE report of the repaint it causes (scripts/key_latency.c).
# The floor is the same probe on a bare Qt window that repaints one cell per key
# (bench/floor_window, built with the benchmarks), taking turns with the editor;
# the mid-page figures are also given as ratios to it.
# Needs Xvfb, xdotool, gcc and the X11, XTest and Xdamage headers (Debian: xvfb
# xdotool x11-utils gcc libx11-dev libxtst-dev libxdamage-dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
display=:${2:-20}
keys=${3:-200}
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

gcc -O2 -o "$work/key_latency" "$root/scripts/key_latency.c" -lX11 -lXtst -lXdamage

# Paragraphs of 8 messages each from the shared corpus, or one repeated sentence.
corpus=$root/../shared/corpus/hu_messages.txt
if [ -f "$corpus" ]; then
    head -n 1600 "$corpus" | awk '{printf "%s ", $0} NR % 8 == 0 {print ""}' >"$work/text.txt"
else
    for _ in $(seq 200); do
        printf 'Az %d. bekezdés: ' "$RANDOM"
        for _ in $(seq 12); do printf 'árvíztűrő tükörfúrógép, a szép zöld hegyek között. '; done
        echo
    done >"$work/text.txt"
fi
"$build/src/cli/talverin-cli" translate "$work/text.txt" --columns 2000 -o "$work/doc.trd"

export DISPLAY=$display
# The editor's recovery copy and settings go into the scratch folder, not the user's.
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
if [ "${CHECK_SPELLING:-0}" = 1 ]; then
    mkdir -p "$work/config/talverin"
    printf '[spelling]\ncheckSpelling=true\n' >"$work/config/talverin/talverin.conf"
fi
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    pids+=($!)
    sleep 1
fi
# The window titled $1, once it is up.
window_named() {
    local id=
    for _ in $(seq 300); do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
"$build/src/talverin" "$work/doc.trd" >/dev/null 2>&1 &
pids+=($!)
window=$(window_named EDITOR)
sleep 2
xdotool key Return # fold the long lines
sleep 1

xdotool key ctrl+Home
for _ in $(seq 13); do xdotool key Down; done
for _ in $(seq 30); do xdotool key Right; done
sleep 0.5

floor=
if [ -x "$build/bench/floor_window" ]; then
    "$build/bench/floor_window" >/dev/null 2>&1 &
    pids+=($!)
    floor=$(window_named FLOOR)
else
    echo "no $build/bench/floor_window (build with the benchmarks): no floor"
fi
# The median and the rest of the trials in file $1, labelled $2.
summary() {
    echo "$2: $(awk '{print $3}' "$1" | sort -n |
        awk '{v[NR] = $1; s += $1} END {printf "median %d us, mean %d us, p90 %d us, range %d to %d us over %d keys", v[int(NR / 2) + 1], s / NR, v[int(NR * 9 / 10) + 1], v[1], v[NR], NR}')"
}
median() { awk '{print $3}' "$1" | sort -n | awk '{v[NR] = $1} END {print v[int(NR / 2) + 1]}'; }
# `count` keys `key` into window `id` (raised and focused first), trials onto file.
keys_into() {
    local id=$1 key=$2 count=$3 file=$4
    xdotool windowraise "$id" windowfocus "$id"
    sleep 0.3
    "$work/key_latency" "$id" "$key" "$count" | grep ' us$' >>"$file"
}
# The editor and the floor take turns, 20 keys at a time, so that a change in the
# machine's load falls on both.
for key in a BackSpace Delete; do
    : >"$work/editor-$key.txt"
    : >"$work/floor-$key.txt"
    left=$keys
    while [ "$left" -gt 0 ]; do
        n=$((left < 20 ? left : 20))
        keys_into "$window" "$key" "$n" "$work/editor-$key.txt"
        [ -n "$floor" ] && keys_into "$floor" "$key" "$n" "$work/floor-$key.txt"
        left=$((left - n))
    done
done
# Backspace takes the letters typed back; Delete then eats into the text after them.
summary "$work/editor-a.txt" "mid-page"
summary "$work/editor-BackSpace.txt" "mid-page Backspace"
summary "$work/editor-Delete.txt" "mid-page Delete"
if [ -n "$floor" ]; then
    summary "$work/floor-a.txt" "floor (a bare window repainting one cell)"
    for key in a BackSpace Delete; do
        awk -v key="$key" -v e="$(median "$work/editor-$key.txt")" \
            -v f="$(median "$work/floor-$key.txt")" \
            'BEGIN { printf "mid-page %s over the floor: %.2fx (%d us / %d us)\n", key, e / f, e, f }'
    done
    xdotool windowraise "$window" windowfocus "$window"
    sleep 0.3
fi

# At the end, a fresh line for every 80 keys so each key stays inside one row.
xdotool key ctrl+End Return
sleep 0.5
end_keys=$keys
while [ "$end_keys" -gt 0 ]; do
    n=$((end_keys < 80 ? end_keys : 80))
    "$work/key_latency" "$window" a "$n" | grep ' us$' >>"$work/end.txt"
    xdotool key Return
    end_keys=$((end_keys - n))
done
summary "$work/end.txt" "text end"
