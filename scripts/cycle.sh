#!/usr/bin/env bash
# Scene round trips: loads the menu and a duel in turn N times (1000 by default) in one process and
# prints the resident memory after 10 round trips, the peak and the final figure. Memory after all
# of them should stay within a few percent of memory after 10. Not run by CI.
#   scripts/cycle.sh [ROUND_TRIPS=1000] [BUILD=build/rel]
set -euo pipefail
cd "$(dirname "$0")/.."
trips=${1:-1000} build=${2:-build/rel}
tool="$build/app/valdorix-cycle"
[ -x "$tool" ] || { echo "cycle: no $tool; build it first (cmake --build $build --target valdorix-cycle)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$tool" "$trips" "$data"
