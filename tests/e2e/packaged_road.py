"""The packaged program as a user meets it once installed: it starts, buys
tickets, saves them into the documents folder of the user running it (the
thanks naming that folder, nothing next to the program) and closes.

usage: packaged_road.py PROGRAM ARTIFACTS WORKDIR DOCUMENTS   (inside run.sh)
"""

import os
import sys

import user_road
from lottodriver import Session
from user_road import Road

# Enough to fill a file of several blocks of lines, quick to read back.
user_road.TICKETS = 300


def main():
    program, artifacts, workdir, documents = sys.argv[1:5]
    session = Session(program, artifacts, workdir)
    road = Road(session)
    program_files = sorted(os.listdir(workdir))
    thanks = f"번호들이 요 {documents} 폴더에 가지런히 저장되었습니다. 캄싸함다!!"
    try:
        road.start()
        road.raise_panel()
        road.type_count()
        road.choose_must_have()
        road.buy()
        with session.step(f"the documents folder {documents} is not there before the save"):
            session.check(not os.path.exists(documents), f"{documents} exists already")
        road.save(folder=documents, done=thanks)
        with session.step("nothing was saved next to the program"):
            session.check(sorted(os.listdir(workdir)) == program_files,
                          f"the program's folder {workdir} changed")
        road.close()
    except Exception:  # the step has told what went wrong
        return 1
    finally:
        session.stop()
    print(f"the packaged program saved into {documents} and closed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
