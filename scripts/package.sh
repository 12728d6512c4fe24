#!/usr/bin/env bash
# Builds the release game, packs it as a .deb with CPack and checks the package: the desktop entry,
# the AppStream data (when appstreamcli is there), the file list, the dependencies and what lintian
# says (when it is there). It does not install the package. The .deb is left in build/package.
# Built as a Debian package is: the game in /usr/games, with Debian's hardening flags; with
# warnings as errors when CI=true.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=build/package
werror=OFF
[ "${CI:-}" = true ] && werror=ON
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_TESTS=OFF -DVX_BENCH=OFF -DVX_WERROR=$werror \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DCMAKE_STRIP="$PWD/scripts/debian-strip.sh" >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/valdorix_*.deb | head -n1)
echo "package: $deb"

fail() { echo "package check failed: $*" >&2; exit 1; }

desktop-file-validate packaging/org.valdorix.Valdorix.desktop || fail "desktop entry"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic packaging/org.valdorix.Valdorix.metainfo.xml >/dev/null \
    || appstreamcli validate --no-net packaging/org.valdorix.Valdorix.metainfo.xml || fail "AppStream data"
fi

files=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for want in ./usr/games/valdorix \
            ./usr/share/applications/org.valdorix.Valdorix.desktop \
            ./usr/share/metainfo/org.valdorix.Valdorix.metainfo.xml \
            ./usr/share/man/man6/valdorix.6.gz \
            ./usr/share/doc/valdorix/copyright \
            ./usr/share/doc/valdorix/changelog.gz \
            ./usr/share/valdorix/services.json \
            ./usr/share/icons/hicolor/48x48/apps/org.valdorix.Valdorix.png \
            ./usr/share/icons/hicolor/256x256/apps/org.valdorix.Valdorix.png \
            ./usr/share/icons/hicolor/512x512/apps/org.valdorix.Valdorix.png; do
  grep -qxF "$want" <<<"$files" || fail "$want is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for want in libsdl2 libsdl2-mixer libepoxy0 fonts-dejavu-core fonts-vlgothic; do
  grep -q "$want" <<<"$depends" || fail "Depends lacks $want: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section is not games"
if command -v lintian >/dev/null; then
  # Errors and warnings fail; the notes left are told, and the README says why they stay.
  said=$(lintian --pedantic "$deb" || true)
  [ -n "$said" ] && echo "$said"
  ! grep -qE '^[EW]: ' <<<"$said" || fail "lintian has errors or warnings"
fi
echo "package checks passed: $(wc -l <<<"$files") entries; Depends: $depends"
