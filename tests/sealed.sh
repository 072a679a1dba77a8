#!/usr/bin/env bash
# Runs a command with the source tree read-only but for the given build folders, so that a test
# that writes beside its inputs fails where it writes instead of leaving a file to be committed.
# It needs a mount namespace of its own (root, as in CI); without one it runs the command as it
# is and fails afterwards if the tree gained or changed a file that git would see.
#   usage: sealed.sh SOURCE_DIR BUILD_DIR... -- COMMAND [ARG...]
set -euo pipefail

if [[ ${1:-} == --inside ]]; then
    shift
    source_dir=$1
    shift
    mount --bind "$source_dir" "$source_dir"
    mount -o remount,bind,ro "$source_dir"
    while [[ $1 != -- ]]; do
        mount --bind "$1" "$1"
        mount -o remount,bind,rw "$1"
        shift
    done
    shift
    # The working directory was entered before the mounts: enter it again through them.
    cd "$PWD"
    exec "$@"
fi

source_dir=$(realpath "$1")
shift
writable=()
while (($# > 0)) && [[ $1 != -- ]]; do
    mkdir -p "$1"
    writable+=("$(realpath "$1")")
    shift
done
if (($# < 2)); then
    echo "usage: sealed.sh SOURCE_DIR BUILD_DIR... -- COMMAND [ARG...]" >&2
    exit 2
fi
shift
if [[ $(id -u) == 0 ]] && unshare --mount --propagation private true 2>/dev/null; then
    exec unshare --mount --propagation private "$0" --inside "$source_dir" "${writable[@]}" -- "$@"
fi

echo "sealed: no mount namespace here; checking the source tree afterwards instead" >&2
before=$(git -C "$source_dir" status --porcelain --untracked-files=all)
status=0
"$@" || status=$?
after=$(git -C "$source_dir" status --porcelain --untracked-files=all)
if [[ $after != "$before" ]]; then
    echo "sealed: the run wrote into the source tree:" >&2
    diff <(echo "$before") <(echo "$after") >&2 || true
    exit 1
fi
exit $status
