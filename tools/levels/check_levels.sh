#!/usr/bin/env bash
# make levels: the built-in player plays every level with 5 seeds, levels side by side.
# Passes when every level is won in at least 3 of 5 seeds and levels 1-10 average 2 stars.
#   usage: check_levels.sh LEVEL_CHECK_EXE [JOBS]
set -euo pipefail
exe=$1
jobs=${2:-$(nproc)}
table=$(seq 1 100 | xargs -P "$jobs" -I{} "$exe" {} 5 | sort -n)
echo "level  wins  stars  seconds"
awk '{ printf "%5d  %d/%d  %5.2f  %7.1f\n", $1, $2, $3, $4, $5 }' <<<"$table"
awk '
    { if ($2 < 3) { bad++; print "level " $1 ": won only " $2 " of " $3 } }
    $1 <= 10 { early += $4; n++ }
    END {
        printf "levels 1-10 average %.2f stars\n", early / n
        if (early / n < 2) { print "levels 1-10 average under 2 stars"; bad++ }
        exit bad > 0
    }' <<<"$table"
