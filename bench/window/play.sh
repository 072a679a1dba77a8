#!/usr/bin/env bash
# CPU per frame and presented frame intervals of the window build against the reference program,
# on an X display that is already up ($DISPLAY), both run alike ($BENCH_SETTINGS: the same
# rasterizer threads, window size, 60 Hz deadline pacing and an open sound device). Each round
# runs every pair back to back, swapping who goes first round by round; the figures are medians
# over the rounds:
#   play     - the level with 10 balls against the reference scene with 10 balls: all threads at
#              most 0.8x; the frame thread alone at most 0.25 ms a frame, beside the reference's
#              own frame thread; the game's frame and render threads together beside the
#              reference's one thread;
#   smooth   - the presents of the same runs: p99 interval at most 18 ms, 60.0 +- 0.5 presented
#              frames a second, and no repeated frame while a ball moves (no period without a new
#              frame, no frame that draws the ball where the one before did);
#   still    - the town, where nothing moves, against empty frames: at most what they cost;
#   50 balls - reported.
#   usage: play.sh BENCH_DIR ROUNDS SECONDS
set -euo pipefail
bench=$1 rounds=$2 seconds=$3
here=$(dirname "$0")
source "$here/../figures.sh"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ref_scene="" ref_main="" game_play="" game_main="" game_render="" ref_empty="" game_still=""
game_50="" game_p99="" game_fps="" game_repeats="" ref_p99=""
# Every program runs with the presents logged; the key=value line it printed, then its interval
# figures over the frames it measured, go to stdout.
logged() {
    local line
    line=$(PRESENT_LOG=$log LD_PRELOAD=$bench/libfirst_present.so "$@" 2>/dev/null | tail -1)
    echo "$line $("$here/../frame_intervals.py" "$log" "$(field measure_from_s <<<"$line")" \
        "$(field measure_to_s <<<"$line")")"
}
reference() { logged "$bench/reference_frame" --cap 60 --audio --seconds "$seconds" "$@"; }
game() { logged "$bench/bench_window_play" --seconds "$seconds" "$@"; }

# One run each; every CPU figure is ms a frame.
reference_scene() {
    local line
    line=$(reference --scene --balls 10)
    ref_scene+=" $(field cpu_ms_per_frame <<<"$line")"
    ref_main+=" $(field main_cpu_ms_per_frame <<<"$line")"
    ref_p99+=" $(field p99_ms <<<"$line")"
}
reference_empty() { ref_empty+=" $(reference | field cpu_ms_per_frame)"; }
town_still() { game_still+=" $(game --still | field cpu_ms_per_frame)"; }
level_play() {
    local line
    line=$(game --balls 10)
    game_play+=" $(field cpu_ms_per_frame <<<"$line")"
    game_main+=" $(field main_cpu_ms_per_frame <<<"$line")"
    game_render+=" $(field render_cpu_ms_per_frame <<<"$line")"
    game_p99+=" $(field p99_ms <<<"$line")"
    game_fps+=" $(field fps <<<"$line")"
    game_repeats+=" $(($(field repeats <<<"$line") + $(field unmoved_ball_frames <<<"$line")))"
}
# Runs both of a pair, swapping who goes first each round so neither always meets a warm cache.
pair() {
    if ((i % 2)); then
        "$1"
        "$2"
    else
        "$2"
        "$1"
    fi
}

for ((i = 1; i <= rounds; i++)); do
    pair reference_scene level_play
    pair reference_empty town_still
    game_50+=" $(game --balls 50 | field cpu_ms_per_frame)"
    echo "round $i: CPU ms a frame, 10 balls: reference ${ref_scene##* }" \
        "(frame thread ${ref_main##* }) game ${game_play##* } (frame thread ${game_main##* }," \
        "render thread ${game_render##* }); p99 interval ms: reference ${ref_p99##* }" \
        "game ${game_p99##* }, game fps ${game_fps##* }, repeats ${game_repeats##* };" \
        "still: reference ${ref_empty##* } town ${game_still##* }; 50 balls: game ${game_50##* }"
done

rs=$(median <<<"$ref_scene") rm=$(median <<<"$ref_main") gp=$(median <<<"$game_play")
gm=$(median <<<"$game_main") gr=$(median <<<"$game_render")
re=$(median <<<"$ref_empty") gs=$(median <<<"$game_still")
judge "CPU a frame in play, 10 balls, game / reference scene" \
    "$(calc '%.2f' 'g / r' g="$gp" r="$rs")" "<=" 0.8 x \
    "medians: game $gp ms, reference $rs ms; $BENCH_SETTINGS"
judge "frame thread CPU a frame in play, 10 balls" "$gm" "<=" 0.25 ms \
    "median; the reference scene's own frame thread $rm ms, measured alike; $BENCH_SETTINGS"
report "frame and render threads CPU a frame in play, 10 balls, game / reference's one thread" \
    "$(calc '%.2f' '(m + r) / f' m="$gm" r="$gr" f="$rm")" x \
    "medians: game frame thread $gm ms + render thread $gr ms, reference $rm ms; $BENCH_SETTINGS"
judge "presented frame interval in play, 10 balls moving, p99" "$(median <<<"$game_p99")" "<=" \
    18 ms "median of the runs' p99; the reference scene's $(median <<<"$ref_p99") ms"
judge "presented frames a second in play, distance from 60" \
    "$(calc '%.2f' '(f > 60 ? f - 60 : 60 - f)' f="$(median <<<"$game_fps")")" "<=" 0.5 fps \
    "median $(median <<<"$game_fps") fps"
judge "repeated frames while a ball moves, most in a run" \
    "$(tr ' ' '\n' <<<"$game_repeats" | awk 'NF' | sort -n | tail -1)" "<=" 0 frames \
    "periods without a new frame plus frames that drew the ball where the one before did"
judge "CPU a frame of the still town, town / empty frames" \
    "$(calc '%.2f' 'g / r' g="$gs" r="$re")" "<=" 1.0 x \
    "medians: town $gs ms, empty $re ms; $BENCH_SETTINGS"
report "CPU a frame in play, 50 balls, median" "$(median <<<"$game_50")" ms
