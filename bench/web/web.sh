#!/usr/bin/env bash
# The browser build's part of make bench, called by bench/run.sh in the same run as the desktop
# build's figures: headless Chromium at 540 x 960 on SwiftShader against web-run's server.
#   usage: bench/web/web.sh SITE_DIR
set -euo pipefail
site=$(realpath "${1:?usage: web.sh SITE_DIR}")
here=$(dirname "$(realpath "$0")")
source "$here/../figures.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

# A run that fails is reported by bench/run.sh, from the status.
/usr/bin/python3 "$here/web_figures.py" "$site" 3 | tee "$out"
figures=$(tr '\n' ' ' <"$out")
judge "web: bytes transferred, gzip" "$(field transfer_mb <<<"$figures")" "<=" 10 MB \
    "index.html, .js, .wasm, .data and icon as web-run serves them"
judge "web: navigation to the first drawn frame" "$(field first_frame_ms <<<"$figures")" \
    "<=" 3000 ms "median of 3 cold loads: $(field first_frame_all_ms <<<"$figures") ms"
judge "web: median frame time in level 1 under the built-in player" \
    "$(field frame_ms <<<"$figures")" "<=" 17 ms \
    "95th percentile $(field frame_p95_ms <<<"$figures") ms over $(field frames <<<"$figures") frames"
first=$(field memory_first_mb <<<"$figures") tenth=$(field memory_tenth_mb <<<"$figures")
judge "web: page memory after ten levels / after the first" \
    "$(calc '%.2f' 't / f' t="$tenth" f="$first")" "<=" 1.5 x \
    "WebAssembly memory + JS heap: first $first MB, tenth $tenth MB; $(field wins <<<"$figures") of 10 won"
