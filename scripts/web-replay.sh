#!/usr/bin/env bash
# The desktop build's recordings replayed by the browser build: a bot's duel and a bot's tournament
# are recorded headless by the desktop build, then replayed headless by the same game built for
# WebAssembly (build/web-unit/tests/valdorix-node.js, from scripts/web-unit.sh) and run under node;
# the bot also plays both again in the WebAssembly build from the same seed. A replay must hold the
# same kicks, dives, goals and scores as the desktop's, in the same order; how far positions and
# speeds differ is printed, and how the bot's own play compares (scripts/web-replay-compare.py).
# Exits non-zero when a replay differs in what was decided.
#   scripts/web-replay.sh    after scripts/web-unit.sh; uses build/test's game when there is one
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
out=$source_dir/build/web-replay
wasm=$source_dir/build/web-unit/tests/valdorix-node.js
[ -f "$wasm" ] || { echo "web-replay: no $wasm; run scripts/web-unit.sh first" >&2; exit 1; }
desktop=$source_dir/build/test/app/valdorix
if [ ! -x "$desktop" ]; then
  echo "web-replay: building the headless desktop game in build/web-replay/desktop"
  cmake -S . -B "$out/desktop" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_DESKTOP=OFF -DVX_TESTS=OFF \
    -DVX_BENCH=OFF >/dev/null
  cmake --build "$out/desktop" --target valdorix
  desktop=$out/desktop/app/valdorix
fi
rm -rf "$out/runs"
mkdir -p "$out/runs"
cd "$out/runs"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0
# Files for the WebAssembly game lie outside /tmp, which is in memory there (support/node-env.js).
node=(node --no-experimental-fetch "$wasm")

# name, then the bot's flags
runs=("duel=--scene Game --autoplay --seed 4" "tournament=--autoplay --seed 3 --tournaments 1")
for run in "${runs[@]}"; do
  name=${run%%=*}
  read -ra flags <<<"${run#*=}"
  "$desktop" --headless "${flags[@]}" --record "$PWD/$name.rec" --trace "$PWD/$name-desktop.jsonl" \
    --data-dir "$PWD/$name-desktop"
  "${node[@]}" --headless --replay "$PWD/$name.rec" --trace "$PWD/$name-wasm-replay.jsonl" \
    --data-dir "$PWD/$name-wasm-replay"
  "${node[@]}" --headless "${flags[@]}" --trace "$PWD/$name-wasm-bot.jsonl" --data-dir "$PWD/$name-wasm-bot"
done

"$source_dir/scripts/web-replay-compare.py" "${runs[@]%%=*}"
