#!/usr/bin/env bash
# Window start-up and memory against an (almost) empty SDL program, under one virtual screen.
#   usage: window_bench.sh REFERENCE_FRAME_EXE BRICKTOWN_EXE FIRST_PRESENT_SO [RUNS]
# Both programs are measured the same way, from outside and alternating run by run:
#   start  - exec until the program's first SDL_RenderPresent returns (reported by a preloaded
#            shim, so both are timed alike);
#   memory - peak resident size (VmHWM) after ~3 s on screen: the reference presenting empty
#            frames at 60 fps, the game sitting in the level scene (its start-up is timed from
#            a plain launch, whose first frame is the loading screen).
# Targets: start at most 1.3x the reference's, peak memory at most 40 MB over it.
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    shift
    exec "$(dirname "$0")/window/measure.sh" "$@"
fi

if (($# < 3)); then
    echo "usage: $0 REFERENCE_FRAME_EXE BRICKTOWN_EXE FIRST_PRESENT_SO [RUNS]" >&2
    exit 2
fi
reference=$(realpath "$1")
game=$(realpath "$2")
shim=$(realpath "$3")
runs=${4:-5}
xvfb-run -a -s "-screen 0 540x960x24" "$(realpath "$0")" --inside "$reference" "$game" "$shim" \
    "$runs"
