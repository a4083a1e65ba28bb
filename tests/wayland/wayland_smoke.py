"""The program under a Wayland compositor with nothing to fall back on: the
window shows at its size, it runs on Qt's Wayland platform, its controls
read through AT-SPI, and the close question answers No (the window stays)
and Yes (the program ends). There is no pointer on a headless compositor, so
the hot spots and the message box buttons are pressed through AT-SPI, as a
screen reader would.

usage: wayland_smoke.py PROGRAM ARTIFACTS   (inside weston_smoke.sh)
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import pyatspi  # noqa: E402
from gi.repository import Atspi  # noqa: E402

from lottodriver import Session  # noqa: E402
from user_road import CLOSE_QUESTION  # noqa: E402

BUTTONS = ("T E S T", "모두자동", "추  첨", "뭐 지 ?", "엄마가 부르셔...")
LISTS = ("구입한 복권", "당첨 결과", "지난 당첨번호")


class WaylandSession(Session):
    def start(self):
        log = open(os.path.join(self.artifacts, "lotto.log"), "wb")
        self.proc = subprocess.Popen([self.program], cwd=self.artifacts, env=dict(os.environ),
                                     stdout=log, stderr=subprocess.STDOUT)
        self.app = self.wait(self.find_app, 30, "the program on the accessibility bus")
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = self.wait(self.find_frame, 20, "the window 福 福 福 Lotto to be shown")

    def press(self, node):
        action = node.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        presses = [i for i, name in enumerate(names) if name.lower() in ("press", "click")]
        self.check(presses, f"{node.getRoleName()} {node.name!r} offers no press, only {names}")
        action.doAction(presses[0])

    def answer(self, expected_text, button, ends_program=False):
        self.expecting_box = True
        try:
            box = self.wait(lambda: (self.message_boxes() or [None])[0], 20,
                            f"the message box {expected_text!r}", show=lambda: "no message box")
            text = self.box_text(box)
            self.seen = f"message box {text!r}"
            self.check(text == expected_text, f"message box says {text!r}, expected {expected_text!r}")
            buttons = [n for n in self.nodes(box) if n.getRoleName() == "push button"]
            chosen = [b for b in buttons if b.name.startswith(button)]
            self.check(len(chosen) == 1, f"message box buttons are {[b.name for b in buttons]}, wanted {button!r}")
            self.press(chosen[0])

            def gone():
                try:
                    state = box.getState()
                except Exception:  # the box has been destroyed
                    return True
                return state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING)

            self.wait(gone, 20, f"the message box {expected_text!r} to close after {button!r}",
                      may_end=ends_program)
        finally:
            self.expecting_box = False

    def report_failure(self, error):
        # No screenshots here: only what the accessibility bus tells.
        self.log(f"FAILED at step {self.step_no} ({self.step_name}): {error}")
        if self.seen:
            self.log(f"  last seen: {self.seen}")
        if self.proc is not None and self.proc.poll() is not None:
            self.log(f"  the program has ended with exit code {self.proc.returncode}")
            return
        try:
            tree = os.path.join(self.artifacts, f"failed-step{self.step_no:02d}-tree.txt")
            with open(tree, "w", encoding="utf-8") as out:
                out.write(self.describe_tree())
            self.log(f"  accessible tree: {tree}")
        except Exception:
            pass


def platform_libraries(pid):
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps
                if "/platforms/" in line and line.split()[-1].endswith(".so")}


def main():
    program, artifacts = sys.argv[1:3]
    s = WaylandSession(program, artifacts, artifacts)
    try:
        with s.step("start the program on the Wayland compositor and wait for its window"):
            s.start()
            ext = s.frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            s.seen = f"window extents {ext.width}x{ext.height}"
            s.check((ext.width, ext.height) == (605, 316), f"the window is {ext.width}x{ext.height}, not 605x316")
            plugins = s.wait(lambda: platform_libraries(s.proc.pid), 10, "a platform plugin to be loaded")
            s.seen = f"platform plugins {sorted(plugins)}"
            s.check(any(p.startswith("libqwayland") for p in plugins) and not any("xcb" in p for p in plugins),
                    f"the program runs on {sorted(plugins)}, not natively on Wayland")
            s.log(f"     native Wayland: {sorted(plugins)}")
        with s.step("read the window's controls through AT-SPI"):
            nodes = s.nodes()
            buttons = {n.name for n in nodes if n.getRoleName() == "push button" and s.showing(n)}
            missing = [b for b in BUTTONS if b not in buttons]
            s.check(not missing, f"buttons {missing} not shown; shown: {sorted(buttons)}")
            for name in LISTS:
                s.find("tree", name, among=nodes)
            labels = [n.name for n in nodes if n.getRoleName() == "label" and s.showing(n) and n.name]
            s.log(f"     {len(buttons)} buttons, {len(labels)} labels with text shown")
        close = s.find("push button", "엄마가 부르셔...")
        with s.step("press the close mark and answer No: the window stays"):
            s.press(close)
            s.answer(CLOSE_QUESTION, "아니")
            s.check(s.proc.poll() is None, "the program ended after No")
            s.check(s.showing(s.frame), "the window is no longer shown after No")
        with s.step("press the close mark and answer Yes: the program ends"):
            s.press(close)
            s.answer(CLOSE_QUESTION, "예", ends_program=True)
            code = s.wait_for_exit(15)
            s.check(code == 0, f"the program ended with exit code {code}")
    except Exception:  # the step has told what went wrong
        return 1
    finally:
        s.stop()
    print("the program ran natively on Wayland, read through AT-SPI, and closed on Yes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
