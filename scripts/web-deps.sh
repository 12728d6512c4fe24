#!/usr/bin/env bash
# Builds the libraries the browser build links, for WebAssembly, into build/web-deps/: SDL2,
# SDL2_mixer (WAV only), Bullet and the two stb implementations the game uses, and GoogleTest for
# the wasm tests. Emscripten's own library ports download their sources from the internet; these
# come from Debian's source packages instead, so the build needs nothing but the Debian mirror.
# Installs what it needs with apt-get as root (otherwise prints the command and stops), skips every
# step already done, and says what it does.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DEPS=$ROOT/build/web-deps
PREFIX=$DEPS/prefix
SRC=$DEPS/src
WORK=$DEPS/build
mkdir -p "$PREFIX" "$SRC" "$WORK"

say() { echo "web-deps: $*"; }

scripts/deps.sh emscripten cmake ninja-build dpkg-dev python3 googletest \
  libglm-dev nlohmann-json3-dev libtweeny-dev libstb-dev fonts-dejavu-core fonts-vlgothic fonttools

# emcc runs on node; a node from outside Debian does not see Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# The source packages: SDL2 2.26.5, SDL2_mixer 2.6.2, Bullet 3.24, as Debian 12 ships them.
have_sources() {
  compgen -G "$SRC/libsdl2-2.*/CMakeLists.txt" >/dev/null &&
    compgen -G "$SRC/libsdl2-mixer-2.*/CMakeLists.txt" >/dev/null &&
    compgen -G "$SRC/bullet-3.*/CMakeLists.txt" >/dev/null
}

# apt-get source needs deb-src entries. A machine without any gets a twin of its Debian entries
# (same mirror, suites and key), read from its own sources files.
add_deb_src() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt has no deb-src entries; run this script as root once so it can add them." >&2
    exit 1
  fi
  local made=0
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -E 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      >/etc/apt/sources.list.d/web-deps-src-debian.sources
    made=1
  fi
  if [ -s /etc/apt/sources.list ]; then
    sed -nE 's/^deb( |\[)/deb-src\1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/web-deps-src.list
    made=1
  fi
  [ $made -eq 1 ] || { echo "no apt sources found to derive deb-src entries from" >&2; exit 1; }
  say "added deb-src entries beside the machine's apt sources"
  apt-get update -qq
}

if ! have_sources; then
  add_deb_src
  say "fetching the Debian source packages of SDL2, SDL2_mixer and Bullet"
  # apt-get source runs as an unprivileged user when root, and cannot write into a folder it does
  # not own; fetch into a fresh folder owned by that user and move the result.
  fetch=$(mktemp -d "$DEPS/fetch.XXXXXX")
  chmod 777 "$fetch"
  (cd "$fetch" && apt-get source -qq libsdl2 libsdl2-mixer bullet)
  for d in "$fetch"/*/; do
    name=$(basename "$d")
    rm -rf "${SRC:?}/$name"
    mv "$d" "$SRC/$name"
  done
  rm -rf "$fetch"
fi
SDL_SRC=$(compgen -G "$SRC/libsdl2-2.*" | grep -v mixer | head -1)
MIXER_SRC=$(compgen -G "$SRC/libsdl2-mixer-2.*" | head -1)
BULLET_SRC=$(compgen -G "$SRC/bullet-3.*" | head -1)

# Each library is built once; its stamp file holds the options it was built with, so a change of
# options builds it again.
build_lib() {
  local name=$1 src=$2
  shift 2
  local stamp=$PREFIX/.$name.stamp
  local wanted="$src $*"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then
    say "$name: already built"
    return
  fi
  say "$name: configuring and building (from $(basename "$src"))"
  local start=$SECONDS
  rm -rf "${WORK:?}/$name"
  emcmake cmake -S "$src" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" "$@" >"$WORK/$name.log" 2>&1 ||
    { tail -30 "$WORK/$name.log" >&2; exit 1; }
  cmake --build "$WORK/$name" >>"$WORK/$name.log" 2>&1 || { tail -30 "$WORK/$name.log" >&2; exit 1; }
  cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 || { tail -30 "$WORK/$name.log" >&2; exit 1; }
  echo "$wanted" >"$stamp"
  say "$name: done in $((SECONDS - start)) s"
}

build_lib SDL2 "$SDL_SRC" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF

build_lib SDL2_mixer "$MIXER_SRC" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

# Single precision, as Debian builds it.
build_lib Bullet "$BULLET_SRC" -DBUILD_SHARED_LIBS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
  -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON

# GoogleTest with exceptions, which emscripten leaves off unless asked.
build_lib GoogleTest /usr/src/googletest -DBUILD_SHARED_LIBS=OFF -DBUILD_GMOCK=ON \
  -DCMAKE_CXX_FLAGS=-fexceptions -Dgtest_disable_pthreads=ON

# Debian's stb is a compiled library; the wasm build compiles the two parts the game uses.
if [ ! -f "$PREFIX/lib/libstb.a" ]; then
  say "stb: compiling stb_truetype and stb_image_write"
  mkdir -p "$WORK/stb"
  printf '#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_truetype.h>\n' >"$WORK/stb/truetype.c"
  printf '#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb/stb_image_write.h>\n' >"$WORK/stb/image_write.c"
  # The system headers are not on emscripten's path: point at Debian's stb folder alone.
  mkdir -p "$WORK/stb/include"
  ln -sfn /usr/include/stb "$WORK/stb/include/stb"
  for f in truetype image_write; do
    emcc -O2 -I"$WORK/stb/include" -c "$WORK/stb/$f.c" -o "$WORK/stb/$f.o"
  done
  emar rcs "$PREFIX/lib/libstb.a" "$WORK/stb/truetype.o" "$WORK/stb/image_write.o"
else
  say "stb: already built"
fi

# The header-only libraries are read from Debian's own folders; link them into the prefix so the
# browser build adds one include folder and never the whole /usr/include.
mkdir -p "$PREFIX/include"
for h in glm nlohmann tweeny stb; do
  [ -e "/usr/include/$h" ] && ln -sfn "/usr/include/$h" "$PREFIX/include/$h"
done
say "ready in $PREFIX"
