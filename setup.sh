#!/usr/bin/env bash
# ./setup.sh run | test
# Installs what is missing on Debian 12 (as root, or with sudo), builds, and
# then starts the program or runs every test.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake g++ make qt6-base-dev libgtest-dev libbenchmark-dev fonts-nanum
          xvfb xauth xdotool imagemagick
          python3 python3-pyatspi at-spi2-core dbus dbus-bin desktop-file-utils)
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
        echo "No display: starting under Xvfb on :99 (look with: import -display :99 -window root shot.png)"
        exec xvfb-run -n 99 -s "-screen 0 1024x768x24" ./build/lotto
    fi
    exec ./build/lotto
    ;;
test)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$jobs"
    (cd build && ctest --output-on-failure -j"$jobs")
    # The unit tests once more with AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLOTTO_SANITIZE=ON -DLOTTO_BUILD_BENCH=OFF
    cmake --build build-asan -j"$jobs" --target lotto-tests
    ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_QPA_PLATFORM=offscreen \
        ./build-asan/tests/lotto-tests
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
