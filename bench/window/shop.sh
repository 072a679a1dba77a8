#!/usr/bin/env bash
# The skin shop in the window build against the reference program, on an X display that is
# already up ($DISPLAY), both run alike ($BENCH_SETTINGS). Each round runs both of a pair back to
# back, swapping who goes first:
#   scrolling - CPU per frame with the shop open and both lists scrolled end to end, against the
#               reference scene with 10 balls: at most 1.0x;
#   opening   - the shop's first opening, to the end of the frame that shows its entries in
#               their saved states: under 100 ms;
#   memory    - peak resident size (VmHWM) with the shop open, against the empty reference
#               program after 3 s of empty frames: at most 25 MB over.
#   usage: shop.sh BENCH_DIR ROUNDS SECONDS
set -euo pipefail
bench=$1 rounds=$2 seconds=$3
source "$(dirname "$0")/../figures.sh"
pid=""
trap '[[ -z $pid ]] || kill -TERM "$pid" 2>/dev/null' EXIT

ref_scene="" ref_peak="" shop_cpu="" shop_open="" shop_peak=""
reference_scene() {
    ref_scene+=" $("$bench/reference_frame" --cap 60 --audio --seconds "$seconds" --scene --balls 10 |
        tail -1 | field cpu_ms_per_frame)"
}
# The empty program's peak, read while it runs, as the start-up and memory figures read it.
reference_empty() {
    "$bench/reference_frame" --cap 60 --audio --seconds 0 >/dev/null &
    pid=$!
    sleep 3
    ref_peak+=" $(awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status")"
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    pid=""
}
shop() {
    local line
    line=$("$bench/bench_shop" --seconds "$seconds" | tail -1)
    shop_cpu+=" $(field cpu_ms_per_frame <<<"$line")"
    shop_open+=" $(field open_ms <<<"$line")"
    shop_peak+=" $(field peak_mb <<<"$line")"
}
for ((i = 1; i <= rounds; i++)); do
    # Who goes first swaps each round, so neither always meets a warm cache.
    if ((i % 2)); then reference_scene && shop; else shop && reference_scene; fi
    reference_empty
    echo "round $i: CPU ms a frame: reference ${ref_scene##* } shop ${shop_cpu##* };" \
        "opening ${shop_open##* } ms; peak MB: reference ${ref_peak##* } shop ${shop_peak##* }"
done

rs=$(median <<<"$ref_scene") sc=$(median <<<"$shop_cpu") so=$(median <<<"$shop_open")
rp=$(median <<<"$ref_peak") sp=$(median <<<"$shop_peak")
judge "CPU a frame with the shop open and scrolling, shop / reference scene" \
    "$(calc '%.2f' 's / r' s="$sc" r="$rs")" "<=" 1.0 x \
    "medians: shop $sc ms, reference $rs ms; $BENCH_SETTINGS"
judge "opening the shop the first time" "$so" "<" 100 ms "median"
judge "peak resident memory with the shop open, shop - empty reference" \
    "$(calc '%+.1f' 's - r' s="$sp" r="$rp")" "<=" 25 MB \
    "medians: shop $sp MB, reference $rp MB; $BENCH_SETTINGS"
