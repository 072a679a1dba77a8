#!/usr/bin/env bash
# The level check takes a level, a seed count, a player and a time bonus, refuses anything else
# with status 2, plays the same seeds the same way twice, and prints lines that the make levels
# table reads back; the table refuses (status 2) a program whose lines it cannot read.
#   usage: output.sh LEVEL_CHECK_EXE CHECK_LEVELS_PY
set -uo pipefail
exe=$1
table=$2
fail() { echo "FAIL: $*"; exit 1; }

for args in "" "0" "101 3" "3 0" "3 2 --player robot" "3 2 --bonus -5" "3 2 --no-such-flag"; do
    # shellcheck disable=SC2086
    "$exe" $args >/dev/null 2>&1
    [ $? -eq 2 ] || fail "level_check $args did not exit with status 2"
done

out=$("$exe" 3 2 --player person --bonus 60 --each) || fail "level_check 3 2 exited $?"
again=$("$exe" 3 2 --player person --bonus 60 --each)
[ "$out" = "$again" ] || fail "two runs of the same seeds differ"
grep -v '^outside ' <<<"$out" | awk '
    NR <= 2 && !($1 == "seed" && $2 == NR && $3 == "won" && NF == 16) { bad = 1 }
    NR == 3 && !($1 == "level" && $2 == 3 && $4 == "person" && $6 == 60 && $8 == 2 && NF == 24) {
        bad = 1 }
    END { exit bad || NR != 3 }' || fail "unexpected lines: $out"

verdict=$(python3 "$table" "$exe" --levels 50-51 --seeds 2 --jobs 2)
status=$?
[ $status -le 1 ] || fail "check_levels.py exited $status"
grep -q '^   51 |.*|.*|.*|.*|' <<<"$verdict" || fail "no line for level 51 with its bonus figures"
grep -q '^ 51-60  |' <<<"$verdict" || fail "no band line for 51-60"
grep -q '^verdict: ' <<<"$verdict" || fail "no verdict"

python3 "$table" /bin/echo --levels 1 --seeds 1 --jobs 1 >/dev/null 2>&1
[ $? -eq 2 ] || fail "check_levels.py read a program that prints no summary"
echo "level check output ok"
