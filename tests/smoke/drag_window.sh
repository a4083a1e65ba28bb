#!/usr/bin/env bash
# Drags the borderless window under Xvfb, where no window manager offers to
# move it, so the program moves it by its own hand. A press on the slip's bare
# background drags it with any button; a press on a control or on the strip
# right of the raised side panel does not. Leaves screenshots of the dragged
# window and of the raised panel.
set -euo pipefail
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"
in_xvfb "$@"

position() { xdotool getwindowgeometry "$win" | awk '/Position/ {print $2}'; }

# Press at (x, y) of the window with a button, travel by (dx, dy) in small
# steps as a hand would, release there.
drag() {
    local x=$1 y=$2 dx=$3 dy=$4 button=$5
    local pos ox oy
    pos=$(position)
    ox=${pos%,*}
    oy=${pos#*,}
    xdotool mousemove $((ox + x)) $((oy + y))
    sleep 0.1
    xdotool mousedown "$button"
    sleep 0.1
    for step in 1 2 3 4 5; do
        xdotool mousemove $((ox + x + dx * step / 5)) $((oy + y + dy * step / 5))
        sleep 0.05
    done
    xdotool mouseup "$button"
}

# Drags and checks the window's new place against the expected travel.
expect_drag() {
    local what=$1 x=$2 y=$3 dx=$4 dy=$5 button=$6 moves=$7
    local before after bx by
    before=$(position)
    drag "$x" "$y" "$dx" "$dy" "$button"
    bx=${before%,*}
    by=${before#*,}
    if [ "$moves" = yes ]; then
        wait_for 5 "$((bx + dx)),$((by + dy))" position
    else
        # Nothing to wait for: give a wrong move the time to show.
        sleep 0.3
        after=$(position)
        [ "$after" = "$before" ] || fail "$what: window moved from $before to $after"
    fi
    after=$(position)
    kill -0 "$pid" || fail "program died during: $what"
    echo "ok: $what ($before -> $after)"
}

# Clicks at (x, y) of the window.
click() {
    local pos
    pos=$(position)
    xdotool mousemove $((${pos%,*} + $1)) $((${pos#*,} + $2)) click 1
}

start_program

# (300, 5) is bare slip picture; the number cell of 1 in game 1 lies at (15, 59).
expect_drag "left drag on the bare slip" 300 5 120 70 1 yes
expect_drag "right drag on the bare slip" 300 5 -60 -40 3 yes
expect_drag "middle drag on the bare slip" 300 5 -30 25 2 yes
expect_drag "right drag on a number cell" 15 59 80 50 3 no
import -window "$win" "$artifacts/dragged.png"

# "T E S T" raises the side panel and the window grows to 469 pixels.
click 516 300
wait_for 10 605x469 size
import -window "$win" "$artifacts/panel.png"
# The two pixels right of the panel are bare window, but only above 400
# pixels (6000 twips) do they serve as title bar.
expect_drag "drag on the strip right of the panel, high" 604 20 30 30 1 yes
expect_drag "drag on the strip right of the panel, low" 604 450 40 -40 1 no
expect_drag "drag on the slip above the panel" 300 5 -50 -20 1 yes
# "닫기" brings the panel down and the window back to its start size.
click 577 455
wait_for 10 605x316 size
echo "window $win dragged by hand; screenshots in $artifacts"
