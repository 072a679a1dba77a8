#!/usr/bin/env bash
# The desktop entry, the AppStream metainfo and the manual page pass their validators, and the
# manual page documents every flag the launcher's --help lists, and where the saves live.
#   usage: check_metadata.sh BRICKTOWN_EXE DESKTOP_FILE METAINFO_FILE MANUAL_PAGE
set -euo pipefail
exe=$1 desktop=$2 metainfo=$3 manual=$4
status=0

desktop-file-validate "$desktop" || status=1
# The screenshots are published with the game's pages; the check must not need the network.
appstreamcli validate --no-net --explain "$metainfo" || status=1

warnings=$(groff -t -man -ww -z -K utf8 "$manual" 2>&1) || status=1
if [[ -n $warnings ]]; then
    echo "manual page: groff warns:" >&2
    echo "$warnings" >&2
    status=1
fi
# groff writes a dash as \- in the source; compare against the flags in plain text.
plain=$(sed 's/\\-/-/g' "$manual")
for flag in $("$exe" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    if ! grep -q -- "$flag\b" <<<"$plain"; then
        echo "manual page: the flag $flag is not documented" >&2
        status=1
    fi
done
for place in 'XDG_DATA_HOME/bricktown' '~/.local/share/bricktown' 'prefs.db'; do
    if ! grep -qF -- "$place" <<<"$plain"; then
        echo "manual page: the save location ($place) is not documented" >&2
        status=1
    fi
done
exit $status
