#!/bin/bash
# make web: the browser build in SITE_DIR (index.html, index.js, index.wasm, index.data,
# icon.png: the files a static web host serves), its CMake tree in SITE_DIR/cmake. The libraries
# come from DEPS_DIR, built there once (web/deps/build.sh); later runs only relink the game.
#
# usage: web/build.sh SITE_DIR DEPS_DIR [JOBS]
set -euo pipefail
SITE=$(realpath -m "${1:?usage: build.sh SITE_DIR DEPS_DIR [JOBS]}")
DEPS=$(realpath -m "${2:?usage: build.sh SITE_DIR DEPS_DIR [JOBS]}")
JOBS=${3:-$(nproc)}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
# emscripten's JavaScript tools need Debian's node modules, which a node from elsewhere misses.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

"$ROOT/web/deps/build.sh" "$DEPS" "$JOBS"

# The fonts are cut again only when a text or the script changed.
fonts=$SITE/fonts
stamp=$fonts/NotoSansArabic-Bold.ttf
if [ ! -f "$stamp" ] || [ -n "$(find "$ROOT/assets/texts" "$ROOT/web/fonts/subset.py" \
        -newer "$stamp" -print -quit)" ]; then
    python3 "$ROOT/web/fonts/subset.py" "$fonts" "$ROOT"
fi

if [ ! -f "$SITE/cmake/CMakeCache.txt" ]; then
    emcmake cmake -S "$ROOT/web" -B "$SITE/cmake" -DCMAKE_BUILD_TYPE=Release \
        -DBT_WEB_DEPS="$DEPS/prefix" -DBT_WEB_FONTS="$fonts" >"$SITE/configure.log" 2>&1 ||
        { cat "$SITE/configure.log" >&2; exit 1; }
fi
cmake --build "$SITE/cmake" -j "$JOBS"
for f in index.html index.js index.wasm index.data; do
    cp -p "$SITE/cmake/$f" "$SITE/$f"
done
cp -p "$ROOT/assets/icon/io.github.bricktown.BrickTown-128.png" "$SITE/icon.png"
echo "web build: $SITE (index.html index.js index.wasm index.data icon.png)"
