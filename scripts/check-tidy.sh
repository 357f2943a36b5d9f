#!/usr/bin/env bash
# Runs the project's .clang-tidy over the C++ files of src/, tests/ and bench/ that
# a build folder compiles (its compile_commands.json), one clang-tidy per core, and
# fails on any finding.
#
#   check-tidy.sh [--since REV] [BUILD_DIR]    (BUILD_DIR defaults to build)
#
# With --since, only the files changed since the commit REV (committed or not) are
# checked, with every file that includes a changed header directly: the whole tree takes
# about 30 minutes of processor time.
set -euo pipefail
cd "$(dirname "$0")/.."
since=
if [[ ${1:-} == --since ]]; then
    [[ $# -ge 2 ]] || { echo "check-tidy: --since needs a commit" >&2; exit 2; }
    since=$2
    shift 2
fi
build=${1:-build}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "check-tidy: no $build/compile_commands.json: build that folder first" >&2
    exit 2
fi
changed=()
if [[ -n $since ]]; then
    mapfile -t changed < <(git diff --name-only "$since" -- src tests bench)
    [[ ${#changed[@]} -gt 0 ]] || exit 0
fi
python3 - "$build/compile_commands.json" "$PWD" "${changed[@]}" <<'PY' |
import json, os, re, sys
compiled, root, changed = sys.argv[1], sys.argv[2], sys.argv[3:]
ours = set()
for entry in json.load(open(compiled)):
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    relative = os.path.relpath(path, root)
    # Not the files Qt's tools generate into the build folder.
    if relative.split(os.sep)[0] in ("src", "tests", "bench"):
        ours.add(relative)
if not changed:
    print("\n".join(sorted(ours)))
    sys.exit(0)
# A header is included by its path below src/ (or below tests/ for the tests').
headers = set()
for name in changed:
    if name.endswith(".h"):
        top, _, below = name.partition("/")
        headers.add(below if top in ("src", "tests") else name)
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
for name in sorted(ours):
    if name in changed:
        print(name)
    elif headers:
        with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
            if headers & set(include.findall(f.read())):
                print(name)
PY
    # The commands are GCC's: clang passes over the warning options it does not know.
    xargs -r -P "${TALVERIN_JOBS:-$(nproc)}" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
        --extra-arg=-Wno-unknown-warning-option
