#!/usr/bin/env bash
# Builds the Debian package from the sources: a release build with Debian's
# compiler and linker flags (hardening included), then CPack. The program
# goes to /usr/games, where Debian keeps its games.
#
#   build_deb.sh SOURCE_DIR BUILD_DIR OUT_DIR
# Prints "package: PATH" on its last line.
set -euo pipefail
src=$(cd "$1" && pwd)
build=$2
out=$3

for tool in cmake cpack dpkg-buildflags dpkg-shlibdeps file; do
    command -v "$tool" >/dev/null || { echo "build_deb: $tool is missing (./setup.sh installs it)" >&2; exit 1; }
done

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
    -DLOTTO_BUILD_TESTS=OFF -DLOTTO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/lotto_*.deb "$out"/lotto_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/lotto_*.deb)
[ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] || { echo "build_deb: cpack made ${debs[*]}" >&2; exit 1; }
mkdir -p "$out"
cp "${debs[0]}" "$out/"
echo "package: $(cd "$out" && pwd)/$(basename "${debs[0]}")"
