#!/usr/bin/env bash
# Fullscreen on a bare X server: a virtual 1280x1024 screen with no window manager to grant
# fullscreen. --fullscreen and F11 must put the window over the whole screen with the picture
# fitted to it (the town in its portrait frame, its background carried on to the screen's edges),
# F11 again must bring back the window as it was, in size and place, and a resize of the window
# must be followed by the picture.
#   usage: fullscreen.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail

fail() {
    echo "fullscreen: $*" >&2
    exit 1
}

source "$(dirname "$0")/window_checks.sh"

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4
    "$exe" --fullscreen --scene 1 --data-dir "$data" >"$out/fullscreen.log" 2>&1 &
    pid=$!
    trap 'kill -TERM $pid 2>/dev/null || true' EXIT
    find_window "$pid"

    # Started fullscreen: the whole screen, the frame 768 wide in its middle; the start button
    # sits at 88% of the frame's height, its face left of its caption.
    expect_geometry "0,0 1280x1024" "--fullscreen"
    point_at 640 512
    photo started
    expect_button started 537 901
    expect_background started 40 500
    expect_background started 1240 500

    # F11: the window it would have been, 540x960 in the middle of the screen.
    xdotool key --window "$win" F11
    expect_geometry "370,32 540x960" "F11 out of fullscreen"
    point_at 640 512
    photo windowed
    expect_button windowed 544 877

    # Somewhere else and F11 twice: back in that very place.
    xdotool windowmove "$win" 100 40
    expect_geometry "100,40 540x960" "moving the window"
    point_at 370 520
    xdotool key --window "$win" F11
    expect_geometry "0,0 1280x1024" "F11 into fullscreen"
    point_at 640 512
    photo again
    expect_button again 537 901
    xdotool key --window "$win" F11
    expect_geometry "100,40 540x960" "F11 back out of fullscreen"

    # A landscape window: the frame 450 wide in its middle, the background out to its edges.
    xdotool windowsize "$win" 1200 600
    expect_geometry "100,40 1200x600" "resizing the window"
    point_at 700 340
    photo resized
    expect_button resized 640 568
    expect_background resized 110 340
    exit 0
fi

source "$(dirname "$0")/on_virtual_screen.sh"
on_virtual_screen fullscreen 1280x1024x24 "$0" "$@"
echo "fullscreen: ok ($2)"
