#!/usr/bin/env bash
# The Debian package unpacks into a scratch root, its game plays the shipped sample scripts from
# there, and lintian finds no error in it (warnings are printed, not fatal).
#   usage: check_deb.sh PACKAGE.deb OUTDIR
set -euo pipefail
deb=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
dpkg-deb -x "$deb" "$out/root"
status=0
game=$out/root/usr/games/bricktown
for script in "$out"/root/usr/share/bricktown/scripts/*.scn; do
    if ! "$game" --headless --script "$script" --data-dir "$out/data" >"$out/play.log" 2>&1; then
        echo "deb: $script fails from the unpacked package:" >&2
        cat "$out/play.log" >&2
        status=1
    fi
    rm -rf "$out/data"
done
# lintian exits non-zero on errors only; running it as root is noted, not a fault.
lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v '^running with root privileges' || true
if ! lintian --fail-on error "$deb" >/dev/null 2>&1; then
    echo "deb: lintian reports errors" >&2
    status=1
fi
exit $status
