#!/usr/bin/env bash
# Runs the screen tests on a private Xvfb of 1024 x 768 at the scale factor
# given, whatever display or platform the caller has.
#
#   run.sh TESTS ARTIFACTS SCALE [GTEST ARGS...]
set -euo pipefail

tests=$1
artifacts=$2
scale=$3
shift 3

work=$(mktemp -d "${TMPDIR:-/tmp}/lotto-screen.XXXXXX")
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$artifacts" "$work/runtime"
chmod 700 "$work/runtime"

# Xvfb writes the display number it took to the descriptor given by -displayfd.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display number within 10 s"; exit 1; }

export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb
export QT_SCALE_FACTOR="$scale"
export LOTTO_SCREEN_ARTIFACTS="$artifacts"
unset WAYLAND_DISPLAY QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
      QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
echo "screen tests on $DISPLAY at scale $scale"
"$tests" "$@"
