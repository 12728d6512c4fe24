#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs every test. No sound card or X server is needed.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check_layers.sh
# CI fails on any compiler warning; elsewhere a newer compiler's new warnings do not stop the tests.
werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON -DVX_WERROR=$werror >/dev/null
cmake --build build/test
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
cd build/test
ctest --output-on-failure -j "$(nproc)" "$@"
