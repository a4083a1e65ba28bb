"""Drives the real lotto window on an X display.

Clicks go through xdotool at places worked out from the window's layout in
twips (15 twips = 1 pixel), as a user's hand would land on them. What the
window shows is read back through the accessibility bus (AT-SPI): labels are
static text named by their caption, hot spots are buttons named by their
tooltip, lists are tables. Colours that AT-SPI does not carry (highlighted
balls, marked tally cells) are read from screenshots.

Runs under Debian's /usr/bin/python3 with python3-pyatspi, inside a private
D-Bus session on a private X display (see run.sh).
"""

import contextlib
import os
import re
import subprocess
import sys
import time
import traceback

import pyatspi
from gi.repository import Atspi

TWIPS_PER_PIXEL = 15
PANEL_TOP_UP = 450  # Picture1.Top once the side panel is up
FRAME1_PLACE = (4750, 0)  # Frame1 inside Picture1

# Places of the controls the road touches, in twips (left, top, width, height)
# within their container, as the window is designed.
ON_WINDOW = {
    "BtnSelect": (5630, 4320, 850, 380),
    "BtnSelectAll": (6470, 4320, 850, 380),
    "BtnSimul": (7320, 4320, 850, 380),
    "BtnNotice": (8160, 4320, 850, 380),
    "btnClose": (8790, 0, 255, 255),
    "Label2": (8240, 4425, 450, 255),
}
ON_PANEL = {
    "Select": (8220, 1880, 700, 340),
    "SelectOver": (4755, 6200, 900, 340),
    "BtnEx": (5640, 6200, 900, 340),
    "BtnSave": (6545, 6200, 900, 340),
    "btnBack": (8350, 6200, 620, 340),
    "LstSpin": (75, 70, 4590, 3450),
    "LstResult": (4755, 2520, 4215, 2340),
    "LstTest": (4755, 2520, 4215, 2340),
    "LstResultBaby": (4755, 4995, 4215, 1200),
    "Picture3": (4760, 1720, 4215, 615),
    "PicNum": (75, 3820, 4595, 2685),
    "Label1": (8420, 2325, 550, 255),
}
ON_FRAME1 = {
    "TxtNum": (1440, 240, 780, 285),
    "Btnbuy": (2400, 200, 1560, 340),
    "ComNumYes0": (1440, 600, 800, 315),
}
# PicBall(k) inside Picture3 once a draw has slid them in: the bonus ball
# travels 120 twips a tick and comes to rest 20 twips right of its design place.
BALL_LEFT_DRAWN = (120, 600, 1080, 1560, 2040, 2520, 3020)
BALL_TOP = 120
BALL_SIZE = 365

# Colours the handlers give, as RGB.
TALLY_PLAIN = (0xC0, 0xC0, 0xC0)
TALLY_MARKED = (0xFF, 0xC0, 0x80)


def px(twips):
    """Twips to whole pixels, rounding halves away from zero as the window does."""
    return int(twips / TWIPS_PER_PIXEL + 0.5)


def rect_px(rect, origin=(0, 0)):
    left, top, width, height = rect
    return (origin[0] + px(left), origin[1] + px(top), px(width), px(height))


def window_rect(name):
    """Window-relative pixel rectangle of a control, with the panel up."""
    if name in ON_WINDOW:
        return rect_px(ON_WINDOW[name])
    panel = (0, px(PANEL_TOP_UP))
    if name in ON_PANEL:
        return rect_px(ON_PANEL[name], panel)
    if name in ON_FRAME1:
        frame = (panel[0] + px(FRAME1_PLACE[0]), panel[1] + px(FRAME1_PLACE[1]))
        return rect_px(ON_FRAME1[name], frame)
    raise KeyError(name)


def centre(rect):
    x, y, w, h = rect
    return (x + w // 2, y + h // 2)


class StepFailed(Exception):
    pass


class Image:
    """A screenshot as plain RGB rows (read through ImageMagick's PPM output)."""

    def __init__(self, path):
        data = subprocess.run(["convert", path, "ppm:-"], check=True,
                              stdout=subprocess.PIPE).stdout
        fields = []
        pos = 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            end = pos
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[pos:end])
            pos = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise StepFailed(f"unexpected screenshot format {fields}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[pos + 1:]

    def at(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.pixels[i:i + 3])

    def count(self, rect, pred):
        x0, y0, w, h = rect
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if 0 <= x < self.width and 0 <= y < self.height and pred(self.at(x, y)))


def nearest(colour, choices):
    return min(choices, key=lambda c: sum((a - b) ** 2 for a, b in zip(colour, choices[c])))


class Session:
    """One run of the program: its process, its window and its accessible tree."""

    def __init__(self, program, artifacts, workdir):
        self.program = program
        self.artifacts = artifacts
        self.workdir = workdir
        self.proc = None
        self.app = None
        self.frame = None
        self.window_id = None
        self.step_no = 0
        self.step_name = ""
        self.seen = ""  # what the current step saw last, for the failure report
        self.expecting_box = False
        os.makedirs(artifacts, exist_ok=True)

    # ---- reporting ------------------------------------------------------

    def log(self, text):
        print(text, flush=True)

    @contextlib.contextmanager
    def step(self, name):
        self.step_no += 1
        self.step_name = name
        self.seen = ""
        started = time.monotonic()
        self.log(f"[{self.step_no:02d}] {name}")
        try:
            yield
        except Exception as error:
            self.report_failure(error)
            raise
        self.log(f"     ok ({time.monotonic() - started:.1f} s)")

    def report_failure(self, error):
        self.log(f"FAILED at step {self.step_no} ({self.step_name}): {error}")
        if self.seen:
            self.log(f"  last seen: {self.seen}")
        if not isinstance(error, StepFailed):
            traceback.print_exc(file=sys.stdout)
        if self.proc is not None and self.proc.poll() is not None:
            self.log(f"  the program has ended with exit code {self.proc.returncode}")
            return
        with contextlib.suppress(Exception):
            shot = os.path.join(self.artifacts, f"failed-step{self.step_no:02d}.png")
            subprocess.run(["import", "-window", "root", shot], timeout=20, check=True)
            self.log(f"  screen: {shot}")
        with contextlib.suppress(Exception):
            tree = os.path.join(self.artifacts, f"failed-step{self.step_no:02d}-tree.txt")
            with open(tree, "w", encoding="utf-8") as out:
                out.write(self.describe_tree())
            self.log(f"  accessible tree: {tree}")
        with contextlib.suppress(Exception):
            for box in self.message_boxes():
                self.log(f"  open message box: {self.box_text(box)!r}")

    def fail(self, text):
        raise StepFailed(text)

    def check(self, condition, text):
        if not condition:
            raise StepFailed(text)

    def describe_tree(self):
        lines = []

        def walk(node, depth):
            try:
                line = f"{'  ' * depth}{node.getRoleName()} {node.name!r}"
            except Exception as error:  # a node that vanished while we looked
                lines.append(f"{'  ' * depth}? {error}")
                return
            with contextlib.suppress(Exception):  # the application itself has no place
                ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                line += f" {ext.x},{ext.y} {ext.width}x{ext.height}"
                line += " showing" if self.showing(node) else " hidden"
            lines.append(line)
            with contextlib.suppress(Exception):
                for child in node:
                    walk(child, depth + 1)

        walk(self.app, 0)
        return "\n".join(lines) + "\n"

    # ---- waiting --------------------------------------------------------

    def wait(self, probe, timeout, what, interval=0.1, may_end=False, show=None):
        """Polls probe() until it returns something true; fails after timeout
        with what it saw last (show() describes it where probe only answers
        yes or no). Fails at once if the program has ended (unless may_end) or
        an unexpected message box is up."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            if self.proc is not None and self.proc.poll() is not None:
                if may_end:
                    return True
                self.fail(f"the program ended (exit code {self.proc.returncode}) "
                          f"while waiting for {what}")
            if not self.expecting_box:
                boxes = self.message_boxes()
                if boxes:
                    self.fail(f"unexpected message box {self.box_text(boxes[0])!r} "
                              f"while waiting for {what}")
            try:
                value = probe()
            except (StepFailed, KeyboardInterrupt):
                raise
            except Exception as error:  # the tree changed under us: look again
                value, last = None, f"error {error}"
            else:
                last = value
            if value:
                return value
            if time.monotonic() > deadline:
                if show is not None:
                    try:
                        last = show()
                    except Exception as error:
                        last = f"(could not look: {error})"
                self.fail(f"timed out after {timeout} s waiting for {what}; saw {last!r}")
            time.sleep(interval)

    # ---- the program ----------------------------------------------------

    def start(self):
        log = open(os.path.join(self.artifacts, "lotto.log"), "wb")
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("QT_QPA_PLATFORM", None)
        self.proc = subprocess.Popen([self.program], cwd=self.workdir, env=env,
                                     stdout=log, stderr=subprocess.STDOUT)
        self.app = self.wait(self.find_app, 30, "the program on the accessibility bus")
        # Always ask the program itself, never a cached copy of its tree.
        self.app.set_cache_mask(Atspi.Cache.NONE)
        self.frame = self.wait(self.find_frame, 20, "the window 福 福 福 Lotto to be shown")
        self.window_id = self.wait(self.find_window_id, 20, "the X window of the program")

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.proc.pid:
                return app
        return None

    def find_frame(self):
        for node in self.app:
            if node.getRoleName() == "frame" and node.name == "福 福 福 Lotto" and self.showing(node):
                return node
        return None

    def find_window_id(self):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        ids = out.split()
        return ids[0] if ids else None

    def wait_for_exit(self, timeout):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.fail(f"the program is still running {timeout} s after it was told to close")

    def stop(self):
        proc = self.proc
        if proc is not None and proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(5)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()

    # ---- the window -----------------------------------------------------

    def window_size(self):
        out = subprocess.run(["xdotool", "getwindowgeometry", self.window_id],
                             stdout=subprocess.PIPE, text=True, check=True).stdout
        match = re.search(r"Geometry: (\d+x\d+)", out)
        return match.group(1) if match else out

    def window_origin(self):
        ext = self.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return ext.x, ext.y

    def click_screen(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)
        time.sleep(0.05)  # let the window see the pointer arrive before the press
        subprocess.run(["xdotool", "click", "1"], check=True)

    def click(self, x, y):
        """Clicks at a place relative to the window's top-left corner."""
        ox, oy = self.window_origin()
        self.click_screen(ox + x, oy + y)

    def click_control(self, name):
        self.click(*centre(window_rect(name)))

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)

    def screenshot(self, name, whole_screen=False):
        path = os.path.join(self.artifacts, name)
        subprocess.run(["import", "-window", "root" if whole_screen else self.window_id, path],
                       check=True, timeout=30)
        return path

    # ---- the accessible tree --------------------------------------------

    @staticmethod
    def showing(node):
        return node.getState().contains(pyatspi.STATE_SHOWING)

    def nodes(self, root=None):
        out = []

        def walk(node):
            out.append(node)
            for child in node:
                walk(child)

        walk(root or self.frame)
        return out

    def rel_extents(self, node):
        ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        ox, oy = self.window_origin()
        return (ext.x - ox, ext.y - oy, ext.width, ext.height)

    def find(self, role, name=None, root=None, among=None):
        found = [n for n in (among or self.nodes(root)) if n.getRoleName() == role
                 and (name is None or n.name == name)]
        if len(found) != 1:
            self.fail(f"expected one {role} named {name!r}, found {len(found)}")
        return found[0]

    def find_at(self, role, control, root=None, slack=1):
        """The node of the given role that lies where the design puts control."""
        want = window_rect(control)
        found = [n for n in self.nodes(root) if n.getRoleName() == role
                 and all(abs(a - b) <= slack for a, b in zip(self.rel_extents(n), want))]
        if len(found) != 1:
            self.fail(f"expected one {role} at the place of {control} {want}, found {len(found)}")
        return found[0]

    def check_place(self, node, control, slack=1):
        """Fails unless the node lies where the design puts control, so that
        clicks computed from the layout land on what they mean to."""
        want = window_rect(control)
        got = self.rel_extents(node)
        if any(abs(a - b) > slack for a, b in zip(got, want)):
            self.fail(f"{control} ({node.getRoleName()} {node.name!r}) lies at {got}, "
                      f"the layout puts it at {want}")

    def text_of(self, node):
        return node.queryText().getText(0, -1)

    def table_rows(self, tree, first=0, count=None):
        table = tree.queryTable()
        rows = table.nRows
        last = rows if count is None else min(rows, first + count)
        return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)]
                for r in range(first, last)]

    def row_count(self, tree):
        return tree.queryTable().nRows

    # ---- message boxes --------------------------------------------------

    def message_boxes(self):
        boxes = []
        try:
            for node in self.app:
                if node.getRoleName() in ("alert", "dialog") and self.showing(node):
                    boxes.append(node)
        except Exception:
            pass
        return boxes

    def box_text(self, box):
        return " | ".join(n.name for n in self.nodes(box) if n.getRoleName() == "label" and n.name)

    def answer_box(self, expected_text, button, shot=None, ends_program=False):
        """Waits for the message box with exactly expected_text, clicks the
        button whose caption starts with button and waits for the box to go
        (or, if the answer ends the program, for the program to end)."""
        self.expecting_box = True
        try:
            box = self.wait(lambda: (self.message_boxes() or [None])[0], 20,
                            f"the message box {expected_text!r}", show=lambda: "no message box")
            text = self.box_text(box)
            self.seen = f"message box {text!r}"
            self.check(text == expected_text,
                       f"message box says {text!r}, expected {expected_text!r}")
            buttons = [n for n in self.nodes(box) if n.getRoleName() == "push button"]
            names = [b.name for b in buttons]
            chosen = [b for b in buttons if b.name.startswith(button)]
            self.check(len(chosen) == 1, f"message box buttons are {names}, wanted {button!r}")
            if shot:
                self.screenshot(shot, whole_screen=True)
            ext = chosen[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.click_screen(ext.x + ext.width // 2, ext.y + ext.height // 2)
            def gone():
                try:
                    state = box.getState()
                except Exception:  # the box has been destroyed
                    return True
                return state.contains(pyatspi.STATE_DEFUNCT) or not state.contains(pyatspi.STATE_SHOWING)

            self.wait(gone, 20, f"the message box {expected_text!r} to close after {button!r}",
                      may_end=ends_program, show=lambda: [self.box_text(b) for b in self.message_boxes()])
            return names
        finally:
            self.expecting_box = False


def parse_numbers(text, sep):
    return [int(part) for part in text.split(sep) if part.strip()]
