#!/bin/sh
# apt-get source needs a deb-src entry. Adds one for every Debian archive the machine already
# installs from, in the format that machine uses, unless one is there already. Run as root.
set -eu
if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    exit 0
fi
if [ "$(id -u)" != 0 ]; then
    echo "apt-get source needs a deb-src entry; run as root: $0" >&2
    exit 1
fi
added=0
# deb822 files (Debian 12's default /etc/apt/sources.list.d/debian.sources).
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -q 'debian' "$f" || continue
    out=/etc/apt/sources.list.d/bricktown-deb-src.sources
    sed -e 's/^Types:.*/Types: deb-src/' "$f" >"$out.tmp"
    cat "$out.tmp" >>"$out" && rm -f "$out.tmp"
    added=1
done
# One-line entries (an older /etc/apt/sources.list).
if [ -f /etc/apt/sources.list ] && grep -qE '^deb .*debian' /etc/apt/sources.list; then
    grep -E '^deb .*debian' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
        >/etc/apt/sources.list.d/bricktown-deb-src.list
    added=1
fi
if [ "$added" = 0 ]; then
    echo "no Debian archive found in /etc/apt to take the source packages from" >&2
    exit 1
fi
apt-get update -qq
