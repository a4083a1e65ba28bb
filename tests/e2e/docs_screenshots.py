"""Takes the README's pictures from the real program: the play slip after
"모두자동" and a live draw, and the side panel after a bulk purchase, a ball
draw, an evaluation and a click on a winning ticket.

usage: tests/e2e/run.sh docs_screenshots.py build/lotto ARTIFACTS DOCS_DIR
"""

import os
import re
import shutil
import sys

import lottodriver
from lottodriver import Session
from user_road import Road


def slot_labels(s, top_twips, count):
    """The labels of one row of the slip (number slots or drawn balls), left to right."""
    y = lottodriver.px(top_twips)
    found = [n for n in s.nodes() if n.getRoleName() == "label" and s.rel_extents(n)[1] == y
             and s.rel_extents(n)[3] == lottodriver.px(255)]
    found.sort(key=lambda n: s.rel_extents(n)[0])
    s.check(len(found) == count, f"found {len(found)} labels at {top_twips} twips, expected {count}")
    return found


def slip_after_draw(road, docs):
    s = road.s
    numbers = slot_labels(s, 3660, 30)  # lblNum: six slots under each game
    drawn = slot_labels(s, 4370, 7)  # lblSelected: the live draw's seven balls
    with s.step('fill all five games with "모두자동"'):
        s.click_control("BtnSelectAll")
        s.wait(lambda: all(re.fullmatch(r"\d+", n.name) for n in numbers), 10,
               "six numbers in every game", show=lambda: [n.name for n in numbers])
    with s.step('run the live draw with "추  첨"'):
        s.click_control("BtnSelect")
        percent = s.find_at("label", "Label2")
        s.wait(lambda: not s.showing(road.buttons["추  첨"]), 5, "the draw to start",
               show=lambda: "추  첨 still shown")
        s.wait(lambda: percent.name == "100 %" and s.showing(road.buttons["추  첨"])
               and all(re.fullmatch(r"\d+", n.name) for n in drawn), 15,
               "the draw to finish with seven numbers",
               show=lambda: f"{percent.name!r}, drawn {[n.name for n in drawn]}")
        s.log(f"     live draw {[n.name for n in drawn]}")
        shutil.copy(s.screenshot("slip-after-draw.png"), os.path.join(docs, "slip-after-draw.png"))


def main():
    program, artifacts, workdir, docs = sys.argv[1:5]
    session = Session(program, artifacts, workdir)
    road = Road(session)
    try:
        road.start()
        slip_after_draw(road, docs)
        road.raise_panel()
        road.type_count()
        road.choose_must_have()
        road.buy()
        road.draw()
        road.evaluate()
        road.click_winner(shot="panel-after-evaluation.png")
        shutil.copy(os.path.join(artifacts, "panel-after-evaluation.png"),
                    os.path.join(docs, "panel-after-evaluation.png"))
        road.close()
    except Exception:  # the step has told what went wrong
        return 1
    finally:
        session.stop()
    print(f"pictures written to {docs}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
