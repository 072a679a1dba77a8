#!/usr/bin/env bash
# A 1366x768 screen, once bare and once under a window manager (openbox). With no size asked for
# the window must fit the screen whole, frame and all, as a 9:16 portrait window; F11 must give
# real fullscreen (the window manager's _NET_WM_STATE_FULLSCREEN when there is one) over the
# whole screen with the picture fitted to it, and F11 again the window as it was.
#   usage: laptop_screen.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail

fail() {
    echo "laptop_screen ($wm): $*" >&2
    exit 1
}

source "$(dirname "$0")/window_checks.sh"

# The frame a window manager put around the window: "LEFT RIGHT TOP BOTTOM", empty for none.
frame() {
    xprop -id "$win" _NET_FRAME_EXTENTS | grep -o '[0-9]\+' | tr '\n' ' ' || true
}

fullscreen_state() {
    xprop -id "$win" _NET_WM_STATE | grep -c _NET_WM_STATE_FULLSCREEN || true
}

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4 wm=${BT_TEST_WM:-none}
    if [[ $wm == openbox ]]; then
        openbox >"$out/openbox.log" 2>&1 &
        for _ in $(seq 50); do
            xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && break
            sleep 0.1
        done
    fi
    "$exe" --scene 1 --data-dir "$data" >"$out/laptop_screen.log" 2>&1 &
    pid=$!
    trap 'kill -TERM $pid 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true' EXIT
    find_window "$pid"

    # On a bare screen the whole height in its middle, 432x768; under a window manager 768 less
    # room for a frame, 396x704, where it places the frame, so long as the frame is on the screen.
    want=396x704
    if [[ $wm == none ]]; then
        want=432x768
        expect_geometry "467,0 $want" "the first window"
    else
        sleep 1
    fi
    before=$(geometry)
    read -r x y w h <<<"$(tr ',x' '  ' <<<"$before")"
    read -r left right top bottom <<<"$(frame)"
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    [[ ${w}x$h == "$want" ]] || fail "the first window is $before, not $want"
    ((x - left >= 0 && y - top >= 0 && x + w + right <= 1366 && y + h + bottom <= 768)) ||
        fail "the window at $before with its frame ($top above, $bottom below) leaves the screen"
    point_at 683 384
    photo windowed
    expect_button windowed $((x + w * 34 / 100)) $((y + h * 88 / 100))

    xdotool key --window "$win" F11
    expect_geometry "0,0 1366x768" "F11 into fullscreen"
    if [[ $wm == openbox ]] && (($(fullscreen_state) != 1)); then
        fail "fullscreen is not the window manager's: _NET_WM_STATE is $(xprop -id "$win" _NET_WM_STATE)"
    fi
    point_at 683 384
    photo fullscreen
    expect_button fullscreen 614 676
    expect_background fullscreen 40 384
    expect_background fullscreen 1326 384

    xdotool key --window "$win" F11
    expect_geometry "$before" "F11 back out of fullscreen"
    (($(fullscreen_state) == 0)) || fail "the window still says it is fullscreen"
    exit 0
fi

source "$(dirname "$0")/on_virtual_screen.sh"
for wm in none openbox; do
    BT_TEST_WM=$wm on_virtual_screen laptop_screen 1366x768x24 "$0" "$@"
done
echo "laptop_screen: ok ($2)"
