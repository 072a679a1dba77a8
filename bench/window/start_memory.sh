#!/usr/bin/env bash
# Window start-up and memory against the empty reference program, on an X display that is
# already up ($DISPLAY). Both are measured alike, from outside, alternating who goes first, and
# run alike ($BENCH_SETTINGS):
#   start  - exec until the first SDL_RenderPresent returns (reported by the preloaded
#            FIRST_PRESENT_SO), the game from a plain launch, whose first frame is the loading
#            screen; at most 1.1x the reference;
#   memory - peak resident size (VmHWM): the reference after 3 s of empty frames, the game after
#            ~10 s of a level played by the built-in player; at most 25 MB over.
#   usage: start_memory.sh REFERENCE_FRAME_EXE BRICKTOWN_EXE FIRST_PRESENT_SO RUNS
set -euo pipefail
reference=$1 game=$2 shim=$3 runs=$4
source "$(dirname "$0")/../figures.sh"
data=$(mktemp -d)
pid=""
# A run that fails half way leaves nothing running behind it.
trap '[[ -z $pid ]] || kill -TERM "$pid" 2>/dev/null; rm -rf "$data"' EXIT

# Starts a program and waits until a window with that title is viewable; it keeps running.
# Sets `pid` and `ms` (from exec). EPOCHREALTIME avoids forking a clock for every sample.
start_and_wait() {
    local title=$1
    shift
    local t0=$EPOCHREALTIME
    LD_PRELOAD=$shim "$@" >"$data/out.txt" 2>&1 &
    pid=$!
    local deadline=$((${t0%.*} + 20))
    # Polled gently: a tight loop of xwininfo would keep the X server busy with its questions
    # while the program under measurement is setting up its window, and slow what it measures.
    until sleep 0.01 && xwininfo -name "$title" 2>/dev/null | grep -q IsViewable; do
        if ! kill -0 "$pid" 2>/dev/null; then
            local status=0
            wait "$pid" || status=$?
            pid=""
            echo "start_memory: $1 exited with status $status before its window showed" >&2
            cat "$data/out.txt" >&2
            return 1
        fi
        if ((${EPOCHREALTIME%.*} > deadline)); then
            echo "start_memory: no window \"$title\" from $1 in 20 s" >&2
            cat "$data/out.txt" >&2
            return 1
        fi
    done
    local t1
    until t1=$(sed -n 's/^first_present_realtime=//p' "$data/out.txt") && [[ -n $t1 ]]; do
        sleep 0.01
        if ((${EPOCHREALTIME%.*} > deadline)); then
            echo "start_memory: $1 presented no frame" >&2
            return 1
        fi
    done
    ms=$(calc '%.1f' '(b - a) * 1000' a="$t0" b="$t1")
}

peak_mb() {
    awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# Ends the program started last.
stop() {
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}

ms="" ref_start="" game_start="" ref_peak="" game_peak="" ref_present=""
run_reference() {
    start_and_wait reference_frame "$reference" --cap 60 --audio --seconds 0
    sleep 3
    ref_peak+=" $(peak_mb "$pid")"
    stop
    ref_start+=" $ms"
    ref_present+=" $(field first_present_ms_from_init <"$data/out.txt")"
}
run_game() {
    start_and_wait "Brick Town" "$game" --windowed --data-dir "$data/save"
    stop
    game_start+=" $ms"
    # Memory as a player meets it: a level being played, not an idle screen.
    start_and_wait "Brick Town" "$game" --windowed --data-dir "$data/save" --scene 2 --autoplay
    sleep 10
    game_peak+=" $(peak_mb "$pid")"
    stop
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
    echo "run $i: start ms reference ${ref_start##* } game ${game_start##* }," \
        "peak MB reference ${ref_peak##* } game ${game_peak##* }"
done

rs=$(median <<<"$ref_start") gs=$(median <<<"$game_start")
rp=$(median <<<"$ref_peak") gp=$(median <<<"$game_peak")
report "reference's first frame from SDL_Init (its own report), median" \
    "$(median <<<"$ref_present")" ms
judge "start, exec to first presented frame, game / reference" \
    "$(calc '%.2f' 'g / r' g="$gs" r="$rs")" "<=" 1.1 x \
    "medians: game $gs ms, reference $rs ms; $BENCH_SETTINGS"
judge "peak resident memory in a level, game - reference" \
    "$(calc '%+.1f' 'g - r' g="$gp" r="$rp")" "<=" 25 MB \
    "medians: game $gp MB, reference $rp MB; $BENCH_SETTINGS"
