#!/usr/bin/env bash
# Seconds from launching the editor to its "EDITOR" window on screen, measured
# from outside the program on an X display (Xvfb will do; needs xdotool).
#   DISPLAY=:17 scripts/measure-startup.sh [RUNS] [-- OPTIONS...]
# prints one time per run, then the median.
set -euo pipefail
runs=${1:-5}
shift || true
[[ ${1:-} == -- ]] && shift
app=$(dirname "$0")/../build/src/talverin
[[ -n ${DISPLAY:-} ]] || { echo "measure-startup: no DISPLAY" >&2; exit 2; }
command -v xdotool >/dev/null || { echo "measure-startup: xdotool is missing" >&2; exit 2; }

times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$app" "$@" >/dev/null 2>"${TMPDIR:-/tmp}/measure-startup.err" &
    pid=$!
    until xdotool search --onlyvisible --name '^EDITOR$' >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "measure-startup: the editor ended" >&2; exit 1; }
        sleep 0.01
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=("$(((end - start) / 1000000))")
    echo "${times[-1]} ms"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}')
echo "median ${median} ms"
