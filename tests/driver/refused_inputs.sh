#!/usr/bin/env bash
# What the scenario driver must refuse with exit status 2 and one line on stderr, within seconds:
# a script that is not a regular readable file, holds no command or is far too long, a pointer
# off the screen, and a data directory it can never use. Before, a directory ran as an empty
# script that passed, a FIFO waited for a writer for ever, a 3 GB script ran out of memory and a
# pointer at 1e38 hit an assertion of the physics.
#   usage: refused_inputs.sh BRICKTOWN_EXE SCRIPT
set -uo pipefail

if (($# != 2)); then
    echo "usage: $0 BRICKTOWN_EXE SCRIPT" >&2
    exit 2
fi
exe=$1
script=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/fifo"
touch "$work/plain-file" "$work/empty.scn"
printf '# nothing but a comment\n\n' >"$work/comments.scn"
truncate -s 3G "$work/huge.scn"
printf 'scene 2\nframes 2\ndown 1e38 1\n' >"$work/far.scn"
printf 'scene 2\nframes 2\nmove 0 -1e30\n' >"$work/far-move.scn"
mkdir -p "$work/store-is-a-dir/prefs.db"

failed=0
# what | environment | arguments
check() {
    local what=$1 env=$2
    shift 2
    local status=0
    env $env timeout 20 "$exe" --headless "$@" >"$work/out" 2>"$work/err" || status=$?
    if ((status != 2)) || ! grep -q . "$work/err"; then
        echo "refused_inputs: $what: exit status $status, not 2 with a reason; it printed:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
}

check "script is a directory" "" --script "$work"
check "script is a FIFO" "" --script "$work/fifo"
check "script is a device" "" --script /dev/null
check "script is missing" "" --script "$work/missing.scn"
check "script is empty" "" --script "$work/empty.scn"
check "script has only comments" "" --script "$work/comments.scn"
check "script of 3 GB" "" --script "$work/huge.scn"
check "pointer down far off the screen" "" --script "$work/far.scn"
check "pointer moved far off the screen" "" --script "$work/far-move.scn"
check "data dir is a file" "" --script "$script" --data-dir "$work/plain-file"
check "data dir under a file" "" --script "$script" --data-dir "$work/plain-file/data"
check "store is a directory" "" --script "$script" --data-dir "$work/store-is-a-dir"
check "data dir is empty" "" --script "$script" --data-dir ""
check "no temporary directory" "TMPDIR=$work/missing" --script "$script"
exit $failed
