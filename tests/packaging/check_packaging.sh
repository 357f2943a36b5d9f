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
    desktop-file-validate "$share/applications/$app_id.desktop"
    grep -qx 'Exec=talverin %f' "$share/applications/$app_id.desktop" || fail "Exec line"
    grep -qx 'MimeType=text/x-talverin-trd;' "$share/applications/$app_id.desktop" ||
        fail "MimeType line"
    appstreamcli validate --no-net --pedantic "$share/metainfo/$app_id.metainfo.xml"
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
debian-package)
    need cpack
    need dpkg-deb
    need dpkg-shlibdeps
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
    deb=$(ls "$work"/out/talverin_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    # Computed from the programs: Qt's libraries and the C++ runtime at least.
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6; do
        grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    contents=$(dpkg-deb -c "$deb")
    for path in usr/bin/talverin usr/bin/talverin-cli usr/share/doc/talverin/copyright \
        "usr/share/applications/$app_id.desktop" usr/share/man/man1/talverin.1; do
        grep -q " \./$path" <<<"$contents" || fail "$path is not in the package"
    done
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
