#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the globe icon res/icons/mundora.svg into the PNG sizes the program and the
# desktop use. Needs rsvg-convert (Debian package librsvg2-bin).
set -eu
cd "$(dirname "$0")/../res/icons"
for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" mundora.svg --output "mundora-$size.png"
done
