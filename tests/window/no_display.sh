#!/usr/bin/env bash
# Without a display the window build must say so in one line and exit 1, not run on unseen:
# once with no display named at all, once with a DISPLAY that cannot be opened. It must not
# write its saves either. The game gets a minute before it counts as running on unseen.
#   usage: no_display.sh BRICKTOWN_EXE
set -uo pipefail

if (($# != 1)); then
    echo "usage: $0 BRICKTOWN_EXE" >&2
    exit 2
fi
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for display in "" ":424242"; do
    what="DISPLAY='$display'"
    rm -rf "$work/data"
    status=0
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" \
        timeout 60 "$exe" --data-dir "$work/data" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 1)); then
        echo "no_display: $what: exit status $status, not 1" >&2
        failed=1
    fi
    if [[ -s $work/out ]] || (($(wc -l <"$work/err") != 1)) ||
        ! grep -q 'no display.*xvfb-run.*--headless --script FILE' "$work/err"; then
        echo "no_display: $what: not the one line about the display; the game printed:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
    if [[ -e $work/data ]]; then
        echo "no_display: $what: the saves were written" >&2
        failed=1
    fi
done
exit $failed
