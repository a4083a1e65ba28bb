#!/usr/bin/env bash
# Runs a driver script of this folder against the real program on a private X
# display (Xvfb, on a display number it finds free by itself) inside a private
# D-Bus session with the accessibility bus, so that several runs and other
# window tests can go on side by side.
#
#   run.sh SCRIPT PROGRAM ARTIFACTS [ARGS...]
#
# The program is copied into a fresh temporary folder and started from there:
# it saves its ticket files next to itself, and nothing may land in the build
# tree. With LOTTO_E2E_IN_PLACE=1 it runs where it lies instead (an installed
# copy that the script does not save with). Screenshots and the program's
# output go to ARTIFACTS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
script=$1
program=$2
artifacts=$3
shift 3

fail() { echo "e2e: $*" >&2; exit 1; }

python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session xdotool import convert "$python" "$launcher"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./setup.sh test installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing for $python"
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d "${TMPDIR:-/tmp}/lotto-e2e.XXXXXX")
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$artifacts" "$work/app" "$work/runtime"
rm -f "$artifacts"/*.png "$artifacts"/*.txt "$artifacts"/*.log  # what the last run left
chmod 700 "$work/runtime"
if [ "${LOTTO_E2E_IN_PLACE:-}" = 1 ]; then
    app=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
else
    app="$work/app/lotto"
    cp "$program" "$app"
fi

# Xvfb writes the display number it took to the descriptor given by -displayfd.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 \
    3>"$work/display" >"$artifacts/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$artifacts/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number within 10 s"

export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1  # no caches in the source tree
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM WAYLAND_DISPLAY
echo "e2e: display $DISPLAY, running $app"

# Inside the private session: the accessibility bus first, then the driver,
# which starts the program once the bus is there to be found.
inner() {
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    local launcher_pid=$! i
    for i in $(seq 1 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    local status=0
    "$python" "$here/$script" "$@" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    return "$status"
}
export -f inner
export here script python launcher

status=0
dbus-run-session -- bash -c 'inner "$@"' inner "$app" "$artifacts" "$(dirname "$app")" "$@" || status=$?
exit "$status"
