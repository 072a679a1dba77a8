#!/usr/bin/env bash
# The Debian packages of a package build: the game and its data unpack into a scratch root, the
# game plays the shipped sample scripts from there, and lintian finds nothing in the game, the
# data or the debug symbols (its output is printed; errors and warnings fail the check).
#   usage: check_deb.sh DEB_BUILD_DIR OUTDIR
set -euo pipefail
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
shopt -s nullglob
game=("$build"/bricktown_*.deb)
data=("$build"/bricktown-data_*_all.deb)
symbols=("$build"/bricktown-dbgsym_*.ddeb)
if ((${#game[@]} != 1 || ${#data[@]} != 1 || ${#symbols[@]} != 1)); then
    echo "deb: want one each of bricktown, bricktown-data and bricktown-dbgsym in $build" >&2
    exit 1
fi
status=0
dpkg-deb -x "${game[0]}" "$out/root"
dpkg-deb -x "${data[0]}" "$out/root"
if ! dpkg-deb -f "${game[0]}" Depends | grep -q "bricktown-data (= $(dpkg-deb -f "${data[0]}" Version))"; then
    echo "deb: the game does not depend on its own version of bricktown-data" >&2
    status=1
fi
for script in "$out"/root/usr/share/bricktown/scripts/*.scn; do
    if ! "$out/root/usr/games/bricktown" --headless --script "$script" --data-dir "$out/data" \
        >"$out/play.log" 2>&1; then
        echo "deb: $script fails from the unpacked packages:" >&2
        cat "$out/play.log" >&2
        status=1
    fi
    rm -rf "$out/data"
done
# Running as root is noted by lintian, not a fault of the packages.
lintian --tag-display-limit 0 -I "${game[0]}" "${data[0]}" "${symbols[0]}" 2>&1 |
    grep -v '^running with root privileges' | tee "$out/lintian.log" || true
if ! lintian --fail-on error,warning "${game[0]}" "${data[0]}" "${symbols[0]}" >/dev/null 2>&1; then
    echo "deb: lintian reports errors or warnings" >&2
    status=1
fi
exit $status
