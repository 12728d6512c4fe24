#!/usr/bin/env bash
# Plays the browser build (build/web, made by scripts/web.sh when missing) in Debian's chromium, as
# a player would, through puppeteer-core: see scripts/web-test/web-test.js. Serves the page from a
# plain static server on 127.0.0.1 and sends nothing anywhere else. Screenshots go to
# build/web-test/; prints "N passed, N failed" and fails when any test did. With --measure it
# prints the page's start time and a duel's frame rate instead.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
OUT=$ROOT/build/web-test

packages=(chromium python3)
# A node from elsewhere (with its own npm) serves as well as Debian's.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)
scripts/deps.sh "${packages[@]}"

[ -f build/web/valdorix.wasm ] || scripts/web.sh

# puppeteer-core only (it downloads no browser), at the versions of the lock file.
mkdir -p "$OUT"
if ! cmp -s scripts/web-test/package-lock.json "$OUT/package-lock.json" || [ ! -d "$OUT/node_modules" ]; then
  echo "web-test: installing puppeteer-core into build/web-test"
  cp scripts/web-test/package.json scripts/web-test/package-lock.json "$OUT/"
  (cd "$OUT" && npm ci --no-audit --no-fund --loglevel=error)
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >"$OUT/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" 2>/dev/null && break
  sleep 0.1
done
echo "web-test: page served on http://127.0.0.1:$port/"
NODE_PATH=$OUT/node_modules node scripts/web-test/web-test.js "http://127.0.0.1:$port" "$OUT" "$@"
