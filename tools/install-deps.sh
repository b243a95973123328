#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Mundora need on Debian 12; with --tests, also what
# its tests, fuzzers, benchmarks and format check need.
# Runs apt-get as root, through sudo when started by another user.
set -eu
tests=false
# Debian 12's qt6-charts-dev lacks libqt6opengl6-dev, whose CMake package Qt Charts'
# own needs.
# The build makes the names of every language from CLDR with Debian's python3.
packages="ca-certificates cmake ninja-build g++ qt6-base-dev qt6-charts-dev libqt6opengl6-dev
    qt6-wayland libxcb1-dev fonts-dejavu-core fonts-dejavu-extra fontconfig tzdata iso-codes
    python3 unicode-cldr-core"
for argument in "$@"; do
    case $argument in
    --tests)
        packages="$packages clang clang-format libclang-rt-14-dev libbenchmark-dev
            xvfb xdotool x11-utils xclip openbox weston wl-clipboard imagemagick dpkg-dev file
            desktop-file-utils appstream lintian dbus-daemon at-spi2-core python3-pyatspi
            python3-phonenumbers locales"
        tests=true
        ;;
    *)
        echo "usage: $0 [--tests]" >&2
        exit 2
        ;;
    esac
done
if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
$as_root apt-get update
# shellcheck disable=SC2086 # one word per package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $packages
# The tests find countries by their names in the user's language under German and French.
if $tests; then
    for locale in de_DE.UTF-8 fr_FR.UTF-8; do
        $as_root sed -i "s/^# *\($locale .*\)/\1/" /etc/locale.gen
    done
    $as_root locale-gen
fi
