#!/usr/bin/env bash
# The inside of window_bench.sh: runs on an X display that is already up ($DISPLAY).
#   usage: measure.sh REFERENCE_FRAME_EXE BRICKTOWN_EXE FIRST_PRESENT_SO RUNS
# Both programs run with FIRST_PRESENT_SO preloaded, which reports when their first frame was
# presented; exec to that moment is the start-up figure.
set -euo pipefail
reference=$1 game=$2 shim=$3 runs=$4
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Starts a program and waits until a window with that title is viewable; it keeps running.
# Sets `pid` and `ms` (from exec). EPOCHREALTIME avoids forking a clock for every sample.
start_and_wait() {
    local title=$1
    shift
    local t0=$EPOCHREALTIME
    LD_PRELOAD=$shim "$@" >"$data/out.txt" 2>&1 &
    pid=$!
    local deadline=$((${t0%.*} + 20))
    until xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
        if ((${EPOCHREALTIME%.*} > deadline)) || ! kill -0 "$pid" 2>/dev/null; then
            echo "window_bench: no window \"$title\" from $1" >&2
            cat "$data/out.txt" >&2
            return 1
        fi
    done
    local t1
    until t1=$(sed -n 's/^first_present_realtime=//p' "$data/out.txt") && [[ -n $t1 ]]; do
        if ((${EPOCHREALTIME%.*} > deadline)); then
            echo "window_bench: $1 presented no frame" >&2
            return 1
        fi
    done
    ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
}

peak_mb() {
    awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

stop() {
    kill -TERM "$1"
    wait "$1" 2>/dev/null || true
}

median() {
    tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END {
        printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

pid="" ms="" ref_start="" game_start="" ref_peak="" game_peak="" ref_present=""
run_reference() {
    start_and_wait reference_frame "$reference" --cap 60 --seconds 0
    sleep 3
    ref_peak+=" $(peak_mb "$pid")"
    stop "$pid"
    ref_start+=" $ms"
    ref_present+=" $(sed -n 's/.*first_present_ms_from_init=\([0-9.]*\).*/\1/p' "$data/out.txt")"
}
run_game() {
    # Start-up as a player meets it: the loading screen is the first frame.
    start_and_wait "Brick Town" "$game" --windowed --data-dir "$data/save"
    stop "$pid"
    game_start+=" $ms"
    start_and_wait "Brick Town" "$game" --windowed --data-dir "$data/save" --scene 2
    sleep 3
    game_peak+=" $(peak_mb "$pid")"
    stop "$pid"
}

for ((i = 1; i <= runs; i++)); do
    # Swap who goes first each round so neither always meets a warm cache.
    if ((i % 2)); then
        run_reference
        run_game
    else
        run_game
        run_reference
    fi
    echo "run $i: start ms ref ${ref_start##* } game ${game_start##* }," \
        "peak MB ref ${ref_peak##* } game ${game_peak##* }"
done

rs=$(median <<<"$ref_start")
gs=$(median <<<"$game_start")
rp=$(median <<<"$ref_peak")
gp=$(median <<<"$game_peak")
echo "reference first present from SDL_Init (its own report), median ms: $(median <<<"$ref_present")"
awk -v rs="$rs" -v gs="$gs" -v rp="$rp" -v gp="$gp" 'BEGIN {
    printf "exec to first presented frame, median ms: reference %.1f, game %.1f, ratio %.2f (target <= 1.30)\n",
        rs, gs, gs / rs
    printf "peak RSS, median MB: reference %.1f, game %.1f, over by %+.1f (target <= +40)\n",
        rp, gp, gp - rp
}'
