#!/bin/bash
# Builds the game's libraries for the browser from Debian 12's source packages, with Debian's
# emscripten, into static wasm libraries under $CACHE/prefix. Each library is built once: a
# stamp file records it, so a later run only checks the stamps. Nothing is fetched from anywhere
# but the Debian archive (apt-get source).
#
# usage: web/deps/build.sh CACHE_DIR [JOBS]
set -euo pipefail

CACHE=$(realpath -m "${1:?usage: build.sh CACHE_DIR [JOBS]}")
JOBS=${2:-$(nproc)}
HERE=$(cd "$(dirname "$0")" && pwd)
SRC=$CACHE/src
PREFIX=$CACHE/prefix
WORK=$CACHE/work
STAMPS=$CACHE/stamps
# The flags every library is built with; -O2 keeps a cold build short at little cost in speed.
FLAGS="-O2"
# Bumped when the options below change, so that the cache is rebuilt.
RECIPE=1
# emscripten's JavaScript tools need Debian's node modules (node-acorn), which a node from
# outside Debian does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$SRC" "$PREFIX/include" "$PREFIX/lib" "$WORK" "$STAMPS"
if [ "$(cat "$STAMPS/recipe" 2>/dev/null)" != "$RECIPE" ]; then
    rm -rf "$PREFIX" "$WORK" "$STAMPS"
    mkdir -p "$PREFIX/include" "$PREFIX/lib" "$WORK" "$STAMPS"
    echo "$RECIPE" >"$STAMPS/recipe"
fi

# The first unpacked tree in $SRC whose name ends in -VERSION, or nothing. A glob, not find: the
# libraries are fetched side by side, and find fails when another fetch's scratch folder goes
# away while it reads the folder.
first_tree() {
    local tree
    for tree in "$SRC"/*-"$1"; do
        if [ -d "$tree" ]; then
            echo "$tree"
            return
        fi
    done
}

# Sets TREE to the unpacked source tree of a Debian source package (Debian's patches applied),
# fetched with apt-get source the first time.
source_tree() {
    local package=$1 version=$2
    local upstream=${version%-*}
    TREE=$(first_tree "$upstream")
    if [ -z "$TREE" ]; then
        "$HERE/add-deb-src.sh" >&2
        (cd "$SRC" && apt-get source -qq "$package=$version" >&2)
        TREE=$(first_tree "$upstream")
    fi
    [ -n "$TREE" ] || { echo "no source tree for $package $version" >&2; exit 1; }
}

built() {
    [ -f "$STAMPS/$1" ] && return 0
    date +%s >"$WORK/$1.started"
    return 1
}
done_with() {
    touch "$STAMPS/$1"
    echo "web deps: $1 built in $(($(date +%s) - $(cat "$WORK/$1.started"))) s"
}

cmake_lib() {
    local name=$1 tree=$2
    shift 2
    rm -rf "$WORK/$name"
    emcmake cmake -S "$tree" -B "$WORK/$name" -G "Unix Makefiles" -Wno-dev \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$FLAGS" \
        -DCMAKE_CXX_FLAGS_RELEASE="$FLAGS" -DCMAKE_INSTALL_PREFIX="$PREFIX" \
        -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$WORK/$name.log" 2>&1 ||
        { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
    cmake --build "$WORK/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 ||
        { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
    cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 ||
        { tail -n 30 "$WORK/$name.log" >&2; exit 1; }
}

sdl2() {
    built sdl2 && return
    source_tree libsdl2 2.26.5+dfsg-1
    cmake_lib sdl2 "$TREE" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
        -DSDL_TEST=OFF
    done_with sdl2
}

freetype() {
    built freetype && return
    source_tree freetype 2.12.1+dfsg-5+deb12u4
    cmake_lib freetype "$TREE" \
        -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
    done_with freetype
}

harfbuzz() {
    built harfbuzz && return
    source_tree harfbuzz 6.0.0+dfsg-3
    cmake_lib harfbuzz "$TREE" -DHB_HAVE_FREETYPE=ON \
        -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_SUBSET=OFF \
        -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
    done_with harfbuzz
}

sdl2_ttf() {
    built sdl2_ttf && return
    source_tree libsdl2-ttf 2.20.1+dfsg-2
    cmake_lib sdl2_ttf "$TREE" -DSDL2TTF_VENDORED=OFF \
        -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
    done_with sdl2_ttf
}

sdl2_image() {
    built sdl2_image && return
    source_tree libsdl2-image 2.6.3+dfsg-1
    cmake_lib sdl2_image "$TREE" -DSDL2IMAGE_VENDORED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
        -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
        -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    done_with sdl2_image
}

sdl2_mixer() {
    built sdl2_mixer && return
    source_tree libsdl2-mixer 2.6.2+dfsg-2
    cmake_lib sdl2_mixer "$TREE" -DSDL2MIXER_VENDORED=OFF \
        -DSDL2MIXER_WAVE=ON -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF
    done_with sdl2_mixer
}

box2d() {
    built box2d && return
    source_tree box2d 2.4.1-3
    cmake_lib box2d "$TREE" -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
    done_with box2d
}

fribidi() {
    built fribidi && return
    source_tree fribidi 1.0.8-2.1
    local tree=$TREE
    rm -rf "$WORK/fribidi" && cp -a "$tree" "$WORK/fribidi"
    (
        cd "$WORK/fribidi" &&
            CFLAGS="$FLAGS" emconfigure ./configure --host=wasm32 --disable-shared \
                --enable-static --prefix="$PREFIX" >"$WORK/fribidi.log" 2>&1 &&
            # The library alone: its tools and tests are native programs.
            emmake make -C lib -j "$JOBS" install >>"$WORK/fribidi.log" 2>&1
    ) || { tail -n 30 "$WORK/fribidi.log" >&2; exit 1; }
    done_with fribidi
}

sqlite() {
    built sqlite && return
    source_tree sqlite3 3.40.1-2+deb12u2
    local tree=$TREE
    rm -rf "$WORK/sqlite" && mkdir -p "$WORK/sqlite"
    (
        cd "$WORK/sqlite" &&
            # The amalgamation is generated by the native build, then compiled for the browser.
            "$tree/configure" --disable-tcl >"$WORK/sqlite.log" 2>&1 &&
            make sqlite3.c >>"$WORK/sqlite.log" 2>&1 &&
            # One thread and one connection: the page is the file's only user, so the store
            # holds it exclusively and its write-ahead log needs no shared-memory index.
            emcc $FLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
                -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DQS=0 -c sqlite3.c -o sqlite3.o \
                >>"$WORK/sqlite.log" 2>&1 &&
            emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o &&
            cp sqlite3.h sqlite3ext.h "$PREFIX/include/"
    ) || { tail -n 30 "$WORK/sqlite.log" >&2; exit 1; }
    done_with sqlite
}

# Independent libraries build side by side; SDL's add-ons wait for SDL and the font stack.
sdl2 &
sdl=$!
freetype && harfbuzz &
fonts=$!
box2d &
b2=$!
fribidi &
fb=$!
sqlite &
sq=$!
status=0
wait $sdl || status=1
wait $fonts || status=1
[ $status = 0 ] || exit 1
sdl2_ttf &
ttf=$!
sdl2_image &
img=$!
sdl2_mixer &
mix=$!
for job in $ttf $img $mix $b2 $fb $sq; do wait "$job" || status=1; done
exit $status
