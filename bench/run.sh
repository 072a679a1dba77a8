#!/usr/bin/env bash
# make bench: every benchmark, with the reference programs measured in the same run.
#   usage: bench/run.sh BUILD_DIR
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(dirname "$(realpath "$0")")
bench=$build/bench

echo "== preference store (read: under 100 ns; set written through: median under 100 us)"
"$bench/bench_prefs" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== physics step: the game's adapter against raw Box2D with the same bodies (at most 1.3x)"
"$bench/bench_physics" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo
echo "== a whole 300 s level under the built-in player, headless (under 300 ms: 1000x real time)"
"$bench/bench_level" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

echo
echo "== window build against the empty SDL program (start at most 1.3x; memory at most +40 MB)"
"$here/window_bench.sh" "$bench/reference_frame" "$build/bricktown" "$bench/libfirst_present.so" 5

echo
echo "== window build during play against the reference scene (CPU per frame at most 1.3x)"
xvfb-run -a -s "-screen 0 540x960x24" bash -c "
    '$bench/reference_frame' --scene --balls 10 --cap 60 --seconds 8 | tail -1
    SDL_AUDIODRIVER=dummy '$bench/bench_window_play' --balls 10 --seconds 8
    SDL_AUDIODRIVER=dummy '$bench/bench_window_play' --balls 50 --seconds 8
    '$bench/reference_frame' --cap 60 --seconds 8 | tail -1
    SDL_AUDIODRIVER=dummy '$bench/bench_window_play' --still --seconds 8"
