# shellcheck shell=bash
# The figures of make bench, sourced by bench/run.sh and the window scripts. Every target is
# printed with its figure as soon as it is measured and kept in $BENCH_VERDICTS, so run.sh can
# list them all again at the end and fail when one was missed.
#   judge WHAT FIGURE OP LIMIT UNIT [DETAIL]  a figure against its target (OP is < or <=);
#                                             no figure at all (a run that failed) misses
#   report WHAT FIGURE UNIT [DETAIL]          a figure kept for reading, with no target
#   failed WHAT                               a run that failed before it judged its figures
#   median                                    the median of the numbers on stdin
#   field KEY                                 the value of KEY=value in the line on stdin
#   calc FORMAT EXPRESSION NAME=VALUE...      arithmetic for ratios and margins; prints nothing
#                                             when a value is missing

# "1.20x" for a ratio, "12.5 ms" for the rest, "none" when there is no figure.
with_unit() {
    if [[ -z $1 ]]; then
        echo none
    elif [[ $2 == x ]]; then
        echo "$1x"
    else
        echo "$1 $2"
    fi
}

verdict_line() {
    printf '%-7s %s\n' "$1" "$2" | tee -a "$BENCH_VERDICTS"
}

judge() {
    local what=$1 figure=$2 op=$3 limit=$4 unit=$5 detail=${6:-} verdict target
    verdict=$(awk -v f="$figure" -v op="$op" -v l="$limit" 'BEGIN {
        ok = f ~ /^[-+]?[0-9.]+(e[-+]?[0-9]+)?$/ && (op == "<" ? f + 0 < l + 0 : f + 0 <= l + 0)
        print ok ? "ok" : "MISSED" }')
    target="target $op $(with_unit "$limit" "$unit")"
    verdict_line "$verdict" "$what: $(with_unit "$figure" "$unit") ($target)${detail:+; $detail}"
}

report() {
    local what=$1 figure=$2 unit=$3 detail=${4:-}
    verdict_line figure "$what: $(with_unit "$figure" "$unit")${detail:+; $detail}"
}

failed() {
    verdict_line MISSED "$1: the run failed, no figures"
}

median() {
    tr ' ' '\n' | awk NF | sort -g | awk '{ v[NR] = $1 } END {
        if (NR) printf "%.6g", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

field() {
    tr ' ' '\n' | sed -n "s/^$1=//p" | tail -1
}

calc() {
    local format=$1 expression=$2 vars=()
    shift 2
    for v in "$@"; do
        [[ -n ${v#*=} ]] || return 0
        vars+=(-v "$v")
    done
    awk "${vars[@]}" "BEGIN { printf \"$format\", $expression }"
}
