#!/usr/bin/env bash
# Window smoke test: opens the window build on a virtual 540x960 screen, photographs the screen
# after ~3 s and closes the game with SIGTERM, as a desktop session would at logout.
# Fails when the game dies before the photo, does not quit cleanly, prints anything but its one
# line about a missing sound card, or shows one flat colour.
#   usage: smoke.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail
source "$(dirname "$0")/quit_within.sh"

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4
    "$exe" --windowed --data-dir "$data" >"$out/smoke.log" 2>&1 &
    pid=$!
    sleep 3
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "smoke: the game exited early with status $status" >&2
        exit 1
    fi
    import -window root "$out/smoke.png"
    kill -TERM "$pid"
    # A quit that hangs counts as a failure too; give it a few seconds to save and close.
    if ! quit_within "$pid"; then
        echo "smoke: the game did not quit within 5 s of SIGTERM" >&2
        exit 1
    fi
    status=0
    wait "$pid" || status=$?
    if ((status != 0)); then
        echo "smoke: the game ended with status $status after SIGTERM" >&2
        exit 1
    fi
    exit 0
fi

source "$(dirname "$0")/on_virtual_screen.sh"
on_virtual_screen smoke 540x960x24 "$0" "$@"
out=$(realpath "$2")

# A plain run prints nothing, or on a machine without a sound card the one line that says so.
if grep -v -m 1 '^bricktown: no audio device, playing silently (' "$out/smoke.log" >/dev/null ||
    (($(wc -l <"$out/smoke.log") > 1)); then
    echo "smoke: the game printed more than its one line about sound:" >&2
    cat "$out/smoke.log" >&2
    exit 1
fi

deviation=$(convert "$out/smoke.png" -format '%[fx:standard_deviation]' info:)
echo "smoke: screenshot standard deviation $deviation"
if ! awk -v d="$deviation" 'BEGIN { exit !(d > 0.005) }'; then
    echo "smoke: the screenshot is one flat colour" >&2
    exit 1
fi
echo "smoke: ok ($out/smoke.png)"
