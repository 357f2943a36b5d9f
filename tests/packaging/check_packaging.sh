#!/usr/bin/env bash
# Checks of what `cmake --install` and `cpack -G DEB` make, as a user's desktop
# and Debian's tools see them. Usage: check_packaging.sh CHECK BUILD_DIR SOURCE_DIR
set -euo pipefail

check=$1
build=$2
source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

need() {
    command -v "$1" >/dev/null || fail "$1 is missing (scripts/install-deps.sh installs it)"
}

install_into() {
    DESTDIR=$1 cmake --install "$build" --prefix /usr >/dev/null
}

app_id=org.talverin.Talverin

case $check in
installed-files)
    # Exactly the listed files, so nothing is forgotten and nothing stray goes in.
    install_into "$work/root"
    (cd "$work/root" && find . -type f -o -type l | sed 's|^\./|/|' | sort) >"$work/got"
    diff -u "$source/tests/packaging/installed_files.txt" "$work/got" ||
        fail "the installed files differ from tests/packaging/installed_files.txt"
    ;;
desktop-files)
    need desktop-file-validate
    need appstreamcli
    need xmllint
    install_into "$work/root"
    share=$work/root/usr/share
    entry=$share/applications/$app_id.desktop
    # Hints pass: the entry names two main categories (Utility and Office) on purpose.
    report=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $report"
    if grep -Eq 'error:|warning:' <<<"$report"; then fail "desktop-file-validate: $report"; fi
    for line in 'Exec=talverin %f' 'MimeType=text/x-talverin-trd;' \
        'Categories=Utility;TextEditor;Office;'; do
        grep -qxF "$line" "$entry" || fail "the desktop entry lacks $line"
    done
    for key in 'Name\[hu\]' 'Comment\[hu\]' Keywords 'Keywords\[hu\]' StartupWMClass; do
        grep -Eq "^$key=." "$entry" || fail "the desktop entry lacks ${key//\\/}"
    done
    metainfo=$share/metainfo/$app_id.metainfo.xml
    report=$(appstreamcli validate --no-net --pedantic "$metainfo") ||
        fail "appstreamcli: $report"
    # Only the pedantic note on the capital letters of our id, which is settled.
    if grep -E '^[EWI]: ' <<<"$report"; then fail "appstreamcli: $report"; fi
    for query in 'string(/component/summary[@xml:lang="hu"])' \
        'string(/component/description/p[@xml:lang="hu"])' \
        'string(/component/url[@type="bugtracker"])'; do
        [[ -n $(xmllint --xpath "$query" "$metainfo") ]] || fail "the AppStream data lacks $query"
    done
    # The release named everywhere is this build's version, on one date.
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$build/src/talverin" --version)
    released=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
    [[ "talverin $released" == "$version" ]] || fail "AppStream release $released, not $version"
    date=$(xmllint --xpath 'string(/component/releases/release[1]/@date)' "$metainfo")
    for page in talverin talverin-cli; do
        [[ $(zcat "$share/man/man1/$page.1.gz" | sed -n 1p) == *"\"$(LC_ALL=C date -u -d "$date" '+%B %Y')\""* ]] ||
            fail "$page.1 is not dated $date"
    done
    changelog=$(zcat "$work/root/usr/share/doc/talverin/changelog.gz")
    [[ $(head -1 <<<"$changelog") == "talverin (${released}) "* ]] || fail "changelog: $changelog"
    [[ $changelog == *"  $(LC_ALL=C date -u -R -d "$date")"* ]] || fail "changelog is not dated $date"
    xmllint --noout "$share/mime/packages/$app_id.xml"
    grep -q 'pattern="\*.trd"' "$share/mime/packages/$app_id.xml" || fail "*.trd glob"
    # Every icon is a picture of the size its folder names.
    for png in "$share"/icons/hicolor/*x*/apps/$app_id.png; do
        size=$(basename "$(dirname "$(dirname "$png")")")
        file "$png" | grep -q "${size/x/ x }," || fail "$png is not $size"
    done
    ;;
manual-pages)
    need man
    for page in talverin talverin-cli; do
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$build/man/$page.1" 2>&1 >/dev/null)
        [[ -z $warnings ]] || fail "$page.1: $warnings"
    done
    # Every command the tool lists has its entry in the manual page.
    cli=$build/src/cli/talverin-cli
    commands=$("$cli" --help | awk '/^Commands:/{on=1; next} on && /^  [a-z]/{print $1}')
    [[ -n $commands ]] || fail "talverin-cli --help lists no commands"
    for command in $commands; do
        grep -q "^\.B ${command//-/\\\\-}\b" "$build/man/talverin-cli.1" ||
            fail "talverin-cli $command is missing from src/resources/man/talverin-cli.1.in"
    done
    ;;
terminal-options)
    # --help and --version need no display; a misspelt option is a usage error.
    app=$build/src/talverin
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" --help)
    grep -q '^Usage: talverin' <<<"$out" || fail "--help: $out"
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" --version)
    grep -qE '^talverin [0-9]+\.[0-9]+\.[0-9]+$' <<<"$version" || fail "--version: $version"
    # An answer that cannot be written fails, with the reason.
    for option in --help --version; do
        status=0
        err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" "$option" 2>&1 >/dev/full) ||
            status=$?
        [[ $status -eq 1 ]] || fail "$option onto a full device gave exit status $status, not 1"
        grep -q 'No space left on device' <<<"$err" || fail "$option onto a full device: $err"
    done
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$app" --no-such-option 2>/dev/null ||
        status=$?
    [[ $status -eq 2 ]] || fail "an unknown option gave exit status $status, not 2"
    ;;
no-display)
    # Without a display, or with one that cannot be opened, the editor says so in
    # one line naming talverin-cli and exits 1, not with Qt's abort (status 134).
    app=$build/src/talverin
    mkdir -m 700 "$work/runtime"
    while IFS='|' read -r what settings; do
        status=0
        # shellcheck disable=SC2086 # the settings are words for env
        env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
            XDG_RUNTIME_DIR="$work/runtime" $settings \
            timeout 60 "$app" --no-splash >"$work/out" 2>"$work/err" || status=$?
        [[ $status -eq 1 ]] || fail "$what: exit status $status, not 1: $(cat "$work/err")"
        [[ ! -s $work/out && $(wc -l <"$work/err") -eq 1 ]] ||
            fail "$what: not one line: $(cat "$work/out" "$work/err")"
        grep -q 'talverin-cli' "$work/err" || fail "$what: $(cat "$work/err")"
    done <<'CASES'
no display at all|
an X display nobody serves|DISPLAY=:4711
a Wayland socket nobody serves|WAYLAND_DISPLAY=no-such-socket QT_QPA_PLATFORM=wayland
a Wayland session that ends on X11|WAYLAND_DISPLAY=no-such-socket XDG_SESSION_TYPE=wayland
a platform that does not exist|QT_QPA_PLATFORM=no-such-platform
CASES
    ;;
x11-window)
    # On X11 the editor's window carries our icon, and its class is the one the
    # desktop entry's StartupWMClass names, so a dock files it under our entry.
    need Xvfb
    need xdotool
    need xprop
    class=$(sed -n 's/^StartupWMClass=//p' "$source/src/resources/desktop/$app_id.desktop")
    [[ -n $class ]] || fail "the desktop entry names no StartupWMClass"
    exec {displayfd}<> <(:)
    Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
    xvfb=$!
    read -r -t 30 -u "$displayfd" number || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$number
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" XDG_STATE_HOME="$work" \
        XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" \
        "$build/src/talverin" --no-splash 2>"$work/talverin.log" &
    talverin=$!
    trap 'kill $talverin $xvfb 2>/dev/null; wait; rm -rf "$work"' EXIT
    # The editor's window by its caption (the font makers come and go before it).
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^EDITOR$' | head -1) ||
        fail "no editor window: $(cat "$work/talverin.log")"
    [[ $(xprop -id "$window" WM_CLASS) == *"\"$class\""* ]] ||
        fail "StartupWMClass=$class, but the window's $(xprop -id "$window" WM_CLASS)"
    grep -q 'Icon (128 x 128)' <<<"$(xprop -id "$window" _NET_WM_ICON)" ||
        fail "the window carries no icon of ours"
    ;;
debian-package)
    need cpack
    need dpkg-deb
    need dpkg-shlibdeps
    need lintian
    need readelf
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
    deb=$(ls "$work"/out/talverin_*.deb)
    # No error and no warning; of the notes, none about hardening (full RELRO,
    # -z now, fortified functions, PIE). Stripping is one of lintian's errors.
    tags=$(lintian --info --pedantic --tag-display-limit 0 "$deb" 2>&1 |
        grep -E '^[EWIPX]: ' || true)
    if grep -E '^[EW]: |hardening-' <<<"$tags"; then
        fail "lintian: $tags"
    fi
    dpkg-deb -x "$deb" "$work/root"
    for program in talverin talverin-cli; do
        symbols=$(readelf --wide --dyn-syms "$work/root/usr/bin/$program")
        grep -q ' __stack_chk_fail' <<<"$symbols" ||
            fail "$program is built without -fstack-protector-strong"
    done
    depends=$(dpkg-deb -f "$deb" Depends)
    # Computed from the programs: Qt's libraries and the C++ runtime at least;
    # the Hungarian dictionary and Qt's translations named by us, and Hunspell's
    # library once linked.
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 hunspell-hu \
        qt6-translations-l10n; do
        grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    if grep -q 'NEEDED.*libhunspell' <<<"$(readelf -d "$work/root/usr/bin/talverin")"; then
        grep -q libhunspell <<<"$depends" || fail "Depends lacks libhunspell: $depends"
    fi
    recommends=$(dpkg-deb -f "$deb" Recommends)
    grep -q qt6-wayland <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
    # One text: a line of its own starting with ';' is a CMake list joined.
    if dpkg-deb -f "$deb" Description | grep -q '^ *;'; then
        fail "the description is a joined list: $(dpkg-deb -f "$deb" Description)"
    fi
    contents=$(dpkg-deb -c "$deb")
    for path in usr/bin/talverin usr/bin/talverin-cli usr/share/doc/talverin/copyright \
        usr/share/doc/talverin/changelog.gz "usr/share/applications/$app_id.desktop" \
        usr/share/man/man1/talverin.1.gz; do
        grep -q " \./$path" <<<"$contents" || fail "$path is not in the package"
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
