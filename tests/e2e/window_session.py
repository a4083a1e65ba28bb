"""A short seeded session of random input on the real window: clicks on number
cells, slot labels, the game-row buttons (again under a still mouse, and
double-clicks), the slip's four buttons, the panel's buttons and lists, counts
and filter numbers typed into the purchase box, Tab and Space, and the close
question answered No. Every few actions, and at the end, it lets the
animations run out and then fails, with its action log, a screenshot and the
accessible tree, unless every function of the panel state is there: with the
panel down the buttons 추  첨, 모두자동, T E S T and 뭐 지 ?; with it up the
panel's own buttons in their place. It ends with the desktop's close (No keeps
the window) and the close mark (Yes ends the program with exit code 0).

The seed is printed; LOTTO_TEST_SEED=<seed> replays the same actions, and
LOTTO_SESSION_SECONDS sets how long the random part runs.

usage: window_session.py PROGRAM ARTIFACTS WORKDIR   (inside run.sh)
"""

import contextlib
import ctypes
import ctypes.util
import os
import random
import subprocess
import sys
import time

import pyatspi

from lottodriver import Session, StepFailed, centre, px, rect_px, window_rect

DEFAULT_SEED = 1213
ACTION_SECONDS = float(os.environ.get("LOTTO_SESSION_SECONDS", "30"))
# The longest animation, the ball draw, takes 71 ticks of 50 ms; the panel's
# travel under a second. After this long without input every one has ended.
SETTLE_SECONDS = 8.0
CHECK_EVERY = 6

CLOSE_QUESTION = "         벌써 집에 갈려구?"
MAIN_BUTTONS = ("추  첨", "모두자동", "T E S T", "뭐 지 ?")
PANEL_BUTTONS = {"추첨": "Select", "당첨결과": "SelectOver", "분   석": "BtnEx",
                 "번호저장": "BtnSave", "닫기": "btnBack", "복권 구입 ": "Btnbuy"}
SIZE_DOWN = "605x316"
SIZE_UP = "605x469"

# The slip, in twips (as the window lays it out).
CELL_BASE = (140, 1890, 3660, 5410, 7160)
CELL_STEP = (250, 255, 255, 255, 258)
CELL_TOP, CELL_ROW_STEP, CELL_W, CELL_H = 740, 405, 180, 315
SLOT_LEFT = ((150, 440, 700, 960, 1230, 1500), (1960, 2240, 2520, 2780, 3040, 3310),
             (3740, 4000, 4270, 4560, 4820, 5080), (5500, 5760, 6050, 6290, 6580, 6840),
             (7310, 7580, 7840, 8130, 8400, 8670))
SLOT_TOP, SLOT_SIZE = 3660, 255
AUTO_LEFT = (120, 1900, 3700, 5430, 7320)
CANCEL_LEFT = (960, 2750, 4540, 6270, 8160)
GAME_BUTTON_TOP, GAME_BUTTON_W, GAME_BUTTON_H = 3960, 840, 270
LIST_ROW_PX = 17  # about one row of the ticket list


def cell_rect(game, number):
    col, row = (number - 1) % 7, (number - 1) // 7
    return rect_px((CELL_BASE[game] + CELL_STEP[game] * col, CELL_TOP + CELL_ROW_STEP * row,
                    CELL_W, CELL_H))


def send_wm_delete(window_id):
    """What a window manager sends on Alt+F4 or the taskbar's Close: a
    WM_DELETE_WINDOW client message. Xvfb has no window manager, so send it
    ourselves through libX11."""
    x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class XEvent(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    display = x11.XOpenDisplay(None)
    if not display:
        raise StepFailed("cannot open the X display to send WM_DELETE_WINDOW")
    try:
        event = XEvent()
        msg = event.xclient
        msg.type = 33  # ClientMessage
        msg.send_event = 1
        msg.window = int(window_id)
        msg.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        msg.format = 32
        msg.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        msg.data[1] = 0  # CurrentTime
        x11.XSendEvent(display, int(window_id), 0, 0, ctypes.byref(event))
        x11.XFlush(display)
    finally:
        x11.XCloseDisplay(display)


class RandomSession:
    def __init__(self, session, seed):
        self.s = session
        self.seed = seed
        self.rng = random.Random(seed)
        self.actions = []  # the action log
        self.origin = (0, 0)

    # ---- the log --------------------------------------------------------

    def note(self, text):
        line = f"  {len(self.actions) + 1:3d} {time.monotonic() - self.started:6.2f}s {text}"
        self.actions.append(line)
        print(line, flush=True)

    def print_log(self):
        print(f"action log (seed {self.seed}, replay with LOTTO_TEST_SEED={self.seed}):", flush=True)
        for line in self.actions:
            print(line, flush=True)

    # ---- the window -----------------------------------------------------

    def start(self):
        s = self.s
        s.start()
        s.wait(lambda: s.window_size() == SIZE_DOWN, 10, f"the window to be {SIZE_DOWN}",
               show=s.window_size)
        nodes = s.nodes()
        buttons = [n for n in nodes if n.getRoleName() == "push button"]
        self.main = {name: s.find("push button", name, among=buttons) for name in MAIN_BUTTONS}
        self.panel = {name: s.find("push button", name, among=buttons) for name in PANEL_BUTTONS}
        self.close_mark = s.find("push button", "엄마가 부르셔...", among=buttons)
        self.origin = s.window_origin()
        self.started = time.monotonic()

    def size(self):
        return self.s.window_size()

    def at(self, rect):
        x, y = centre(rect)
        return self.origin[0] + x, self.origin[1] + y

    def move(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y)], check=True)

    def press_button(self, repeat=1):
        cmd = ["xdotool", "click"]
        if repeat > 1:
            cmd += ["--repeat", str(repeat), "--delay", "60"]
        subprocess.run(cmd + ["1"], check=True)

    def click_rect(self, rect, repeat=1, ctrl=False):
        x, y = self.at(rect)
        self.move(x, y)
        time.sleep(0.03)  # the window sees the pointer arrive before the press
        if ctrl:
            subprocess.run(["xdotool", "keydown", "ctrl"], check=True)
        try:
            self.press_button(repeat)
        finally:
            if ctrl:
                subprocess.run(["xdotool", "keyup", "ctrl"], check=True)

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "30", *keys], check=True)

    def type_text(self, text):
        # From stdin, so that a text such as "-1e10" is not taken for an option.
        subprocess.run(["xdotool", "type", "--delay", "25", "--file", "-"], input=text, text=True,
                       check=True)

    # ---- message boxes --------------------------------------------------

    def answer_boxes(self, close_answer="아니요"):
        """Answers whatever box an action brought up: No to every question
        (the close question, a long purchase, saving), OK to every notice."""
        for _ in range(5):
            boxes = self.s.message_boxes()
            if not boxes:
                return
            box = boxes[0]
            text = self.s.box_text(box)
            buttons = [n for n in self.s.nodes(box) if n.getRoleName() == "push button"]
            names = [b.name for b in buttons]
            wanted = close_answer if text == CLOSE_QUESTION else "아니요"
            chosen = [b for b in buttons if b.name.startswith(wanted)] or \
                [b for b in buttons if b.name.startswith("확인")]
            if not chosen:
                raise StepFailed(f"message box {text!r} has buttons {names}")
            self.note(f"box {text.strip()!r} -> {chosen[0].name}")
            ext = chosen[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            self.s.click_screen(ext.x + ext.width // 2, ext.y + ext.height // 2)
            deadline = time.monotonic() + 10
            while time.monotonic() < deadline:
                with contextlib.suppress(Exception):
                    if not self.s.showing(box):
                        break
                time.sleep(0.05)
            time.sleep(0.05)

    # ---- the actions ----------------------------------------------------

    def slip_actions(self):
        r = self.rng
        g = r.randrange(5)
        return [
            (6, f"click number {(n := r.randint(1, 45))} of game {g}",
             lambda: self.click_rect(cell_rect(g, n))),
            (2, f"double-click number {n} of game {g}",
             lambda: self.click_rect(cell_rect(g, n), repeat=2)),
            (2, f"click slot {(k := r.randrange(6))} of game {g}",
             lambda: self.click_rect(rect_px((SLOT_LEFT[g][k], SLOT_TOP, SLOT_SIZE, SLOT_SIZE)))),
            (3, f"click 자동 of game {g}, then again under a still mouse" if (twice := r.random() < 0.4)
             else f"click 자동 of game {g}",
             lambda: self.game_button(AUTO_LEFT[g], twice)),
            (2, f"click 취소 of game {g}", lambda: self.game_button(CANCEL_LEFT[g], False)),
            (2, "click 추  첨", lambda: self.click_rect(window_rect("BtnSelect"))),
            (2, "click 모두자동", lambda: self.click_rect(window_rect("BtnSelectAll"))),
            (2, "click T E S T", lambda: self.click_rect(window_rect("BtnSimul"))),
            (1, "click 뭐 지 ?", lambda: self.click_rect(window_rect("BtnNotice"))),
            (2, f"Tab x{(t := r.randint(1, 6))}, Space", lambda: self.keys(*["Tab"] * t, "space")),
            (1, "click the close mark (answered No)", lambda: self.click_rect(window_rect("btnClose"))),
        ]

    def panel_actions(self):
        r = self.rng
        count = r.choice(["0", "-1e10", "abc", "2.5"] + [str(r.randint(1, 800)) for _ in range(6)])
        number = r.choice([str(r.randint(1, 45)) for _ in range(4)] + ["77", "x"])
        row = r.randrange(8)
        return [
            (4, f"type count {count!r} and click 복권 구입", lambda: self.buy(count)),
            (2, f"type {number!r} into 이 번호 좋아 1" + (" and Return" if (ret := r.random() < 0.5) else ""),
             lambda: self.type_into("ComNumYes0", number, ret)),
            (3, "click 추첨", lambda: self.click_rect(window_rect("Select"))),
            (2, "click 당첨결과", lambda: self.click_rect(window_rect("SelectOver"))),
            (1, "click 분   석", lambda: self.click_rect(window_rect("BtnEx"))),
            (3, f"{'Ctrl+' if (ctrl := r.random() < 0.3) else ''}click ticket row {row + 1}",
             lambda: self.click_list_row(row, ctrl)),
            (2, "click 닫기", lambda: self.click_rect(window_rect("btnBack"))),
            (2, f"Tab x{(t := r.randint(1, 8))}, Space", lambda: self.keys(*["Tab"] * t, "space")),
            (1, "click the close mark (answered No)", lambda: self.click_rect(window_rect("btnClose"))),
        ]

    def game_button(self, left, twice):
        rect = rect_px((left, GAME_BUTTON_TOP, GAME_BUTTON_W, GAME_BUTTON_H))
        self.click_rect(rect)
        if twice:
            time.sleep(0.5)  # past the double-click time: a second, separate click
            self.press_button()

    def buy(self, count):
        self.click_rect(window_rect("TxtNum"))
        self.keys("ctrl+a")
        self.type_text(count)
        self.click_rect(window_rect("Btnbuy"))

    def type_into(self, control, text, finish):
        self.click_rect(window_rect(control))
        self.keys("ctrl+a")
        self.type_text(text)
        if finish:
            self.keys("Return")

    def click_list_row(self, row, ctrl):
        x, y, w, _ = window_rect("LstSpin")
        header = 22
        self.click_rect((x + w // 3, y + header + row * LIST_ROW_PX, 1, LIST_ROW_PX - 4), ctrl=ctrl)

    def panel_in_place(self):
        node = self.panel["닫기"]
        return all(abs(a - b) <= 1 for a, b in zip(self.s.rel_extents(node), window_rect("btnBack")))

    def act(self):
        size = self.size()
        if size == SIZE_UP and self.rng.random() < 0.7:
            # Mostly let a moving panel arrive, so that its controls are where
            # the clicks go; now and then act while it moves.
            deadline = time.monotonic() + 1.5
            while time.monotonic() < deadline and self.size() == SIZE_UP:
                with contextlib.suppress(Exception):
                    if self.panel_in_place():
                        break
                time.sleep(0.1)
            size = self.size()
        options = self.slip_actions() if size == SIZE_DOWN else self.panel_actions()
        total = sum(weight for weight, _, _ in options)
        pick = self.rng.uniform(0, total)
        for weight, text, action in options:
            pick -= weight
            if pick <= 0:
                break
        self.note(f"[{'down' if size == SIZE_DOWN else 'up'}] {text}")
        action()
        time.sleep(self.rng.choice([0.0, 0.05, 0.2, 0.6]))
        self.answer_boxes()

    # ---- the check ------------------------------------------------------

    def missing(self):
        """What of the panel state's functions is not there; empty when all is."""
        size = self.size()
        if size == SIZE_DOWN:
            return [name for name, node in self.main.items() if not self.s.showing(node)]
        if size == SIZE_UP:
            gone = []
            for name, control in PANEL_BUTTONS.items():
                node = self.panel[name]
                want = window_rect(control)
                got = self.s.rel_extents(node)
                if not self.s.showing(node) or any(abs(a - b) > 1 for a, b in zip(got, want)):
                    gone.append(f"{name} at {got[:2]}, not {want[:2]}")
            return gone
        return [f"the window is {size}, neither {SIZE_DOWN} nor {SIZE_UP}"]

    def check_live(self):
        """Gives the animations time to end, answering any box they bring, and
        fails if a function of the panel state is still missing."""
        deadline = time.monotonic() + SETTLE_SECONDS
        while True:
            self.answer_boxes()
            try:
                gone = self.missing()
            except StepFailed:
                raise
            except Exception as error:  # the tree changed under us: look again
                gone = [f"(could not look: {error})"]
            if not gone:
                return
            if time.monotonic() > deadline:
                raise StepFailed(f"{SETTLE_SECONDS:.0f} s after the last action, still missing: "
                                 f"{', '.join(gone)} (window {self.size()})")
            time.sleep(0.2)

    def run(self):
        s = self.s
        print(f"seed {self.seed} (replay with LOTTO_TEST_SEED={self.seed})", flush=True)
        with s.step("start the program"):
            self.start()
        with s.step(f"random input for {ACTION_SECONDS:.0f} s, checked every {CHECK_EVERY} actions"):
            try:
                end = time.monotonic() + ACTION_SECONDS
                n = 0
                while time.monotonic() < end:
                    self.act()
                    n += 1
                    if n % CHECK_EVERY == 0:
                        self.check_live()
                self.check_live()
                s.seen = f"{n} actions"
            except Exception:
                self.print_log()
                raise
        with s.step("the desktop's close asks; No keeps the window"):
            self.note("WM_DELETE_WINDOW")
            send_wm_delete(s.window_id)
            s.answer_box(CLOSE_QUESTION, "아니요")
            time.sleep(0.3)
            s.check(s.proc.poll() is None, "the program ended although the answer was No")
            self.check_live()
        with s.step("the close mark; Yes ends the program with exit code 0"):
            self.answer_boxes()
            self.click_rect(window_rect("btnClose"))
            s.answer_box(CLOSE_QUESTION, "예", ends_program=True)
            code = s.wait_for_exit(20)
            s.check(code == 0, f"the program ended with exit code {code}")


def main():
    program, artifacts, workdir = sys.argv[1:4]
    seed_text = os.environ.get("LOTTO_TEST_SEED", "")
    seed = int(seed_text) if seed_text.isdigit() else DEFAULT_SEED
    session = Session(program, artifacts, workdir)
    try:
        RandomSession(session, seed).run()
    except Exception:  # the step has told what went wrong
        print(f"seed {seed} (replay with LOTTO_TEST_SEED={seed})", flush=True)
        return 1
    finally:
        session.stop()
    print("the window stayed whole through the session")
    return 0


if __name__ == "__main__":
    sys.exit(main())
