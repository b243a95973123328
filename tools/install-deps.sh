#!/bin/sh
# Installs what building, running and testing Mundora need on Debian 12.
# Runs apt-get as root, through sudo when started by another user.
set -eu
if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
$as_root apt-get update
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
    ca-certificates cmake ninja-build g++ python3 \
    qt6-base-dev \
    clang libclang-rt-14-dev libbenchmark-dev \
    fonts-dejavu-core fonts-dejavu-extra fontconfig \
    xvfb xdotool imagemagick \
    dpkg-dev file desktop-file-utils appstream lintian
