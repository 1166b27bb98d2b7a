#!/usr/bin/env python3
"""The real game in a real X server, played as a person plays it.

Starts `nuboteru --seed N` under Xvfb on an empty folder, waits for the
window, presses ｹﾞｰﾑ開始 and checks that each of the four rows shows five
cards (the human leads the first game after start-up, so the table waits for
a click and the deal can be looked at), then ticks ｵｰﾄﾌﾟﾚｲ and waits until
the game has ended: every row shows its score label. Screenshots of both
moments are left beside the test for a person to look at.

Usage: window_e2e.py NUBOTERU_BINARY OUTPUT_DIR
"""
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402

# Where things are, in window pixels (the window sits at the screen's origin).
ROW_TOP = {2: 0, 3: 116, 4: 232, 1: 348}  # the rows' outer top edges
ROW_BORDER = 2                             # the sunken border around a row
CARD_LEFT, CARD_STEP, CARD_WIDTH = 40, 16, 72
START_BUTTON = (516 + 40, 416 + 20)        # cmdSTART in picMENU(0)
AUTOPLAY_BOX = (604 + 6, 8 + 6)            # chkAUTOPLAY
SCORE_LABEL = (412 + 4, 84 + 12)           # lblSCORE(p), row coordinates
SCORE_BACKGROUND = (0xC0, 0xFF, 0xFF)
WINDOW_BACKGROUND = (0xFF, 0xFF, 0xC0)


def is_felt(rgb):
    r, g, b = rgb
    return g > 120 and r < 110 and b < 110


def cards_in_row(screen, player):
    """How many cards a row shows, from where its last card ends.

    Cards overlap 16 pixels apart from x = 40 and the last one is whole, so
    the right edge of the painted cards tells their number.
    """
    y = ROW_TOP[player] + ROW_BORDER + 10 + 48
    right = None
    for x in range(20, 400):
        if not is_felt(screen[ROW_BORDER + x, y]):
            right = x
    if right is None:
        return 0
    return round((right + 1 - CARD_LEFT - CARD_WIDTH) / CARD_STEP) + 1


def wait_for(what, check, timeout):
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.2)


def main():
    binary, out_dir = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    session = XSession()
    try:
        with tempfile.TemporaryDirectory() as folder:
            # A fast clock: the turn loop's second and the flights in a tenth.
            session.start([binary, "--seed", "20261213", "--data-dir", folder], cwd=folder,
                          extra_env={"NUBOTERU_TIME_SCALE": "0.1"})
            session.wait_for_window("新ヌボテル")
            # Painted once the gap between the rows and the score frame shows
            # the window's colour.
            wait_for("the window's first paint",
                     lambda: session.screenshot()[508, 300] == WINDOW_BACKGROUND, 10)
            session.screenshot(os.path.join(out_dir, "e2e-before.png"))

            session.click(*START_BUTTON)

            def dealt():
                s = session.screenshot()
                counts = {p: cards_in_row(s, p) for p in ROW_TOP}
                return counts if all(n == 5 for n in counts.values()) else None

            counts = wait_for("five cards in each row", dealt, 15)
            session.screenshot(os.path.join(out_dir, "e2e-dealt.png"))
            print("dealt:", counts)

            session.click(*AUTOPLAY_BOX)

            def game_over():
                s = session.screenshot()
                return all(s[ROW_BORDER + SCORE_LABEL[0],
                             ROW_TOP[p] + ROW_BORDER + SCORE_LABEL[1]] == SCORE_BACKGROUND
                           for p in ROW_TOP)

            wait_for("the end of the game (every row's score shown)", game_over, 180)
            session.screenshot(os.path.join(out_dir, "e2e-game-end.png"))
            if session.program.poll() is not None:
                raise AssertionError(f"the game ended with status {session.program.returncode}")
            print("the game was played to its end under autoplay")
    finally:
        session.close()


if __name__ == "__main__":
    main()
