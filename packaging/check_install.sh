#!/usr/bin/env bash
# cmake --install lays the game out as a desktop application; the installed binary plays the
# shipped sample scripts from its own data, still does after the prefix is moved, and says in
# one line that its data is missing (status 1) once the data folder is gone.
#   usage: check_install.sh BUILD_DIR OUTDIR
set -euo pipefail
build=$1 out=$2
id=io.github.bricktown.BrickTown
rm -rf "$out"
mkdir -p "$out"
cmake --install "$build" --prefix "$out/prefix" >"$out/install.log"
status=0

for file in bin/bricktown share/bricktown/texts/en.txt share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/man/man6/bricktown.6 \
    share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/$id.png \
    share/bricktown/scripts/first-level.scn share/bricktown/scripts/town-shop.scn; do
    if [[ ! -f $out/prefix/$file ]]; then
        echo "install: $file is missing" >&2
        status=1
    fi
done

# Every sample script passes with the binary of the given prefix.
play() {
    local prefix=$1
    for script in "$prefix"/share/bricktown/scripts/*.scn; do
        if ! "$prefix/bin/bricktown" --headless --script "$script" --data-dir "$out/data" \
            >"$out/play.log" 2>&1; then
            echo "install: $script fails from $prefix:" >&2
            cat "$out/play.log" >&2
            status=1
        fi
        rm -rf "$out/data"
    done
}
play "$out/prefix"
mv "$out/prefix" "$out/moved"
play "$out/moved"

rm -rf "$out/moved/share/bricktown"
set +e
"$out/moved/bin/bricktown" --headless --script /dev/null >"$out/missing.log" 2>&1
code=$?
set -e
if ((code != 1)) || (($(wc -l <"$out/missing.log") != 1)) ||
    ! grep -q "data folder .*moved/share/bricktown.* is missing" "$out/missing.log"; then
    echo "install: without its data the game should say so in one line and exit 1, got $code:" >&2
    cat "$out/missing.log" >&2
    status=1
fi
exit $status
