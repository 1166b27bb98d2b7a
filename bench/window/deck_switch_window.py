#!/usr/bin/python3
"""The game's memory as the player switches card decks in 追加設定, again and
again, under a private Xvfb.

Each switch is a player's: E opens 追加設定, the deck list takes the next
deck (the built-in one after the last), the preview is read, OK, and the
table reads the deck. The game starts on the built-in deck; after each switch
the script prints the game's resident set size, then, for each deck, how far
its last showing is from its first. Before the first switch 追加設定 is opened
and cancelled once, and the memory read: what the dialog itself costs the
first time is not a deck's. Figures are printed, never checked.

Usage: deck_switch_window.py GAME [SWITCHES [SCALE [DECKS]]]
SWITCHES: 50 unless given (2 in a short run); SCALE: the table's --scale, 1
unless given; DECKS: the first so many decks of the list, all unless given. The waits are long enough for the largest deck on this
machine's two cores; on a slower one, a figure may be read mid-switch.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from xsession import XSession  # noqa: E402

# The game runs as it always does, even in a short run.
SHORT = os.environ.pop("NUBOTERU_BENCH_SHORT", None) is not None
SWITCHES = 2 if SHORT else int(sys.argv[2]) if len(sys.argv) > 2 else 50
SCALE = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
# How many decks of the list the switches go through: all fifteen (the
# built-in one and the fourteen of Debian's package) unless given.
DECKS = int(sys.argv[4]) if len(sys.argv) > 4 else 15
# In 追加設定's client area at the table's own size.
DECK_LIST = (187, 305)
OK_BUTTON = (130, 225)
PREVIEW_SECONDS = 3.0
TABLE_SECONDS = 3.5


def resident_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


def main():
    game = os.path.abspath(sys.argv[1])
    session = XSession(width=max(1024, int(697 * SCALE) + 400),
                       height=max(768, int(465 * SCALE) + 300))
    try:
        with tempfile.TemporaryDirectory() as folder:
            config = os.path.join(folder, "config")
            program = session.start([game, "--seed", "5", "--scale", str(SCALE),
                                     "--data-dir", folder], cwd=folder,
                                    extra_env={"XDG_CONFIG_HOME": config})
            session.wait_for_window("ヌボテル")
            time.sleep(2)

            def key(name):
                subprocess.run(["xdotool", "key", name], env=session.env, check=True)

            def click(x, y):
                subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                               env=session.env, check=True)

            first = {}
            last = {}
            print(f"at the start (the built-in deck): {resident_kb(program.pid)} kB", flush=True)
            key("e")
            session.wait_for_window("追加設定")
            key("Escape")
            time.sleep(TABLE_SECONDS)
            print(f"追加設定 opened and cancelled: {resident_kb(program.pid)} kB", flush=True)
            for switch in range(1, SWITCHES + 1):
                key("e")
                session.wait_for_window("追加設定")
                left, top = session.origin
                click(left + round(DECK_LIST[0] * SCALE), top + round(DECK_LIST[1] * SCALE))
                time.sleep(0.5)
                key("Escape")  # the list's popup closes; the list keeps the focus
                deck = switch % DECKS
                key("Home" if deck == 0 else "Down")  # the next deck, or back to the first
                time.sleep(PREVIEW_SECONDS)
                click(left + round(OK_BUTTON[0] * SCALE), top + round(OK_BUTTON[1] * SCALE))
                time.sleep(TABLE_SECONDS)
                rss = resident_kb(program.pid)
                first.setdefault(deck, rss)
                last[deck] = rss
                print(f"{switch:3d} deck {deck:2d}: {rss} kB", flush=True)
            drift = max((abs(last[d] - first[d]) for d in first), default=0)
            print(f"the same deck shown again: at most {drift} kB from its first showing")
    finally:
        session.close()


if __name__ == "__main__":
    main()
