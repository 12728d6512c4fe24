#!/usr/bin/env bash
# Soak run: N fuzzed runs of D duels each (random input, every rule checked every frame), spread
# over P processes. Prints each broken rule with its seed and frame, then how many duels and kicks
# were checked and how long it took. Not run by CI: a few thousand duels take a while.
#   scripts/soak.sh [RUNS=100] [DUELS=20] [PROCESSES=6] [BUILD=build/rel]
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-100} duels=${2:-20} procs=${3:-6} build=${4:-build/rel}
game="$build/app/valdorix"
[ -x "$game" ] || { echo "soak: no $game; build it first (cmake --build $build --target valdorix)" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
start=$(date +%s)
seq 1 "$runs" | xargs -P "$procs" -I{} sh -c \
  '"$1" --headless --fuzz "$2" --seed "$3" --data-dir "$4/data-$3" > "$4/run-$3.txt" 2>&1; echo "status $?" >> "$4/run-$3.txt"' \
  _ "$game" "$duels" {} "$out"
seconds=$(( $(date +%s) - start ))
held=$(grep -l '^status 0$' "$out"/run-*.txt | wc -l)
grep -h '^valdorix: ' "$out"/run-*.txt
grep -L '^status [01]$' "$out"/run-*.txt | while read -r f; do echo "soak: $(basename "$f" .txt) died: $(tail -n 1 "$f")"; done
grep -h '^fuzz seed .* every rule held$' "$out"/run-*.txt |
  sed -E 's/^fuzz seed [0-9]+: ([0-9]+) duels \(([0-9]+) played to their end\), ([0-9]+) kicks, ([0-9]+) returns.*/\1 \2 \3 \4/' |
  awk -v runs="$runs" -v held="$held" -v s="$seconds" -v p="$procs" '
    { d += $1; e += $2; k += $3; m += $4 }
    END { printf "soak: %d of %d runs held every rule: %d duels (%d played to their end), %d kicks, %d returns to the menu checked in %d s on %d processes\n", held, runs, d, e, k, m, s, p }'
[ "$held" -eq "$runs" ]
