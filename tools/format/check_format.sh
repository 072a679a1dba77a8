#!/bin/sh
# Fails, naming the files, when clang-format (with the repository's .clang-format) would change
# any of the repository's C++ files: a formatting difference is caught on the commit that makes
# it, not fixed after the fact. `make format` rewrites them.
set -eu
root=${1:-$(dirname "$0")/../..}
cd "$root"
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed" >&2; exit 2; }
git ls-files --error-unmatch .clang-format >/dev/null 2>&1 ||
    { echo "check_format: $(pwd) is not the repository's checkout" >&2; exit 2; }
# Four at a time: the others building on this machine keep their cores.
bad=$(git ls-files -z -- '*.h' '*.cpp' |
    xargs -0 -P 4 -n 64 clang-format --dry-run -Werror 2>&1 >/dev/null |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    printf '%s: not clang-formatted (make format rewrites it)\n' $bad
    exit 1
fi
