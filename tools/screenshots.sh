#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes the screenshots of docs/screenshots: runs the built program on a private X
# server (Xvfb), drives it with xdotool and grabs each window with ImageMagick's import.
# Usage: tools/screenshots.sh [build folder, by default build]
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "${1:-$source_dir/build}" && pwd)
program="$build_dir/src/app/mundora"
out="$source_dir/docs/screenshots"
for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (tools/install-deps.sh installs it)" >&2; exit 1; }
done
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# A display of our own, so that the pictures do not depend on the user's desktop.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# A user without settings; the pictures lie in assets.
mkdir -m 700 "$work/runtime"
(cd "$source_dir/assets" && exec env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" "$program") &
program_pid=$!

# The first visible window of the program whose title matches the pattern.
window() {
    timeout 60 xdotool search --all --sync --onlyvisible --pid "$program_pid" --name "$1" | head -n 1
}
grab() {
    sleep 1 # lets the window finish painting
    import -window "$1" "png:$out/$2"
    echo "wrote docs/screenshots/$2"
}
# Clicks the control at (x, y) pixels of window.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

mkdir -p "$out"
main=$(window '^Mundora')
[ -n "$main" ] || { echo "the main window did not show (does Mundora run already?)" >&2; exit 1; }
xdotool windowfocus --sync "$main" type --delay 50 'france'
grab "$main" main-window.png

xdotool windowfocus --sync "$main" key Return
result=$(window '^France$')
grab "$result" result-window.png
# "Years..." (Alt+Y) opens France's years, where the country window offers it.
xdotool windowfocus --sync "$result" key alt+y
years=$(timeout 10 xdotool search --all --sync --onlyvisible --pid "$program_pid" \
    --name '^France through the years$' | head -n 1 || true)
if [ -n "$years" ]; then
    grab "$years" years-window.png
    # Rank (Alt+R): every country by population in the program's edition.
    xdotool windowfocus --sync "$years" key alt+r
    grab "$years" years-rank.png
    # Back to the years (Alt+Y), then Compare with... (Alt+M) Germany, by its own name,
    # and Poland and Ukraine.
    xdotool windowfocus --sync "$years" key alt+y
    for name in Deutschland Poland Ukraine; do
        xdotool windowfocus --sync "$years" key alt+m
        compare=$(window '^Compare with$')
        xdotool windowfocus --sync "$compare" type --delay 50 "$name"
        xdotool windowfocus --sync "$compare" key Return
        sleep 1
    done
    grab "$years" years-compare.png
    xdotool windowfocus --sync "$years" key Escape
else
    echo "no years window: the country window offers no \"Years...\" yet" >&2
fi
xdotool windowfocus --sync "$result" key Escape

# The Sort... button opens the region panel; its Sort... box and Africa narrow the list.
click "$main" 271 75
click "$main" 344 50
click "$main" 340 222
grab "$main" region-panel.png

click "$main" 220 75 # About
about=$(window '^About Mundora$')
grab "$about" about-box.png
xdotool windowfocus --sync "$about" key Escape
