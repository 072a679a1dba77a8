#!/usr/bin/env bash
# Runs every fuzz harness in turn, each until it has made RUNS executions or SECONDS have
# passed, starting from its committed seeds (new inputs go to a scratch copy, never into the
# repository). Any crash, leak, sanitizer report, or an input that takes over 10 s fails the
# run; the input is kept under BUILD/findings/.
#   usage: run.sh BUILD SECONDS RUNS
set -uo pipefail

if (($# != 3)); then
    echo "usage: $0 BUILD SECONDS RUNS" >&2
    exit 2
fi
build=$1
seconds=$2
runs=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/findings"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for seeds in "$here"/corpus/*/; do
    name=$(basename "$seeds")
    exe="$build/fuzz_$name"
    mkdir -p "$work/$name"
    status=0
    "$exe" -runs="$runs" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$name-" "$work/$name" "$seeds" \
        >"$work/$name.log" 2>&1 || status=$?
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log")
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$name.log")
    if ((status != 0)); then
        echo "fuzz $name: FAILED (status $status); the report:" >&2
        grep -v '^#[0-9]' "$work/$name.log" | tail -60 >&2
        failed=1
    else
        echo "fuzz $name: ${executions:-?} executions in ${took:-?} s, nothing found"
    fi
done
exit $failed
