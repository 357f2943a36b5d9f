#!/usr/bin/env bash
# Installs the Debian 12 packages Talverin needs to build, run and test, and only
# those that are missing, so a second run costs a moment.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    libpng-dev # render writes a PNG a band at a time through the library itself
    # The translations: lupdate and lrelease, their CMake functions, and Qt's own
    # Hungarian texts for its dialogs.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core
    fonts-noto-core # families without Latin letters, as many desktops have
    # The checks of .ci/run: style, folder graph (scripts/check-layers.py), clang-tidy.
    clang-format python3 clang-tidy
    # The packaging tests: the desktop's and Debian's own checkers and cpack's tools.
    desktop-file-utils appstream libxml2-utils man-db dpkg-dev file lintian
    # The Wayland platform plugin, and the compositor the Wayland test runs headless.
    qt6-wayland weston
    # An X server of the X11 test's own, and the tools that find and read its window.
    xvfb xdotool x11-utils
    # pdftoppm: the print tests and the picture export render PDF pages back to pictures
    poppler-utils
    # Spell checking: Hunspell, the Hungarian dictionary, and the hunspell program
    # the checking benchmark compares with.
    libhunspell-dev hunspell-hu hunspell
)
# Tests run on Qt's offscreen platform, the Wayland one in a headless weston of
# its own: no display is needed. (Screenshots for docs/ are taken by hand under
# Xvfb, with imagemagick's import.)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
