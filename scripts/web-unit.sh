#!/usr/bin/env bash
# The unit tests built for WebAssembly, as the browser build is (emscripten, libc++, no threads),
# and run under node in build/web-unit/. Cases that cannot exist in a browser are skipped by name,
# each with its reason, in the one list below. Prints ctest's summary, an "N passed, N failed,
# N skipped" line and the skipped cases; exits non-zero when a case fails.
#   scripts/web-unit.sh            build and run every case that can run
#   scripts/web-unit.sh -R Name    only the cases matching Name (passed on to ctest)
set -euo pipefail
cd "$(dirname "$0")/.."

# name=reason. The name is the case's ctest name (Suite.Case).
SKIPS=(
  "SettingsTest.KilledWriterLeavesTheOldOrTheNewFileNeverATornOne=forks a writer and kills it; a browser has no processes"
  "CrashReportTest.AFatalFaultLeavesOneReportWithVersionSeedAndTheLastLines=forks a child that crashes; a browser has no processes"
  "PeerTest.AMissingPeerStopsTheGameWithItsClassName=a death test, run in a child process; not built where there are none"
  "Ping.LoopbackAnswers=sends ICMP or TCP to 127.0.0.1; a browser has no sockets"
  "SettingsTest.AFileThatCannotBeReadIsNeverWrittenOverAndKeepsTheBestScore=becomes another user with seteuid; a browser has no users"
  "OutputPathsTest.AnOutputThatIsAnInputOrAnotherOutputIsRefusedAndNothingIsWritten=makes a hard link; a browser's file system has none"
  "ScriptedShotTest.ARunStopsAndFailsWhenTheTraceCannotBeWritten=writes to /dev/full; a browser's file system has no such device"
  "ArtCacheTest.PrefetchedPicturesAreMadeAheadAndTakenOnce=makes pictures ahead on worker threads; the browser build has none and makes each when it is taken"
)
# Whole programs the browser build does not make, with why.
NOT_BUILT=(
  "test_device (tests/platform/gl, tests/platform/sdl)=needs a window, a GL context and SDL's sound devices, which node has not; scripts/web-test.sh drives them in chromium"
  "valdorix.window_replay, valdorix.screenshot_after_replay=replay in the desktop window"
)

start=$SECONDS
scripts/web-deps.sh
# emcc runs on node; a node from outside Debian does not see Debian's node modules (acorn).
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
build=build/web-unit
mkdir -p "$build"
echo "web-unit: configuring $build"
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=ON \
  -DVX_WEB_PAGE_DIR="$PWD/$build/page" >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }
echo "web-unit: building the tests for WebAssembly"
cmake --build "$build"
built=$SECONDS

skip_regex=""
for entry in "${SKIPS[@]}"; do
  name=${entry%%=*}
  skip_regex+="${skip_regex:+|}${name//./\\.}"
done
echo "web-unit: running under $(node --version 2>/dev/null || echo node)"
log=$build/ctest.log
set +e
(cd "$build" && ctest -j 4 --timeout 600 --output-on-failure -E "^($skip_regex)\$" "$@") | tee "$log"
status=${PIPESTATUS[0]}
set -e
ran=$SECONDS

listed=$(cd "$build" && ctest -N "$@" | sed -nE 's/^ *Test +#[0-9]+: (.*)$/\1/p')
echo "web-unit: skipped, as they cannot exist in a browser:"
skipped=0
for entry in "${SKIPS[@]}"; do
  name=${entry%%=*}
  if grep -qxF "$name" <<<"$listed"; then
    echo "  $name: ${entry#*=}"
    skipped=$((skipped + 1))
  elif [ $# -eq 0 ]; then
    echo "  $name (not built here): ${entry#*=}"
    skipped=$((skipped + 1))
  fi
done
for entry in "${NOT_BUILT[@]}"; do echo "  ${entry%%=*} (not built here): ${entry#*=}"; done
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
if [ -z "$summary" ]; then
  echo "web-unit: ctest gave no summary" >&2
  exit 1
fi
failed=$(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/p' <<<"$summary")
total=$(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/p' <<<"$summary")
echo "web-unit: $((total - failed)) passed, $failed failed, $skipped skipped (build $((built - start)) s, run $((ran - built)) s)"
[ "$status" -eq 0 ] && [ "$failed" -eq 0 ]
