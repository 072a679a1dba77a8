#!/usr/bin/env bash
# The game's window carries the desktop entry's class and the game's icon, so a desktop groups
# it under its launcher: WM_CLASS names the application id and _NET_WM_ICON holds a picture; and
# it names the launch it answers (_NET_STARTUP_ID, from the launcher's DESKTOP_STARTUP_ID).
#   usage: check_window.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail
id=io.github.bricktown.BrickTown

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4
    launch=bricktown-check_TIME1234
    DESKTOP_STARTUP_ID=$launch "$exe" --windowed --data-dir "$data" >"$out/window-class.log" 2>&1 &
    pid=$!
    # shellcheck disable=SC2064  # the game's pid is fixed now, on purpose
    trap "kill -TERM $pid 2>/dev/null; wait $pid" EXIT
    # Once it is shown: its properties are all set before that.
    window=$(timeout 10 xdotool search --sync --onlyvisible --class "^$id\$" | head -n 1)
    status=0
    class=$(xprop -id "$window" WM_CLASS)
    if [[ $class != "WM_CLASS(STRING) = \"$id\", \"$id\"" ]]; then
        echo "window: the class is not the application id: $class" >&2
        status=1
    fi
    if ! xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (128 x 128)'; then
        echo "window: no 128 px icon in _NET_WM_ICON" >&2
        status=1
    fi
    if [[ $(xprop -id "$window" _NET_STARTUP_ID) != "_NET_STARTUP_ID(UTF8_STRING) = \"$launch\"" ]]; then
        echo "window: the launch id is not on the window: $(xprop -id "$window" _NET_STARTUP_ID)" >&2
        status=1
    fi
    exit $status
fi

source "$(dirname "$0")/../tests/window/on_virtual_screen.sh"
on_virtual_screen window-class 540x960x24 "$0" "$@"
