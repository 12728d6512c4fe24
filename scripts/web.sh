#!/usr/bin/env bash
# Builds the browser build into build/web/: our index.html, valdorix.js, valdorix.wasm and
# valdorix.data, which any static file server can serve as they are (no special headers).
#   scripts/web.sh            build (the libraries first, with scripts/web-deps.sh)
#   scripts/web.sh --serve    build, then serve build/web on http://127.0.0.1:8000 (PORT=... for another)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
for a in "$@"; do
  case "$a" in
    --serve) serve=1 ;;
    *) echo "usage: scripts/web.sh [--serve]" >&2; exit 2 ;;
  esac
done
scripts/web-deps.sh
# emcc runs on node; a node from outside Debian does not see Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
echo "web: configuring build/web-build"
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVX_WEB_PAGE_DIR="$PWD/build/web" >build/web-deps/configure.log 2>&1 ||
  { cat build/web-deps/configure.log >&2; exit 1; }
echo "web: building the page"
cmake --build build/web-build --target valdorix
ls -l build/web
if [ $serve -eq 1 ]; then
  port=${PORT:-8000}
  echo "web: serving build/web on http://127.0.0.1:$port/ (Ctrl-C stops)"
  cd build/web
  exec python3 -m http.server "$port" --bind 127.0.0.1
fi
