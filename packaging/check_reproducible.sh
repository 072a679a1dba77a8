#!/usr/bin/env bash
# The packages of a package build come out byte for byte the same when they are made again from
# other staging folders, and no file in them names the folders they were built in.
#   usage: check_reproducible.sh DEB_BUILD_DIR OUTDIR
set -euo pipefail
build=$(realpath "$1") out=$2
source_dir=$(realpath "$(dirname "$0")/..")
rm -rf "$out"
mkdir -p "$out/again" "$out/unpacked"
out=$(realpath "$out")
(cd "$build" && cpack -G DEB -B "$out/again" >"$out/cpack.log" 2>&1)
status=0
shopt -s nullglob
packages=("$build"/*.deb "$build"/*.ddeb)
((${#packages[@]} == 3)) || { echo "reproducible: want 3 packages in $build" >&2; exit 1; }
for package in "${packages[@]}"; do
    name=$(basename "$package")
    if ! cmp -s "$package" "$out/again/$name"; then
        echo "reproducible: $name differs when made again" >&2
        status=1
    fi
    dpkg-deb -x "$package" "$out/unpacked/$name"
done
# The debug symbols are compressed: their strings are read out of them first.
while IFS= read -r -d '' elf; do
    readelf -z -p .debug_str -p .debug_line_str "$elf" >"$elf.strings" 2>/dev/null || true
done < <(find "$out/unpacked" -type f \( -name '*.debug' -o -perm -u+x \) -print0)
for folder in "$source_dir" "$build"; do
    if found=$(grep -rlF -- "$folder" "$out/unpacked"); then
        echo "reproducible: these files name the folder $folder they were built in:" >&2
        echo "$found" >&2
        status=1
    fi
done
exit $status
