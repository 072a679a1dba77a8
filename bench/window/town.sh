#!/usr/bin/env bash
# The town with all four buildings producing against the reference program, on an X display that
# is already up ($DISPLAY), both run alike ($BENCH_SETTINGS). Each round runs the town and the
# reference scene back to back, swapping who goes first round by round, plus the empty reference
# for memory; the figures are medians over the rounds:
#   first minute - CPU per frame (all threads) at most 1.0x the reference scene with 10 balls;
#   half an hour - left untapped (fast-forwarded, see bench_window_town), CPU per frame at most
#                  2x the reference scene, and resident memory at most 10 MB above the first
#                  minute's;
#   peak         - peak resident size (VmHWM) at most 25 MB over the empty reference's.
# The town is the one a player sees back later in the day, the sign-in claimed and the buildings
# in view; the first minute under the sign-in panel, which opens by itself on a new day, is
# reported beside it.
#   usage: town.sh BENCH_DIR ROUNDS SECONDS
set -euo pipefail
bench=$1 rounds=$2 seconds=$3
source "$(dirname "$0")/../figures.sh"

ref_scene="" ref_peak="" first="" late="" growth="" peak="" forward="" signing=""
reference_scene() {
    ref_scene+=" $("$bench/reference_frame" --cap 60 --audio --seconds "$seconds" --scene --balls 10 |
        tail -1 | field cpu_ms_per_frame)"
}
reference_empty() {
    ref_peak+=" $("$bench/reference_frame" --cap 60 --audio --seconds 3 | tail -1 | field vmhwm_mb)"
}
town() {
    local line
    line=$("$bench/bench_window_town" --seconds "$seconds" | tail -1)
    first+=" $(field cpu_first_ms_per_frame <<<"$line")"
    late+=" $(field cpu_late_ms_per_frame <<<"$line")"
    growth+=" $(calc '%.1f' 'l - f' l="$(field rss_late_mb <<<"$line")" \
        f="$(field rss_first_mb <<<"$line")")"
    peak+=" $(field vmhwm_mb <<<"$line")"
    forward+=" $(field fast_forward_wall_s <<<"$line")"
    line=$("$bench/bench_window_town" --seconds "$seconds" --minutes 1 --sign-in-open | tail -1)
    signing+=" $(field cpu_first_ms_per_frame <<<"$line")"
}

for ((i = 1; i <= rounds; i++)); do
    if ((i % 2)); then
        reference_scene
        town
    else
        town
        reference_scene
    fi
    reference_empty
    echo "round $i: CPU ms a frame: reference scene ${ref_scene##* }, town first minute" \
        "${first##* }, after half an hour ${late##* }, under the sign-in ${signing##* };" \
        "resident growth ${growth##* } MB;" \
        "peak MB: town ${peak##* }, empty reference ${ref_peak##* }"
done

rs=$(median <<<"$ref_scene") tf=$(median <<<"$first") tl=$(median <<<"$late")
rp=$(median <<<"$ref_peak") tp=$(median <<<"$peak") ts=$(median <<<"$signing")
judge "town CPU a frame, four buildings, first minute, town / reference scene" \
    "$(calc '%.2f' 't / r' t="$tf" r="$rs")" "<=" 1.0 x \
    "medians: town $tf ms, reference $rs ms; $BENCH_SETTINGS"
report "town CPU a frame under the sign-in panel, first minute, town / reference scene" \
    "$(calc '%.2f' 't / r' t="$ts" r="$rs")" x \
    "medians: town $ts ms, reference $rs ms; $BENCH_SETTINGS"
judge "town CPU a frame after half an hour untapped, town / reference scene" \
    "$(calc '%.2f' 't / r' t="$tl" r="$rs")" "<=" 2.0 x \
    "medians: town $tl ms, reference $rs ms; $BENCH_SETTINGS"
judge "town resident memory after half an hour untapped - after the first minute" \
    "$(median <<<"$growth")" "<=" 10 MB \
    "median; the half hour fast-forwarded in a median of $(median <<<"$forward") s"
judge "town peak resident memory, town - empty reference" \
    "$(calc '%+.1f' 't - r' t="$tp" r="$rp")" "<=" 25 MB \
    "medians: town $tp MB, reference $rp MB; $BENCH_SETTINGS"
