#!/usr/bin/env bash
# The moment of leaving is saved however the window build ends: once closed by its window's close
# button, once by SIGTERM (as at logout). Each run must end with status 0 within 5 s and leave in
# its store a "LastTime" that is a local date number no earlier than the moment it was told to go.
#   usage: BT_CLOSE_WINDOW=CLOSE_WINDOW_EXE last_time.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail
source "$(dirname "$0")/quit_within.sh"

fail() {
    echo "last_time: $*" >&2
    exit 1
}

# Seconds since 1970 of the store's LastTime, read from the date number: 100 ns ticks since
# 0001-01-01 UTC in the low 62 bits, bit 63 set for a local moment.
saved_moment() {
    python3 - "$1/prefs.db" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute(
    "SELECT value FROM prefs WHERE key = 'LastTime'").fetchone()
if row is None:
    sys.exit("no LastTime in the store")
number = int(row[0])
if number >= 0:
    sys.exit(f"LastTime {number} does not mark a local moment")
ticks = (number + (1 << 64)) & ((1 << 62) - 1)
print(f"{(ticks - 621355968000000000) / 1e7:.3f}")
PY
}

# run NAME HOW: starts the town, lets it settle, ends it by HOW (close or term) and checks the
# exit and the saved moment.
run() {
    local name=$1 how=$2 dir="$data/$1" pid win told moment status=0
    mkdir -p "$dir"
    "$exe" --windowed --scene 1 --data-dir "$dir" >"$out/last_time.log" 2>&1 &
    pid=$!
    win=
    for _ in $(seq 50); do
        win=$(xdotool search --pid "$pid" --name "Brick Town" 2>/dev/null | head -n 1) &&
            [[ -n $win ]] && break
        sleep 0.1
    done
    [[ -n $win ]] || fail "$name: no window came up"
    sleep 2
    told=$(date +%s.%N)
    if [[ $how == close ]]; then
        "$BT_CLOSE_WINDOW" "$win"
    else
        kill -TERM "$pid"
    fi
    if ! quit_within "$pid"; then
        fail "$name: the game did not quit within 5 s"
    fi
    wait "$pid" || status=$?
    ((status == 0)) || fail "$name: the game ended with status $status"
    moment=$(saved_moment "$dir") || fail "$name: $moment"
    awk -v m="$moment" -v t="$told" 'BEGIN { exit !(m >= t - 0.05) }' ||
        fail "$name: LastTime $moment is older than the moment the game was told to go ($told)"
    echo "last_time: $name: ok, LastTime $moment"
}

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4
    [[ -x ${BT_CLOSE_WINDOW:-} ]] || fail "BT_CLOSE_WINDOW must name the close_window helper"
    run closed close
    run terminated term
    exit 0
fi

source "$(dirname "$0")/on_virtual_screen.sh"
on_virtual_screen last_time 540x960x24 "$0" "$@"
