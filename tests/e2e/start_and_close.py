"""Starts the program, checks its window and closes it by its own close hot
spot: enough to show that an installed copy runs.

usage: start_and_close.py PROGRAM ARTIFACTS WORKDIR   (inside run.sh)
"""

import sys

from lottodriver import Session
from user_road import Road


def main():
    program, artifacts, workdir = sys.argv[1:4]
    session = Session(program, artifacts, workdir)
    road = Road(session)
    try:
        road.start()
        road.close()
    except Exception:  # the step has told what went wrong
        return 1
    finally:
        session.stop()
    print("the program started and closed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
