#!/usr/bin/env bash
# CPU per frame of the window build against the reference program, both capped at 60 fps, on an
# X display that is already up ($DISPLAY). Each round runs every pair back to back, swapping who
# goes first round by round; the figures are medians over the rounds:
#   play  - the level with 10 balls against the reference scene with 10 balls: all threads at
#           most 1.3x, the frame thread alone at most 1.0 ms a frame (the reference's own frame
#           thread is shown beside it: what SDL and the GL driver cost that thread at the least;
#           the game's render thread, which draws what the frame thread hands it, is reported);
#   still - the town, where nothing moves, against empty frames: at most what they cost;
#   50 balls - reported.
#   usage: play.sh BENCH_DIR ROUNDS SECONDS
set -euo pipefail
bench=$1 rounds=$2 seconds=$3
source "$(dirname "$0")/../figures.sh"

ref_scene="" ref_main="" game_play="" game_main="" game_render="" ref_empty="" game_still="" game_50=""
reference() { "$bench/reference_frame" --cap 60 --seconds "$seconds" "$@" | tail -1; }
game() { "$bench/bench_window_play" --seconds "$seconds" "$@" | tail -1; }

# One run each; every figure is CPU ms a frame.
reference_scene() {
    local line
    line=$(reference --scene --balls 10)
    ref_scene+=" $(field cpu_ms_per_frame <<<"$line")"
    ref_main+=" $(field main_cpu_ms_per_frame <<<"$line")"
}
reference_empty() { ref_empty+=" $(reference | field cpu_ms_per_frame)"; }
town_still() { game_still+=" $(game --still | field cpu_ms_per_frame)"; }
level_play() {
    local line
    line=$(game --balls 10)
    game_play+=" $(field cpu_ms_per_frame <<<"$line")"
    game_main+=" $(field main_cpu_ms_per_frame <<<"$line")"
    game_render+=" $(field render_cpu_ms_per_frame <<<"$line")"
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
        "render thread ${game_render##* });" \
        "still: reference ${ref_empty##* }" \
        "town ${game_still##* }; 50 balls: game ${game_50##* }"
done

rs=$(median <<<"$ref_scene") rm=$(median <<<"$ref_main") gp=$(median <<<"$game_play") gm=$(median <<<"$game_main")
gr=$(median <<<"$game_render")
re=$(median <<<"$ref_empty") gs=$(median <<<"$game_still")
judge "CPU a frame in play, 10 balls, game / reference scene" \
    "$(calc '%.2f' 'g / r' g="$gp" r="$rs")" "<=" 1.3 x "medians: game $gp ms, reference $rs ms"
judge "frame thread CPU a frame in play, 10 balls" "$gm" "<=" 1.0 ms \
    "median; the reference scene's own frame thread $rm ms"
report "render thread CPU a frame in play, 10 balls, median" "$gr" ms \
    "drawing and showing the frames the frame thread hands it"
judge "CPU a frame of the still town, town / empty frames" \
    "$(calc '%.2f' 'g / r' g="$gs" r="$re")" "<=" 1.0 x "medians: town $gs ms, empty $re ms"
report "CPU a frame in play, 50 balls, median" "$(median <<<"$game_50")" ms
