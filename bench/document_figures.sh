#!/bin/bash
# The batch commands on big documents against the plain tools that do the same
# work (grep, sed, iconv): median wall time of several runs and peak resident
# memory, each as a ratio to the tool's time and to the file's size. With a second
# build folder the same figures are printed for it too (an older build, to compare).
#
#   bench/document_figures.sh BUILD [OTHER_BUILD] [RUNS]
#
# The documents are made in $TMPDIR (default /tmp) from the Hungarian corpus in
# ../shared/corpus, turned into key text by talverin-cli translate; without the
# corpus, generated Hungarian-like text stands in. They are kept for later runs.
set -euo pipefail

build=$(realpath "${1:?usage: $0 BUILD [OTHER_BUILD] [RUNS]}")
other=${2:+$(realpath "$2")}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
work=${TMPDIR:-/tmp}/talverin-figures
mkdir -p "$work"
cli="$build/src/cli/talverin-cli"
word=nem

# The UTF-8 Hungarian text everything is made from, about 1 MB.
source_text() {
    local corpus="$here/../../shared/corpus/hu_messages.txt"
    if [[ -f $corpus ]]; then
        cat "$corpus"
    else
        local words=(nem hogy a az egy kert virág alma szép vizet rovás betű könyv fa hold nap csillag és)
        for ((i = 0; i < 150000; i++)); do
            printf '%s ' "${words[i % ${#words[@]} * 7 % ${#words[@]}]}"
            ((i % 12 == 11)) && printf '\n'
        done
    fi
}

# A file of `size` bytes made of repeats of `piece`.
repeat_to() {
    local piece=$1 size=$2 out=$3
    [[ -f $out && $(stat -c %s "$out") -eq $size ]] && return
    local tmp="$out.part"
    : >"$tmp"
    while (($(stat -c %s "$tmp") < size)); do cat "$piece" >>"$tmp"; done
    truncate -s "$size" "$tmp"
    mv "$tmp" "$out"
}

[[ -f $work/source.txt ]] || source_text >"$work/source.txt"
[[ -f $work/piece.trd ]] || "$cli" translate "$work/source.txt" -o "$work/piece.trd" 2>/dev/null
MB=$((1024 * 1024))
repeat_to "$work/source.txt" $((10 * MB)) "$work/10.txt"
repeat_to "$work/piece.trd" $((10 * MB)) "$work/10.trd"
repeat_to "$work/piece.trd" $((64 * MB)) "$work/64.trd"
: >"$work/empty.trd" # the program's own memory, netted out of the peaks

# Median seconds and median peak KiB of `runs` runs of a command line (the peak
# "net" leaves out what the program holds with an empty document).
measure() {
    local times=() peaks=() start end
    for ((r = 0; r < runs; r++)); do
        start=$(date +%s%N)
        /usr/bin/time -o "$work/time.out" -f '%M' bash -c "$1" >/dev/null 2>&1 || true
        end=$(date +%s%N)
        times+=("$(awk -v ns=$((end - start)) 'BEGIN { printf "%.4f", ns / 1e9 }')")
        peaks+=("$(tail -1 "$work/time.out")")
    done
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")" \
        "$(printf '%s\n' "${peaks[@]}" | sort -g | sed -n "$(((runs + 1) / 2))p")"
}

# job, the file measured, the tool's command, the program's command (CLI for the
# talverin-cli under test).
compare() {
    local job=$1 file=$2 tool=$3 ours=$4 size tool_t ours_t ours_m
    size=$(stat -c %s "$file")
    read -r tool_t _ < <(measure "$tool")
    for b in "$build" $other; do
        read -r ours_t ours_m < <(measure "${ours//CLI/$b/src/cli/talverin-cli}")
        read -r _ floor_m < <(measure "$b/src/cli/talverin-cli count '$work/empty.trd' a")
        awk -v job="$job" -v b="$(basename "$(dirname "$b")")/$(basename "$b")" -v t="$ours_t" \
            -v tt="$tool_t" -v m="$ours_m" -v f="$floor_m" -v s="$size" 'BEGIN {
                printf "%-28s %-16s %6.3f s %5.1fx the tool (%.3f s)  peak %5.2fx the file, %5.2fx net\n",
                       job, b, t, (tt > 0 ? t / tt : 0), tt, m * 1024 / s, (m - f) * 1024 / s }'
    done
}

echo "medians of $runs runs; files in $work"
compare "count on 64 MB" "$work/64.trd" "grep -o -i $word '$work/64.trd' | wc -l" \
    "CLI count '$work/64.trd' $word"
compare "find (first match) on 10 MB" "$work/10.trd" "grep -m1 -i $word '$work/10.trd'" \
    "CLI find '$work/10.trd' $word"
compare "replace on 10 MB" "$work/10.trd" "sed 's/$word/nEm/gI' '$work/10.trd' > '$work/out.sed'" \
    "CLI replace '$work/10.trd' $word nEm -o '$work/out.trd'"
compare "unicode on 10 MB" "$work/10.trd" "iconv -f cp1250 -t utf-8 '$work/10.trd' > '$work/out.iconv'" \
    "CLI unicode '$work/10.trd' -o '$work/out.txt'"
compare "translate 10 MB" "$work/10.txt" "iconv -f utf-8 -t cp1250 -c '$work/10.txt' > '$work/out.iconv'" \
    "CLI translate '$work/10.txt' -o '$work/out.trd'"

# render has no plain tool to measure against: its time per megabyte of key text
# and its peak against the file's size tell whether it goes as the text does. A
# build that holds a whole picture's layout (16 bytes a character, and the SVG
# itself) is not run on 10 MB where its 1 MB peak says it would not fit.
repeat_to "$work/piece.trd" $((1 * MB)) "$work/1.trd"
repeat_to "$work/piece.trd" $((200 * 1024)) "$work/200k.trd"
render_row() {
    local job=$1 file=$2 out=$3 b=$4 size t m floor_m bytes
    size=$(stat -c %s "$file")
    read -r t m < <(measure "$b/src/cli/talverin-cli render '$file' -o '$out'")
    bytes=$(stat -c %s "$out" 2>/dev/null || echo 0)
    # The net peak leaves out what drawing an empty document takes (fonts, buffers).
    read -r _ floor_m < <(measure "$b/src/cli/talverin-cli render '$work/empty.trd' -o '$out'")
    rm -f "$out"
    awk -v job="$job" -v b="$(basename "$(dirname "$b")")/$(basename "$b")" -v t="$t" -v m="$m" \
        -v f="$floor_m" -v s="$size" -v o="$bytes" 'BEGIN {
            printf "%-28s %-16s %7.3f s %6.2f s/MB  peak %6.2fx the file, %6.2fx net  (%.0f MB out)\n",
                   job, b, t, t * 1048576 / s, m * 1024 / s, (m - f) * 1024 / s, o / 1048576 }'
    echo "$m" >"$work/render.peak"
}
for b in "$build" $other; do
    render_row "render to SVG, 1 MB" "$work/1.trd" "$work/out.svg" "$b"
    need=$(($(cat "$work/render.peak") * 12)) # KiB for 10 MB, with room
    free=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
    if ((need < free / 2)); then
        render_row "render to SVG, 10 MB" "$work/10.trd" "$work/out.svg" "$b"
    else
        printf '%-28s %-16s skipped: would need about %d GB\n' "render to SVG, 10 MB" \
            "$(basename "$(dirname "$b")")/$(basename "$b")" $((need >> 20))
    fi
    render_row "render to PDF, 200 KB" "$work/200k.trd" "$work/out.pdf" "$b"
    render_row "render to PNG, 200 KB" "$work/200k.trd" "$work/out.png" "$b"
done

# The editor holding a 100 MB document, under the X display $DISPLAY (Xvfb will
# do; skipped without one): resident memory and its peak net of an empty editor,
# per document byte, and the processor time the opening took beyond the empty
# start's (the window shows before the document is read, so that is Open's cost).
[[ -n ${DISPLAY:-} ]] && command -v xdotool >/dev/null || exit 0
repeat_to "$work/piece.trd" $((100 * MB)) "$work/100.trd"
export XDG_STATE_HOME=$work/state # the recovery copy stays in the scratch folder
# Resident KiB, peak KiB and processor ticks of an editor started on `file` once
# it has settled.
editor_figures() {
    local app=$1 file=$2 pid prev=-1 rss
    "$app" --no-splash ${file:+"$file"} >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^EDITOR$' >/dev/null 2>&1; do sleep 0.05; done
    for _ in $(seq 80); do
        sleep 0.25
        rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
        [[ $rss == "$prev" ]] && break
        prev=$rss
    done
    echo "$rss $(awk '/VmHWM/ {print $2}' "/proc/$pid/status") $(awk '{print $14 + $15}' "/proc/$pid/stat")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
size=$(stat -c %s "$work/100.trd")
for b in "$build" $other; do
    read -r rss0 _ cpu0 < <(editor_figures "$b/src/talverin" "")
    read -r rss hwm cpu < <(editor_figures "$b/src/talverin" "$work/100.trd")
    awk -v b="$(basename "$(dirname "$b")")/$(basename "$b")" -v r0="$rss0" -v r="$rss" -v h="$hwm" \
        -v c0="$cpu0" -v c="$cpu" -v s="$size" -v hz="$(getconf CLK_TCK)" 'BEGIN {
            printf "%-28s %-16s resident %.2fx the text, peak %.2fx, Open %.2f s of processor\n",
                   "editor holding 100 MB", b, (r - r0) * 1024 / s, (h - r0) * 1024 / s, (c - c0) / hz }'
done

# Wall time from starting `talverin --no-splash [FILE]` to the write pads painted
# with the file's first page (with no file: painted at all, the floor), as the
# editor reports it with TALVERIN_REPORT_PAINTED set (src/shell/first_paint_report.h);
# a build without that report prints nothing here. Seconds, or empty when no report
# came within 20 s.
painted_after() {
    local app=$1 file=$2 pid start
    rm -rf "$work/state" # no recovery copy of an earlier run to offer back
    start=$(date +%s%N)
    TALVERIN_REPORT_PAINTED=1 "$app" --no-splash ${file:+"$file"} >/dev/null 2>"$work/painted.err" &
    pid=$!
    for _ in $(seq 400); do
        grep -q '^painted ' "$work/painted.err" && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null || true
    awk -v s="$start" '/^painted / { printf "%.4f\n", ($2 - s) / 1e9 }' "$work/painted.err"
}
median_of() { sort -g | sed -n "$(((runs + 1) / 2))p"; }
for b in "$build" $other; do
    floor=$(for ((r = 0; r < runs; r++)); do painted_after "$b/src/talverin" ""; done | median_of)
    [[ -n $floor ]] || continue
    open=$(for ((r = 0; r < runs; r++)); do painted_after "$b/src/talverin" "$work/100.trd"; done |
        median_of)
    awk -v b="$(basename "$(dirname "$b")")/$(basename "$b")" -v f="$floor" -v o="${open:-0}" 'BEGIN {
            printf "%-28s %-16s %.3f s to the painted first page, %.2fx the empty start (%.3f s)\n",
                   "open 100 MB, wall time", b, o, (f > 0 ? o / f : 0), f }'
done
