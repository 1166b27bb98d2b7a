#!/usr/bin/env python3
"""Two copies of the game on one data folder: only the first keeps its game.

Each round, in a fresh data folder and config folder under one Xvfb:
  1. the first copy starts, deals, and waits for the human's move: its game
     is kept in Kept.txt;
  2. a second copy starts, says once that it keeps nothing (a message box,
     answered with Enter), deals a match of its own and stops it with 中断;
     Kept.txt is still the first's game, byte for byte;
  3. both copies end with SIGTERM (as a session's end ends them), the
     second first; Kept.txt is still the first's game;
  4. a third start offers the first's game, brings it back when Enter says
     yes: the human's row shows as many cards as the kept hand, and it keeps
     what it shows when it ends.

Usage: two_copies_e2e.py NUBOTERU ROUNDS
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402
from window_e2e import cards_in_row, wait_for  # noqa: E402

START_BUTTON = (516 + 40, 416 + 20)       # cmdSTART in picMENU(0)
STOP_BUTTON = (516 + 88 + 40, 416 + 20)   # cmdSTOP in picMENU(1)
TITLE = "新ヌボテル"


def windows_of(session, program):
    found = subprocess.run(["xdotool", "search", "--all", "--pid", str(program.pid),
                            "--onlyvisible", "--name", "."],
                           env=session.env, capture_output=True, text=True)
    return found.stdout.split()


def place_of(session, window):
    """Where a window's client area is on the screen (no window manager: no frame)."""
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                              env=session.env, capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in geometry.split())
    return int(fields["X"]), int(fields["Y"])


def key(session, window, keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=session.env, check=True)
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], env=session.env, check=True)


def answer(session, program, what, keys):
    """Waits for the program's message box (a second window) and answers it."""
    box = wait_for(what, lambda: len(windows_of(session, program)) == 2
                   and windows_of(session, program), 30)
    key(session, box[-1], keys)
    wait_for(f"{what} answered", lambda: len(windows_of(session, program)) == 1, 30)


def end(program, what):
    program.send_signal(signal.SIGTERM)
    try:
        output, _ = program.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        program.kill()
        raise AssertionError(f"{what} did not end after SIGTERM")
    if program.returncode != 0:
        raise AssertionError(f"{what} ended with status {program.returncode}:\n"
                             f"{output.decode(errors='replace')}")


def kept(folder):
    try:
        with open(os.path.join(folder, "Kept.txt"), "rb") as file:
            return file.read()
    except FileNotFoundError:
        return None


def game_of(text):
    """A kept file's game, without its play log and its check: the log
    grows by a line as a game comes back."""
    return [line for line in (text or b"").split(b"\n")
            if not line.startswith((b"log ", b"line ", b"crc "))]


def log_of(text):
    return [line for line in (text or b"").split(b"\n") if line.startswith(b"line ")]


def one_round(session, binary, work, number):
    data = os.path.join(work, "data")
    env = dict(session.env, XDG_CONFIG_HOME=os.path.join(work, "config"),
               NUBOTERU_TIME_SCALE="0.1")

    def start(seed):
        program = subprocess.Popen([binary, "--seed", str(seed), "--data-dir", data], cwd=work,
                                   env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        window = wait_for("a window", lambda: windows_of(session, program), 60)[0]
        session.origin = place_of(session, window)
        return program

    first = start(1)
    time.sleep(1)
    session.click(*START_BUTTON)
    # The human leads the first game after start-up: the table waits for a
    # click, and the kept game holds the open offer.
    wait_for("the first copy's game kept",
             lambda: (kept(data) or b"").find(b"\noffer 1 ") >= 0, 60)
    firsts = kept(data)

    second = start(2)
    answer(session, second, "the second copy's message", "Return")
    time.sleep(0.5)
    session.click(*START_BUTTON)
    time.sleep(2)
    session.click(*STOP_BUTTON)
    answer(session, second, "the question of 中断", "alt+y")
    if kept(data) != firsts:
        raise AssertionError(f"round {number}: the second copy changed the first's kept game")
    end(second, "the second copy")
    if kept(data) != firsts:
        raise AssertionError(f"round {number}: the second copy's end changed the kept game")
    end(first, "the first copy")
    if kept(data) != firsts:
        raise AssertionError(f"round {number}: the first copy did not keep what it showed")

    third = start(3)
    # It asks whether to go on with the game kept: Enter says yes.
    answer(session, third, "the question of the kept game", "Return")
    time.sleep(1)
    if game_of(kept(data)) != game_of(firsts):
        raise AssertionError(f"round {number}: the third start did not bring back the game")
    if not log_of(firsts) or log_of(kept(data))[:len(log_of(firsts))] != log_of(firsts):
        raise AssertionError(f"round {number}: the game came back without its log")
    # "hand 1 N card...": the human's hand in the kept game.
    held = int(firsts.split(b"\nhand 1 ", 1)[1].split(b" ", 1)[0])
    shown = cards_in_row(session.screenshot(), 1)
    if shown != held:
        raise AssertionError(f"round {number}: the human's row shows {shown} cards, "
                             f"the kept game's hand {held}")
    end(third, "the third start")
    if game_of(kept(data)) != game_of(firsts):
        raise AssertionError(f"round {number}: the game brought back was not kept again")


def main():
    binary, rounds = sys.argv[1], int(sys.argv[2])
    session = XSession()
    try:
        for number in range(1, rounds + 1):
            with tempfile.TemporaryDirectory() as work:
                one_round(session, binary, work, number)
            print(f"round {number}: only the first copy's game was kept and brought back")
    finally:
        session.close()


if __name__ == "__main__":
    main()
