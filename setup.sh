#!/usr/bin/env bash
# ./setup.sh run | test | package
# Installs what is missing on Debian 12 (as root, or with sudo), builds, and
# then starts the program, runs every test, or makes the Debian package
# lotto_<version>_<arch>.deb in this folder.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-nanum
          xvfb xauth xdotool imagemagick
          python3 python3-pyatspi at-spi2-core dbus dbus-bin desktop-file-utils
          dpkg-dev file lintian appstream weston qt6-wayland)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
run)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOTTO_BUILD_TESTS=OFF -DLOTTO_BUILD_BENCH=OFF
    cmake --build build -j"$jobs" --target lotto
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        # No desktop here: give the program a virtual screen of its own.
        display=99
        while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
            display=$((display + 1))
        done
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        trap 'kill $xvfb 2>/dev/null || true' EXIT
        for _ in $(seq 1 50); do
            [ -e "/tmp/.X11-unix/X$display" ] && break
            sleep 0.1
        done
        echo "No display: the program runs on Xvfb :$display" \
             "(look with: import -display :$display -window root shot.png)"
        DISPLAY=":$display" ./build/lotto
        exit $?
    fi
    exec ./build/lotto
    ;;
test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$jobs"
    (cd build && ctest --output-on-failure -j"$jobs")
    # The unit tests once more with AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLOTTO_SANITIZE=ON -DLOTTO_BUILD_BENCH=OFF
    cmake --build build-asan -j"$jobs" --target lotto-tests lotto-sim-tests
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
        ./build-asan/tests/lotto-tests
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
        ./build-asan/tests/sim/lotto-sim-tests
    ;;
package)
    packaging/build_deb.sh . build-package .
    echo "install it with: sudo apt install $(ls ./lotto_*.deb)"
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 2
    ;;
esac
