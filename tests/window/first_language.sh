#!/usr/bin/env bash
# A first run of the window build stores the desktop's language as the player's choice (Chinese
# 0, English 1, Arabic 2), which a later run then keeps whatever the desktop says; read back by
# the scenario driver from the same store.
#   usage: first_language.sh BRICKTOWN_EXE OUTDIR
set -euo pipefail
source "$(dirname "$0")/quit_within.sh"

if [[ ${1:-} == --inside ]]; then
    exe=$2 out=$3 data=$4
    status=0
    # Opens the window with the environment given, waits until it is up and quits it.
    run() {
        env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$exe" --data-dir "$data/store" \
            >"$out/first_language.log" 2>&1 &
        local pid=$!
        timeout 10 xdotool search --sync --onlyvisible --name "Brick Town" >/dev/null
        kill -TERM "$pid"
        quit_within "$pid" || { echo "first_language: the game did not quit" >&2; exit 1; }
        wait "$pid"
    }
    expect() {
        local what=$1 want=$2
        printf 'expect pref CurrentLanguage == %s\n' "$want" >"$data/expect.scn"
        if ! "$exe" --headless --script "$data/expect.scn" --data-dir "$data/store" \
            >"$data/expect.log" 2>&1; then
            echo "first_language: $what: $(grep -m1 'FAIL\|error' "$data/expect.log")" >&2
            status=1
        fi
    }
    while read -r line; do
        environment=${line% *} want=${line##* }
        rm -rf "$data/store"
        # shellcheck disable=SC2086  # the assignments are words on purpose
        run $environment
        expect "$environment" "$want"
    done <<'CASES'
LANG=zh_CN.UTF-8 0
LANG=ar_EG.UTF-8 2
LANG=fr_FR.UTF-8 1
LANG=en_US.UTF-8 LANGUAGE=fr:ar 2
LANG=C LANGUAGE=zh 1
CASES
    # A choice once stored is the player's: another desktop language does not change it.
    rm -rf "$data/store"
    run LANG=ar_EG.UTF-8
    run LANG=zh_CN.UTF-8
    expect "Arabic stored, then a Chinese desktop" 2
    exit $status
fi

source "$(dirname "$0")/on_virtual_screen.sh"
on_virtual_screen first_language 540x960x24 "$0" "$@"
echo "first_language: ok ($2)"
