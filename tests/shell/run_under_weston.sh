#!/usr/bin/env bash
# Runs a program (with its arguments) as a client of a headless weston of its own:
# a private runtime folder and socket, so it neither needs nor disturbs a desktop.
# Usage: run_under_weston.sh PROGRAM [ARGS...]
set -euo pipefail

command -v weston >/dev/null || {
    echo "FAIL: weston is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
}
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=talverin-test
weston_pid=
cleanup() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# kiosk-shell starts no helper clients (panel, keyboard): less to wait for on a
# small machine. No configuration file, no idle lock.
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --shell=kiosk-shell.so \
    --socket="$socket" --no-config --idle-time=0 --width=1024 --height=768 \
    --log="$runtime/weston.log" &
weston_pid=$!

# The socket is there once weston listens; clients that come early wait in its
# queue until the compositor runs.
for _ in $(seq 300); do
    [[ -S $runtime/$socket ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $runtime/$socket ]]; then
    echo "FAIL: weston did not start" >&2
    cat "$runtime/weston.log" >&2 || true
    exit 1
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    "$@" || status=$?
if [[ $status -ne 0 ]]; then
    echo "--- weston's log" >&2
    cat "$runtime/weston.log" >&2 || true
fi
exit "$status"
