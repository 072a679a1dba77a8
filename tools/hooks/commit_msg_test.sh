#!/bin/sh
# The commit-msg hook on a table of messages: what it lets through and what it refuses.
set -u
hook=$(dirname "$0")/commit-msg
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
long=$(printf 'x%.0s' $(seq 73))
failures=0
# expected status, then the message (\n for line breaks)
while IFS='|' read -r expected text; do
    printf "$text" >"$tmp/msg"
    "$hook" "$tmp/msg" 2>/dev/null
    status=$?
    if [ "$status" != "$expected" ]; then
        echo "FAIL: expected $expected, got $status for: $text"
        failures=$((failures + 1))
    fi
done <<CASES
0|Subject\n\nWhy it was done.\n
0|Subject\n\nWhy.\n# Please enter the commit message\n
0|$(printf 'y%.0s' $(seq 72))\n\nWhy.\n
0|$(printf 'ä%.0s' $(seq 72))\n\nWhy.\n
0|Merge branch 'house'\n
0|fixup! Subject\n
1|$long\n\nWhy.\n
1|Subject\n
1|Subject\n\n\n
1|Subject\nrunning on\n\nWhy.\n
1|\n\nWhy.\n
1|# only a comment\n
CASES
exit $((failures > 0))
