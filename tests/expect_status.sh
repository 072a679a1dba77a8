#!/usr/bin/env bash
# Runs a command and passes only when it exits with the expected status.
want=$1
shift
"$@"
got=$?
if [ "$got" -ne "$want" ]; then
  echo "expected exit status $want, got $got" >&2
  exit 1
fi
