#!/usr/bin/env bash
# Starts the real program under Xvfb, waits for its 605 x 316 window and takes
# a screenshot of it.
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
in_xvfb "$@"

start_program
geometry=$(size)
[ "$geometry" = "605x316" ] || fail "window is $geometry, expected 605x316"
import -window "$win" "$artifacts/window.png"
kill -0 "$pid" || fail "program died"
echo "window $win $geometry, screenshot $artifacts/window.png"
