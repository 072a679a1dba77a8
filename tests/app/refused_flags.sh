#!/usr/bin/env bash
# A flag the launcher refuses gets one line saying what is wrong and a pointer to --help, on
# stderr, and exit status 2; the whole usage is for --help alone.
#   usage: refused_flags.sh BRICKTOWN_EXE
set -uo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for flags in "--no-such-flag" "--scene 7" "--headless --locale xx-YY --script x.scn" \
    "--fullscreen --windowed" "--script x.scn"; do
    # shellcheck disable=SC2086  # the flags are words on purpose
    "$exe" $flags >"$work/out" 2>"$work/err"
    status=$?
    if ((status != 2)) || [[ -s $work/out ]] || (($(wc -l <"$work/err") != 2)) ||
        [[ $(tail -n 1 "$work/err") != "Try 'bricktown --help' for more information." ]] ||
        ! grep -q '^bricktown: ' "$work/err"; then
        echo "refused_flags: '$flags' gave status $status and printed:" >&2
        cat "$work/out" "$work/err" >&2
        failed=1
    fi
done
exit $failed
