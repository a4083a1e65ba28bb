#!/usr/bin/env bash
# The program on Wayland, natively: Debian's weston runs headless on a socket
# of its own, the program starts with no X display to fall back on, and the
# driver checks through the accessibility bus that the window shows, its
# controls read, and the close question answers. Skipped (exit 77) only when
# the compositor cannot start here.
#
#   weston_smoke.sh PROGRAM ARTIFACTS
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
artifacts=$2

fail() { echo "wayland: $*" >&2; exit 1; }
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in weston dbus-run-session "$python" "$launcher"; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./setup.sh test installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing for $python"
[ -x "$program" ] || fail "no program at $program"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 \
    || fail "Qt's Wayland platform is missing (package qt6-wayland, ./setup.sh test installs it)"

mkdir -p "$artifacts"
rm -f "$artifacts"/*.log "$artifacts"/*.txt
work=$(mktemp -d "${TMPDIR:-/tmp}/lotto-wayland.XXXXXX")
weston_pid=""
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
socket=lotto-$$
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1024 --height=768 \
    --log="$artifacts/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "SKIPPED: weston's headless compositor could not start here, so the program was not run on Wayland."
    echo "weston's log ($artifacts/weston.log) ends:"
    tail -n 15 "$artifacts/weston.log" 2>/dev/null || true
    exit 77
fi
echo "wayland: weston $(weston --version | awk '{print $2}') headless on $socket"

export WAYLAND_DISPLAY=$socket
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export PYTHONDONTWRITEBYTECODE=1
# Nothing to fall back on: what shows, shows on Wayland. The program chooses
# the platform by itself.
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

inner() {
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    local launcher_pid=$! i
    for i in $(seq 1 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    local status=0
    "$python" "$here/wayland_smoke.py" "$@" || status=$?
    kill "$launcher_pid" 2>/dev/null || true
    wait "$launcher_pid" 2>/dev/null || true
    return "$status"
}
export -f inner
export here python launcher

status=0
dbus-run-session -- bash -c 'inner "$@"' inner "$program" "$artifacts" || status=$?
kill -0 "$weston_pid" 2>/dev/null || fail "weston died during the run; see $artifacts/weston.log"
exit "$status"
