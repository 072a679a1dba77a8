#!/usr/bin/env bash
# make bench: every benchmark, each figure a median of several runs and judged against its target,
# with the reference measured side by side in the same run (the machine is shared and noisy).
# Lists every target with its figure at the end; exits 1 when one was missed.
#   usage: bench/run.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
bench=$build/bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export BENCH_VERDICTS=$work/verdicts
: >"$BENCH_VERDICTS"
source "$here/figures.sh"
# The window runs play sound as a player hears it, into a device that is always there. The video
# driver is named: left to choose, SDL now and then ends up drawing with no window on the virtual
# screen at all, and a run like that measures nothing a player sees.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# Side by side, the reference runs as the game does: software GL with the rasterizer threads the
# game picks for itself (platform/backend/sdl/SdlInit.cpp), the same 540x960 window, frames due
# at 60 Hz deadlines, and a sound device open. Every such figure says so in its line.
export LP_NUM_THREADS=${LP_NUM_THREADS:-0}
export BENCH_SETTINGS="both at LP_NUM_THREADS=$LP_NUM_THREADS, 540x960, 60 Hz deadlines, sound open (dummy)"

section() { printf '\n== %s\n' "$*"; }
# -noreset: programs run one after another on one screen, and a server that resets when its last
# client leaves can refuse the next one for a moment.
on_screen() { xvfb-run -a -s "-noreset -screen 0 540x960x24" "$@"; }

# Runs a Google Benchmark program quietly and keeps "NAME MEDIAN UNIT" of each benchmark; its
# own output is shown only when it fails.
gbench() {
    local program=$1
    shift
    if ! "$bench/$program" --benchmark_out="$work/$program.json" --benchmark_out_format=json \
        --benchmark_report_aggregates_only=true "$@" >"$work/$program.log" 2>&1; then
        cat "$work/$program.log" >&2
        return 1
    fi
    "$here/gbench_medians.py" "$work/$program.json" >"$work/$program.medians"
}
# The median of one benchmark kept by gbench, in its own unit: median_of PROGRAM NAME [FORMAT].
median_of() {
    awk -v name="$2" -v format="${3:-%s}" '$1 == name { printf format, $2 }' "$work/$1.medians"
}

section "preference store"
if gbench bench_prefs --benchmark_repetitions=5; then
    judge "read from the store" "$(median_of bench_prefs BM_PrefRead %.1f)" "<" 100 ns median
    # Game code reads through the facade; its benchmark reads a hit and a miss each time round.
    judge "read through PlayerPrefs" \
        "$(calc '%.1f' 'm / 2' m="$(median_of bench_prefs BM_PlayerPrefsRead)")" "<" 100 ns \
        "median, per read"
    for kind in "" String; do
        judge "set${kind:+ (text)} written through" \
            "$(median_of bench_prefs "BM_PrefSet${kind}WrittenThrough" %.1f)" "<" 100 us median
    done
else
    failed "preference store"
fi

section "physics step: the game's adapter against raw Box2D with the same bodies"
# Interleaved, so the two meet the same moments of a busy machine.
if gbench bench_physics --benchmark_enable_random_interleaving=true --benchmark_min_time=0.2; then
    for balls in 1 10 50; do
        bodies="$balls balls"
        ((balls > 1)) || bodies="1 ball"
        game=$(median_of bench_physics "BM_AdapterStep/balls:$balls")
        raw=$(median_of bench_physics "BM_RawBox2DStep/balls:$balls")
        medians="medians: adapter $(calc '%.2f' g g="$game") us, raw $(calc '%.2f' r r="$raw") us"
        judge "$bodies, adapter / raw" "$(calc '%.2f' 'g / r' g="$game" r="$raw")" "<=" 1.3 x \
            "$medians"
    done
else
    failed "physics step"
fi

section "a whole 300 s level under the built-in player, headless"
if gbench bench_level --benchmark_repetitions=5; then
    judge "level 100" "$(median_of bench_level BM_WholeLevelUnderAutoplay/100 %.0f)" "<" 100 ms \
        "median of 5"
    for level in 3 50; do
        report "level $level, median of 5" \
            "$(median_of bench_level "BM_WholeLevelUnderAutoplay/$level" %.0f)" ms
    done
else
    failed "whole level"
fi

section "window build: start-up and memory in a level, against the empty reference program"
on_screen "$here/window/start_memory.sh" "$bench/reference_frame" "$build/bricktown" \
    "$bench/libfirst_present.so" 5 || failed "window start-up and memory"

section "window build in play: CPU per frame and frame intervals against the reference program"
on_screen "$here/window/play.sh" "$bench" 3 4 || failed "window CPU per frame"

section "window build: memory over ten levels in a row under the built-in player"
if on_screen "$bench/bench_ten_levels" --levels 10 --step 0.05 | tee "$work/levels.txt"; then
    line=$(tail -1 "$work/levels.txt")
    first=$(field rss_first_mb <<<"$line") last=$(field rss_last_mb <<<"$line")
    judge "resident memory after the tenth level played - after the first" \
        "$(calc '%+.1f' 'l - f' l="$last" f="$first")" "<=" 5 MB \
        "after the first $first MB, after the tenth $last MB; $(field wins <<<"$line") of 10 won"
else
    failed "ten levels in a row"
fi

# --- skin shop ------------------------------------------------------------------------------
section "window build: the skin shop open and scrolling, against the reference program"
on_screen "$here/window/shop.sh" "$bench" 3 4 || failed "window skin shop"
# --- end of skin shop -----------------------------------------------------------------------

# --- the town's income ------------------------------------------------------------------------
section "the town: an hour with four buildings producing, headless"
if gbench bench_town_hour --benchmark_repetitions=3; then
    judge "an hour of town time" \
        "$(median_of bench_town_hour BM_TownHourFourBuildings/iterations:1 %.0f)" "<" 1000 ms \
        "median of 3"
else
    failed "an hour of the town"
fi

section "window town: four buildings producing against the reference scene, then half an hour"
on_screen "$here/window/town.sh" "$bench" 3 4 || failed "window town"
# --- end of the town's income ------------------------------------------------------------------

# --- the browser build ------------------------------------------------------------------------
section "web build in headless Chromium (SwiftShader, 540 x 960), beside the desktop's figures"
"$here/web/web.sh" "${BT_WEB_SITE:-$build/../build-web}" || failed "web build"
# --- end of the browser build -----------------------------------------------------------------

section "all targets (the bench took $SECONDS s)"
cat "$BENCH_VERDICTS"
! grep -q '^MISSED' "$BENCH_VERDICTS"
