#!/usr/bin/env bash
# Takes the store screenshots (packaging/screenshots: the town, the shop, a level) from the
# window build on a virtual 540x960 screen, with a save that has three buildings up and the
# first-run help seen. The taps are screen points of that size.
#   usage: packaging/take_screenshots.sh build/bricktown
set -euo pipefail
id=io.github.bricktown.BrickTown

if [[ ${1:-} == --inside ]]; then
    exe=$2 data=$3 out=$4 scene=$5 taps=$6 key=$7
    "$exe" --windowed --data-dir "$data" --seed 7 --scene "$scene" >/dev/null 2>&1 &
    pid=$!
    window=$(timeout 10 xdotool search --sync --class "^$id\$" | head -n 1)
    sleep 3
    IFS=';' read -ra points <<<"$taps"
    for point in "${points[@]}"; do
        # shellcheck disable=SC2086  # a point is two numbers
        xdotool mousemove --window "$window" $point click 1
        sleep 1.2
    done
    if [[ -n $key ]]; then
        xdotool key --window "$window" "$key"
        sleep 1.5
    fi
    import -window root "$out"
    kill -TERM "$pid"
    wait "$pid"
    exit 0
fi

exe=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/save.scn" <<'SCRIPT'
prefs set Novice 1
prefs set Coin 2500
prefs set Star 12
prefs set BreadBuild "true"
prefs set BreadBuilds "true"
prefs set HamburgerBuild "true"
prefs set HamburgerBuilds "true"
prefs set CheeseBuild "true"
prefs set CheeseBuilds "true"
SCRIPT
for kind in 1 2 3 4 5 6 7 8 9; do echo "prefs set Prop$kind 1" >>"$work/save.scn"; done
echo "expect pref Novice == 1" >>"$work/save.scn"
"$exe" --headless --script "$work/save.scn" --data-dir "$work/save" >/dev/null

# name, scene, taps (the sign-in that greets the town is closed first), key
shoot() {
    rm -rf "$work/data"
    cp -r "$work/save" "$work/data"
    xvfb-run -a -s "-noreset -screen 0 540x960x24" "$0" --inside "$exe" "$work/data" "$work/$1.png" "$2" "$3" "$4"
    convert "$work/$1.png" -strip "$here/screenshots/$1.png"
}
shoot town 1 "494 238" ""
shoot shop 1 "494 238;484 165" ""
shoot level 2 "456 274" space
echo "wrote the screenshots under $here/screenshots"
