"""The road a user takes through the real program, checked at every turn:
raise the side panel, buy 1000 tickets with a must-have number, draw, evaluate,
look at a winning ticket, open and close the past draws, save the tickets,
close the window.

usage: user_road.py PROGRAM ARTIFACTS WORKDIR   (inside run.sh)
"""

import argparse
import datetime
import math
import os
import re
import shutil
import sys

import lottodriver
from lottodriver import Image, Session, parse_numbers, window_rect

TICKETS = 1000
MUST_HAVE = 7
SAVE_QUESTION = " 추출한 번호를 폴더에 쌈빡하게 저장시켜드릴깝슈?"
SAVE_DONE = "번호들이 요 프로그램이 있는 바로 그 폴더에 가지런히 저장되었습니다. 캄싸함다!!"
CLOSE_QUESTION = "         벌써 집에 갈려구?"
FILE_HEADER = " 회                번  호"


def prize_of(numbers, balls, bonus):
    matched = len(set(numbers) & set(balls))
    if matched == 6:
        return 1
    if matched == 5:
        return 2 if bonus in numbers else 3
    return {4: 4, 3: 5}.get(matched)


def won(amount):
    return f"{amount:,}"


class Road:
    """The steps of the road; each checks what the user sees and keeps what
    later steps compare against."""

    def __init__(self, session):
        self.s = session
        self.tickets = []  # the numbers of ticket k + 1, as listed
        self.balls = []
        self.bonus = None
        self.results = []

    # ---- start and panel ------------------------------------------------

    def start(self):
        s = self.s
        with s.step("start the program and wait for its window"):
            s.start()
            size = s.wait(lambda: s.window_size() == "605x316" and s.window_size(), 10,
                          "the window to be 605x316", show=s.window_size)
            s.seen = f"window {size}"
            s.screenshot("01-start.png")
            frame_nodes = s.nodes()
            self.lst_spin = s.find("tree", "구입한 복권", among=frame_nodes)
            self.panel = self.lst_spin.parent
            self.lst_result = s.find("tree", "당첨 결과", among=frame_nodes)
            self.lst_test = s.find("tree", "지난 당첨번호", among=frame_nodes)
            self.baby = s.find("list", "결과 요약", among=frame_nodes)
            self.txt_num = s.find("text", "요만큼 살껴", among=frame_nodes)
            self.buttons = {n.name: n for n in frame_nodes if n.getRoleName() == "push button"}
            for name in ("T E S T", "추첨", "당첨결과", "분   석", "번호저장", "닫기", "복권 구입 ",
                         "모두자동", "추  첨", "뭐 지 ?", "엄마가 부르셔..."):
                s.check(name in self.buttons, f"no button {name!r} on the window")
            s.check_place(self.buttons["T E S T"], "BtnSimul")
            s.check_place(self.buttons["엄마가 부르셔..."], "btnClose")

    def raise_panel(self, shot="02-panel-up.png"):
        s = self.s
        with s.step('slide the side panel up with "T E S T"'):
            s.click_control("BtnSimul")
            s.wait(lambda: s.window_size() == "605x469", 10, "the window to grow to 605x469",
                   show=s.window_size)
            want_y = lottodriver.px(lottodriver.PANEL_TOP_UP)

            def panel_up():
                y = s.rel_extents(self.panel)[1]
                s.seen = f"panel top at {y} px, window {s.window_size()}"
                return y == want_y

            s.wait(panel_up, 10, f"the panel to stop at {want_y} px (450 twips)")
            hidden = [n for n in ("뭐 지 ?", "모두자동") if s.showing(self.buttons[n])]
            s.check(not hidden, f"{hidden} still shown over the panel")
            for name, control in (("추첨", "Select"), ("당첨결과", "SelectOver"), ("분   석", "BtnEx"),
                                  ("번호저장", "BtnSave"), ("복권 구입 ", "Btnbuy")):
                s.check_place(self.buttons[name], control)
            s.check_place(self.txt_num, "TxtNum")
            s.check_place(self.lst_spin, "LstSpin")
            s.check(s.window_size() == "605x469", f"window is {s.window_size()}")
            s.screenshot(shot)

    # ---- purchase -------------------------------------------------------

    def type_count(self):
        s = self.s
        with s.step(f"type {TICKETS} into the count box"):
            s.check(s.text_of(self.txt_num) == "100", f"count box starts with {s.text_of(self.txt_num)!r}")
            s.click_control("TxtNum")
            s.wait(lambda: self.txt_num.getState().contains(lottodriver.pyatspi.STATE_FOCUSED), 5,
                   "the count box to take the keyboard focus",
                   show=lambda: [str(st) for st in self.txt_num.getState().getStates()])
            s.key("ctrl+a")
            s.type_text(str(TICKETS))
            s.wait(lambda: s.text_of(self.txt_num) == str(TICKETS), 5,
                   f"the count box to read {TICKETS}", show=lambda: s.text_of(self.txt_num))

    def choose_must_have(self):
        s = self.s
        with s.step(f"choose {MUST_HAVE} as the must-have number"):
            combo = s.find_at("combo box", "ComNumYes0")
            s.check(combo.name == " --------", f"must-have box starts as {combo.name!r}")
            x, y, w, h = window_rect("ComNumYes0")
            s.click(x + w - 6, y + h // 2)  # the drop-down arrow
            listing = combo[0]

            def item_shown():
                items = [c for c in listing if c.name == str(MUST_HAVE)]
                if not items or not s.showing(items[0]):
                    return None
                ext = items[0].queryComponent().getExtents(lottodriver.pyatspi.DESKTOP_COORDS)
                return (ext.x + ext.width // 2, ext.y + ext.height // 2) if ext.width > 0 else None

            spot = s.wait(item_shown, 10, f"the item {MUST_HAVE} in the open list",
                          show=lambda: f"list of {listing.childCount} items, "
                                       f"{'open' if s.showing(listing) else 'closed'}")
            s.screenshot("03-must-have-list.png", whole_screen=True)
            s.click_screen(*spot)
            s.wait(lambda: combo.name == str(MUST_HAVE) and not s.showing(listing), 5,
                   f"the must-have box to show {MUST_HAVE} with its list closed",
                   show=lambda: f"box shows {combo.name!r}, list {'open' if s.showing(listing) else 'closed'}")

    def buy(self):
        s = self.s
        with s.step(f'buy {TICKETS} tickets with "복권 구입 "'):
            s.check(s.row_count(self.lst_spin) == 0, "the ticket list is not empty before buying")
            s.click_control("Btnbuy")
            s.wait(lambda: s.row_count(self.lst_spin) == TICKETS, 60,
                   f"{TICKETS} rows in the ticket list",
                   show=lambda: f"{s.row_count(self.lst_spin)} rows")
            rows = s.table_rows(self.lst_spin)
            s.screenshot("04-bought.png")
            for k, row in enumerate(rows):
                s.seen = f"ticket row {k + 1}: {row}"
                s.check(row[0] == str(k + 1), f"row {k + 1} is numbered {row[0]!r}")
                s.check(re.fullmatch(r"\d\d( , \d\d){5}", row[1]) is not None,
                        f"row {k + 1} numbers {row[1]!r} are not six two-digit numbers joined by ' , '")
                numbers = parse_numbers(row[1], ",")
                s.check(numbers == sorted(set(numbers)) and 1 <= numbers[0] and numbers[-1] <= 45,
                        f"row {k + 1} numbers {numbers} are not six distinct ascending lotto numbers")
                s.check(MUST_HAVE in numbers, f"row {k + 1} {numbers} lacks the must-have {MUST_HAVE}")
                s.check(row[2] == str(sum(numbers)) and row[3] == str(sum(numbers) // 6),
                        f"row {k + 1} sum/avg {row[2]}/{row[3]} do not fit {numbers}")
                self.tickets.append(numbers)

            tally = self.tally_counts()
            s.seen = f"tally {tally}"
            s.check(sum(tally.values()) == 6 * TICKETS,
                    f"the tally board adds up to {sum(tally.values())}, not {6 * TICKETS}")
            s.check(tally[MUST_HAVE] == TICKETS,
                    f"the tally of {MUST_HAVE} reads {tally[MUST_HAVE]}, not {TICKETS}")
            for n in range(1, 46):
                listed = sum(n in t for t in self.tickets)
                s.check(tally[n] == listed, f"the tally of {n} reads {tally[n]}, the list holds {listed}")

    def tally_cells(self):
        """The label pairs of the tally board: number -> (NumUp, NumDown)."""
        board = self.s.find_at("panel", "PicNum", root=self.panel)
        origin = self.s.rel_extents(board)[:2]
        places = {tuple(self.s.rel_extents(n)): n for n in board if n.getRoleName() == "label"}
        cells = {}
        for i in range(45):
            # The grid start-up lays out: nine columns, 510 twips apart, rows 540 apart.
            left, top = 15 + 510 * (i % 9), 540 * (i // 9)
            up = places.get(lottodriver.rect_px((left, top + 15, 495, 255), origin))
            down = places.get(lottodriver.rect_px((left, top + 260, 495, 255), origin))
            self.s.check(up is not None and down is not None,
                         f"no tally labels for {i + 1} where the grid puts them")
            self.s.check(up.name == str(i + 1), f"the tally label of {i + 1} reads {up.name!r}")
            cells[i + 1] = (up, down)
        return cells

    def tally_counts(self):
        return {n: int(down.name or "-1") for n, (up, down) in self.tally_cells().items()}

    # ---- draw and evaluation --------------------------------------------

    def draw(self):
        s = self.s
        with s.step('draw the balls with "추첨" and wait for them to settle'):
            tray = s.find_at("panel", "Picture3", root=self.panel)
            label1 = s.find_at("label", "Label1", root=self.panel)
            s.check(label1.name == "", f"the draw's percentage reads {label1.name!r} before any draw")
            s.click_control("Select")
            tray_x, tray_y = s.rel_extents(tray)[:2]

            def settled():
                captions = [ball[0].name for ball in tray]
                places = [s.rel_extents(ball)[:2] for ball in tray]
                s.seen = f"percentage {label1.name!r}, balls {captions} at {places}"
                want = [(tray_x + lottodriver.px(left), tray_y + lottodriver.px(lottodriver.BALL_TOP))
                        for left in lottodriver.BALL_LEFT_DRAWN]
                return label1.name == "100 %" and places == want and captions

            captions = s.wait(settled, 20, 'the draw to reach "100 %" with every ball in its place')
            s.check(all(re.fullmatch(r"\d+", c) for c in captions), f"ball captions {captions}")
            numbers = [int(c) for c in captions]
            self.balls, self.bonus = numbers[:6], numbers[6]
            s.check(self.balls == sorted(set(self.balls)), f"winning numbers {self.balls} not ascending")
            s.check(all(1 <= n <= 45 for n in numbers) and self.bonus not in self.balls,
                    f"drawn numbers {numbers} are not seven distinct lotto numbers")
            s.log(f"     drawn {self.balls} + bonus {self.bonus}")
            s.screenshot("05-drawn.png")

    def evaluate(self, shot="06-evaluated.png"):
        s = self.s
        with s.step('evaluate with "당첨결과"'):
            s.click_control("SelectOver")
            total_line = f"    총: {won(TICKETS * 2000)} 원 투자"
            s.wait(lambda: self.baby.childCount and self.baby[self.baby.childCount - 1].name
                   .startswith(total_line), 30, f"the totals line {total_line!r}",
                   show=lambda: [item.name for item in self.baby])
            lines = [item.name for item in self.baby]
            self.results = s.table_rows(self.lst_result)
            s.seen = f"summary {lines}, {len(self.results)} result rows"
            s.check(s.showing(self.lst_result) and not s.showing(self.lst_test),
                    "the result list is not the one shown")
            s.screenshot(shot)

            # Every ticket classified again from the list and the balls.
            winners = {}
            for k, numbers in enumerate(self.tickets):
                prize = prize_of(numbers, self.balls, self.bonus)
                if prize:
                    winners.setdefault(prize, []).append(k + 1)
            counts = {p: len(winners.get(p, [])) for p in range(1, 6)}
            s.log(f"     winners per prize {counts}")

            pool = TICKETS * 2000 // 2
            shares = {1: 0.6, 2: 0.1, 3: 0.1, 4: 0.2}
            amounts = {}
            for p in range(5, 0, -1):
                if counts[p]:
                    amounts[p] = 10000 if p == 5 else math.floor((pool - counts[5] * 10000) * shares[p] / counts[p])
            expected_rows = []
            for p in range(1, 6):
                for ticket in winners.get(p, []):
                    numbers = "".join(f"  {n:02d}" for n in self.tickets[ticket - 1])
                    expected_rows.append([str(ticket), f"{p}등", numbers, f"{won(amounts[p])} 원"])
            for i, (got, want) in enumerate(zip(self.results, expected_rows)):
                s.check(got == want, f"result row {i + 1} reads {got}, expected {want}")
            s.check(len(self.results) == len(expected_rows),
                    f"{len(self.results)} result rows, expected {len(expected_rows)}")

            expected_lines = []
            money = 0
            for p in range(1, 6):
                if counts[p]:
                    expected_lines.append(f"     {p} 등:  ({counts[p]} 장 * {amounts[p]})  =  "
                                          f"{won(counts[p] * amounts[p])} 원")
                    money += counts[p] * amounts[p]
            expected_lines += ["", f"{total_line}    {won(money)} 원 획득"]
            s.check(lines == expected_lines, f"summary lines {lines}, expected {expected_lines}")

    def click_winner(self, shot="07-winning-row.png"):
        s = self.s
        with s.step("click the best winning ticket in the result list"):
            if not self.results:
                s.log("     no winning ticket in this draw; nothing to click")
                return
            row = self.results[0]
            numbers = parse_numbers(row[2], " ")
            ticket = int(row[0])
            s.check(numbers == self.tickets[ticket - 1],
                    f"result row {row} does not show ticket {ticket} {self.tickets[ticket - 1]}")
            cell = self.lst_result.queryTable().getAccessibleAt(0, 1)
            x, y, w, h = s.rel_extents(cell)
            rx, ry, rw, rh = window_rect("LstResult")
            s.check(rx <= x and x + w <= rx + rw and ry <= y and y + h <= ry + rh,
                    f"the first result row lies at {(x, y, w, h)}, outside the list {window_rect('LstResult')}")
            s.click(x + w // 2, y + h // 2)

            cells = self.tally_cells()
            tray = s.find_at("panel", "Picture3", root=self.panel)
            ball_rects = [s.rel_extents(ball[0]) for ball in tray][:6]
            hit = {i for i, b in enumerate(self.balls) if b in numbers}

            def shows_ticket():
                shot_path = s.screenshot(shot)
                image = Image(shot_path)
                marked = set()
                for n, (up, _) in cells.items():
                    x0, y0 = s.rel_extents(up)[:2]
                    colour = image.at(x0 + 3, y0 + 3)
                    if lottodriver.nearest(colour, {"plain": lottodriver.TALLY_PLAIN,
                                                    "marked": lottodriver.TALLY_MARKED}) == "marked":
                        marked.add(n)
                yellow = {i for i, r in enumerate(ball_rects)
                          if image.count(r, lambda c: c[0] > 200 and c[1] > 200 and c[2] < 110) >= 4}
                s.seen = f"tally marked {sorted(marked)}, yellow balls {sorted(yellow)}"
                return marked == set(numbers) and yellow == hit

            s.wait(shows_ticket, 10, f"the tally board to mark {numbers} and balls {sorted(hit)} "
                   f"({[self.balls[i] for i in sorted(hit)]}) to turn yellow", interval=0.3)

    # ---- past draws -----------------------------------------------------

    def past_draws(self):
        s = self.s
        with s.step('open the past-draw table with "분   석"'):
            s.click_control("BtnEx")
            s.wait(lambda: s.showing(self.lst_test) and not s.showing(self.lst_result)
                   and s.row_count(self.lst_test) == 18, 10,
                   "the past-draw table with 18 rows in place of the results",
                   show=self.lists_shown)
            s.check_place(self.lst_test, "LstTest")
            rows = s.table_rows(self.lst_test)
            s.seen = f"table rows {rows[:3]} ... {rows[-1]}"
            want = [["", "17회까지 실제 당첨번호", "", "", "", ""],
                    ["17회", "03   04   09   17   32   37   ", "01", "102", "17", ""]]
            s.check(rows[:2] == want, f"the table starts {rows[:2]}, expected {want}")
            s.check(rows[-1] == ["1회", "10   23   29   33   37   40   ", "16", "172", "29", ""],
                    f"the table ends {rows[-1]}")
            s.check([r[0] for r in rows[1:]] == [f"{r}회" for r in range(17, 0, -1)],
                    "the rounds do not run 17회 down to 1회")
            tally = self.tally_counts()
            s.check(tally[37] == 7 and tally[40] == 7 and tally[5] == 0 and sum(tally.values()) == 102,
                    f"the past-draw counts read {tally}")
            s.screenshot("08-past-draws.png")
        with s.step('close the past-draw table with "분   석"'):
            s.click_control("BtnEx")
            s.wait(lambda: s.showing(self.lst_result) and not s.showing(self.lst_test), 10,
                   "the result list to come back", show=self.lists_shown)
            s.check(s.table_rows(self.lst_result) == self.results,
                    "the result list changed while the table was shown")
            s.screenshot("09-results-again.png")

    def lists_shown(self):
        s = self.s
        return (f"results {'shown' if s.showing(self.lst_result) else 'hidden'}, "
                f"past draws {'shown' if s.showing(self.lst_test) else 'hidden'} "
                f"with {s.row_count(self.lst_test)} rows")

    # ---- save and close -------------------------------------------------

    def save(self, folder=None, done=SAVE_DONE):
        """Saves and checks the file: next to the program, or in folder (an
        installed program's documents folder) with the thanks done."""
        s = self.s
        folder = folder or s.workdir
        with s.step(f'save the tickets with "번호저장" into {folder}'):
            before = datetime.datetime.now().replace(second=0, microsecond=0)
            s.click_control("BtnSave")
            s.answer_box(SAVE_QUESTION, "예", shot="10-save-question.png")
            s.answer_box(done, "확인", shot="11-saved.png")
            after = datetime.datetime.now()
            files = [f for f in os.listdir(folder) if f != "lotto"] if os.path.isdir(folder) else []
            s.seen = f"saved files in {folder}: {files}"
            s.check(len(files) == 1, f"expected one saved file in {folder}, found {files}")
            name = files[0]
            match = re.fullmatch(r"로또번호(\d{8})\.txt", name)
            s.check(match is not None, f"saved file is named {name!r}")
            stamps = set()
            moment = before
            while moment <= after:
                stamps.add(moment.strftime("%m%d%H%M"))
                moment += datetime.timedelta(minutes=1)
            s.check(match.group(1) in stamps, f"file {name} is not stamped with the minute of the save {stamps}")
            path = os.path.join(folder, name)
            shutil.copy(path, os.path.join(s.artifacts, "saved-tickets.txt"))
            with open(path, "rb") as f:
                data = f.read()
            s.check(data.endswith(b"\r\n"), "the file does not end with CR LF")
            text = data.decode("cp949")
            lines = text.split("\r\n")[:-1]
            s.check(all("\n" not in line and "\r" not in line for line in lines), "lines not ended by CR LF")
            s.check(len(lines) == TICKETS + 2, f"the file holds {len(lines)} lines, not {TICKETS + 2}")
            s.check(lines[0] == f'"{FILE_HEADER}"', f"header line {lines[0]!r}")
            s.check(lines[1] == '"' + "-" * 32 + '"', f"separator line {lines[1]!r}")
            for k, numbers in enumerate(self.tickets, start=1):
                want = f'"{k:04d}    ' + "  : ".join(f"{n:02d}" for n in numbers) + '"'
                s.check(lines[k + 1] == want, f"file line {k + 2} is {lines[k + 1]!r}, expected {want!r}")
                s.check(f"{MUST_HAVE:02d}" in lines[k + 1][9:], f"file line {k + 2} lacks {MUST_HAVE:02d}")
            s.log(f"     {name}: {len(lines)} lines, as listed")

    def close(self):
        s = self.s
        with s.step("close the window with the top-right hot spot and answer Yes"):
            s.click_control("btnClose")
            s.answer_box(CLOSE_QUESTION, "예", shot="12-close-question.png", ends_program=True)
            code = s.wait_for_exit(15)
            s.check(code == 0, f"the program ended with exit code {code}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("artifacts")
    parser.add_argument("workdir")
    args = parser.parse_args()

    session = Session(args.program, args.artifacts, args.workdir)
    road = Road(session)
    try:
        road.start()
        road.raise_panel()
        road.type_count()
        road.choose_must_have()
        road.buy()
        road.draw()
        road.evaluate()
        road.click_winner()
        road.past_draws()
        road.save()
        road.close()
    except Exception:  # the step has told what went wrong
        return 1
    finally:
        session.stop()
    print(f"user road passed; screenshots in {args.artifacts}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
