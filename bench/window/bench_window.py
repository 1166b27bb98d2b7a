#!/usr/bin/python3
"""What the window costs, measured beside a bare Qt window in one run.

Under a private Xvfb:
- first paint: from the start of the process to the first change of its
  window's pixels (an X Damage event), median of warm runs;
- memory (resident set) after start-up and, for the game, after a whole
  match played under autoplay;
- processor time while idle, while a game waits for the human, and while an
  autoplay game runs at the default speed, with the frames painted per
  second during that game (Damage events of the window).

- a resize: from asking the X server for a new window size to the last
  change of the window's pixels that follows (the table laid out and painted
  again at its new scale).

Figures are printed, never checked: speed is measured, not asserted.

The game is measured twice, keeping its game across a restart (as it does
unless told otherwise) and not keeping it (追加設定's 終了時のゲームを次回に続ける
unticked). Every phase has a data folder and a config of its own: a game one
phase kept (the program is killed at its end, in the middle of an autoplay
game) never comes back in the next one, nor does a tick or a window size.

Usage: bench_window.py GAME BARE_WINDOW [SCALE [MATCHES]]
SCALE (default 1) opens the game's table at that multiple of its size
(--scale); every point clicked or read is scaled with it. MATCHES (default
1) whole matches are played one after another under autoplay in one
process, and its memory is read after the first and after the last.
Needs Debian's python3-xlib (this script runs /usr/bin/python3 on purpose).

With NUBOTERU_BENCH_SHORT set (the tests' short run) every phase runs, but
briefly: two starts, a second or three of each load, two resizes and the
first game of one match at a twentieth of the pace; nothing it prints is a
figure to quote.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "tests", "e2e"))
from xsession import XSession  # noqa: E402

# The programs measured run as they always do, even in a short run.
SHORT = os.environ.pop("NUBOTERU_BENCH_SHORT", None) is not None
RUNS = 2 if SHORT else 7
LOAD_SECONDS = 1 if SHORT else 5  # idle, and waiting for the human
AUTOPLAY_SECONDS = 3 if SHORT else 20
RESIZES = 1 if SHORT else 5  # each to 1.3 times the size and back
TIME_SCALE = "0.02" if SHORT else "0.05"  # the pace of the whole matches
GAMES = 1 if SHORT else 5  # of each whole match
SCALE = float(sys.argv[3]) if len(sys.argv) > 3 else 1.0
MATCHES = 1 if SHORT else int(sys.argv[4]) if len(sys.argv) > 4 else 1
SCREEN = (max(1024, int(697 * SCALE) + 400), max(768, int(465 * SCALE) + 300))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
START_BUTTON = (516 + 40, 416 + 20)
AUTOPLAY_BOX = (604 + 6, 8 + 6)
CONTINUE_BUTTON = (516 + 40, 416 + 20)  # cmdCONT, where cmdSTART is in the other menu
NEXT_GAME_BUTTON = (300 + 92 + 38, 288 + 72 + 16)
ROW_TOP = {2: 0, 3: 116, 4: 232, 1: 348}
SCORE_LABEL = (2 + 412 + 4, 2 + 84 + 12)
SCORE_BACKGROUND = (0xC0, 0xFF, 0xFF)
PASS_POINT = (2 + 408 + 10, 348 + 2 + 84 + 10)  # cmdPASS in the human's row


def scaled(point):
    """A point of the table at its own size, in the window at SCALE."""
    return (round(point[0] * SCALE), round(point[1] * SCALE))


def pass_shown(screen):
    """The pass button's light green (the style shades #80FF80), not the felt."""
    r, g, b = screen[scaled(PASS_POINT)]
    return g > 230 and 120 < r < 220 and 120 < b < 220

PANEL_POINT = (300 + 8, 288 + 30)
PANEL_BACKGROUND = (0xFF, 0xE0, 0xC0)


class Watcher:
    """Damage events of the program's top-level window."""

    def __init__(self, display_name):
        self.d = display.Display(display_name)
        self.d.damage_query_version()
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.d.sync()
        self.window = None
        self.damage = None

    def watch_new_window(self, deadline):
        """Waits for a top-level window to be mapped; returns the time of its
        first paint."""
        while time.monotonic() < deadline:
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == X.MapNotify and self.window is None:
                    self.window = event.window
                    self.damage = self.window.damage_create(damage.DamageReportNonEmpty)
                    self.d.sync()
                elif (self.damage is not None and
                      event.type == self.d.extension_event.DamageNotify):
                    when = time.monotonic()
                    self.d.damage_subtract(self.damage)
                    self.d.sync()
                    return when
            time.sleep(0.0005)
        raise TimeoutError("no window painted")

    def count_frames(self, seconds):
        """Paints of the window per second over `seconds`, as a list."""
        counts = [0] * int(seconds)
        start = time.monotonic()
        while True:
            elapsed = time.monotonic() - start
            if elapsed >= seconds:
                return counts
            while self.d.pending_events():
                event = self.d.next_event()
                if event.type == self.d.extension_event.DamageNotify:
                    counts[min(int(elapsed), len(counts) - 1)] += 1
                    self.d.damage_subtract(self.damage)
                    self.d.sync()
            time.sleep(0.001)

    def close(self):
        self.d.close()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_percent(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / seconds


class Phase:
    """A data folder and a config of a phase's own, removed after it; the
    game keeps its game across a restart there, or not."""

    def __init__(self, keeping=True):
        self.temporary = tempfile.TemporaryDirectory()
        self.folder = self.temporary.name
        self.env = {"XDG_DATA_HOME": os.path.join(self.folder, "data"),
                    "XDG_CONFIG_HOME": os.path.join(self.folder, "config")}
        for path in self.env.values():
            os.makedirs(path)
        if not keeping:
            os.makedirs(os.path.join(self.env["XDG_CONFIG_HOME"], "nuboteru"))
            with open(os.path.join(self.env["XDG_CONFIG_HOME"], "nuboteru", "nuboteru.conf"),
                      "w") as conf:
                conf.write("[game]\nkeepOnClose=false\n")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.temporary.cleanup()


def first_paint_ms(argv, phase):
    session = XSession(*SCREEN)
    try:
        watcher = Watcher(session.display)
        start = time.monotonic()
        # The game keeps its files in the phase's own folders, not the user's.
        session.start(argv, cwd=phase.folder, extra_env=phase.env)
        painted = watcher.watch_new_window(start + 30)
        watcher.close()
        session.wait_for_window(".")  # where it is, for clicks and pixels
        time.sleep(1.0)
        return 1000 * (painted - start), resident_mb(session.program.pid), session
    except BaseException:
        session.close()
        raise


def wait_for(what, check, timeout):
    deadline = time.monotonic() + timeout
    while not check():
        if time.monotonic() > deadline:
            raise TimeoutError(f"timed out waiting for {what}")
        time.sleep(0.2)


def scores_shown(session):
    s = session.screenshot()
    return all(s[scaled((SCORE_LABEL[0], ROW_TOP[p] + SCORE_LABEL[1]))] == SCORE_BACKGROUND
               for p in ROW_TOP)


def measure(name, argv, phase, game):
    paints, memory = [], []
    for run in range(RUNS):
        ms, mb, session = first_paint_ms(argv, phase)
        if run > 0:  # the first run warms the caches
            paints.append(ms)
            memory.append(mb)
        if run < RUNS - 1:
            session.close()
    pid = session.program.pid
    try:
        print(f"{name}: first paint {statistics.median(paints):.0f} ms "
              f"(median of {len(paints)} warm runs, min {min(paints):.0f}, "
              f"max {max(paints):.0f}); {statistics.median(memory):.1f} MB after start")
        print(f"{name}: idle {cpu_percent(pid, LOAD_SECONDS):.2f} % of a core")
        if not game:
            return
        session.click(*scaled(START_BUTTON))
        # The computers play until the human has a card to play; then the
        # pass button shows and the table waits.
        wait_for("the human's move", lambda: pass_shown(session.screenshot()), 60)
        time.sleep(1)
        print(f"{name}: waiting for the human {cpu_percent(pid, LOAD_SECONDS):.2f} % of a core")
        times = resize_ms(session, session.wait_for_window("新ヌボテル"))
        print(f"{name}: a resize re-lays and repaints in {statistics.median(times):.0f} ms "
              f"(median of {len(times)}, max {max(times):.0f})")
        watcher = Watcher(session.display)
        window = watcher.d.create_resource_object("window", int(
            session.wait_for_window("新ヌボテル"), 0))
        watcher.window = window
        watcher.damage = window.damage_create(damage.DamageReportNonEmpty)
        watcher.d.sync()
        session.click(*scaled(AUTOPLAY_BOX))
        before = cpu_seconds(pid)
        frames = watcher.count_frames(AUTOPLAY_SECONDS)
        load = 100 * (cpu_seconds(pid) - before) / AUTOPLAY_SECONDS
        watcher.close()
        print(f"{name}: autoplay at the default speed {load:.2f} % of a core; "
              f"frames per second: peak {max(frames)}, median {statistics.median(frames):.0f}")
    finally:
        session.close()


def resize_ms(session, window_id):
    """Times from a new window size to the last change of its pixels."""
    watcher = Watcher(session.display)
    window = watcher.d.create_resource_object("window", int(window_id, 0))
    watcher.window = window
    watcher.damage = window.damage_create(damage.DamageReportNonEmpty)
    watcher.d.sync()
    sizes = [(round(697 * SCALE * 1.3), round(465 * SCALE * 1.3)),
             (round(697 * SCALE), round(465 * SCALE))] * RESIZES
    times = []
    for w, h in sizes:
        start = time.monotonic()
        subprocess.run(["xdotool", "windowsize", window_id, str(w), str(h)], env=session.env,
                       check=True)
        last = None
        while time.monotonic() < start + 0.5:
            while watcher.d.pending_events():
                event = watcher.d.next_event()
                if event.type == watcher.d.extension_event.DamageNotify:
                    last = time.monotonic()
                    watcher.d.damage_subtract(watcher.damage)
                    watcher.d.sync()
            time.sleep(0.0005)
        if last is not None:
            times.append(1000 * (last - start))
    watcher.close()
    return times


def whole_matches_mb(argv, phase, matches):
    """Resident memory after the first and after the last of `matches` whole
    matches of five games, played one after another under autoplay."""
    session = XSession(*SCREEN)
    try:
        session.start(argv, cwd=phase.folder,
                      extra_env=dict(phase.env, NUBOTERU_TIME_SCALE=TIME_SCALE))
        session.wait_for_window("新ヌボテル")
        time.sleep(1)
        session.click(*scaled(AUTOPLAY_BOX))
        after = []
        for match in range(matches):
            if match > 0:
                # A new match on a match not saved asks whether to save it:
                # Esc answers いいえ (the box is given the keyboard first: there
                # is no window manager to do it).
                session.click(*scaled(START_BUTTON))
                box = session.wait_for_window("新規ｹﾞｰﾑ", timeout=10)
                subprocess.run(["xdotool", "windowfocus", "--sync", box, "key", "Escape"],
                               env=session.env, check=True)
                session.wait_for_window("新ヌボテル")  # where the table is, again
                wait_for(f"match {match + 1}", lambda: not scores_shown(session), 10)
            else:
                session.click(*scaled(START_BUTTON))
            for game in range(1, GAMES + 1):
                wait_for(f"the end of game {game}", lambda: scores_shown(session), 300)
                if game < GAMES:
                    session.click(*scaled(CONTINUE_BUTTON))
                    wait_for("the continuation panel",
                             lambda: session.screenshot()[scaled(PANEL_POINT)] ==
                             PANEL_BACKGROUND, 10)
                    session.click(*scaled(NEXT_GAME_BUTTON))
                    wait_for(f"game {game + 1}", lambda: not scores_shown(session), 10)
            time.sleep(1)
            after.append(resident_mb(session.program.pid))
            print(f"  after match {match + 1}: {after[-1]:.1f} MB", file=sys.stderr, flush=True)
        return after[0], after[-1]
    finally:
        session.close()


def main():
    game, bare = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    scale = ["--scale", str(SCALE)]
    print(f"table scale {SCALE}")
    with Phase() as phase:
        measure("bare Qt window", [bare], phase, game=False)
    for keeping in (False, True):
        with Phase(keeping) as phase:
            name = "新ヌボテル, game " + ("kept" if keeping else "not kept")
            measure(name, [game, "--seed", "1"] + scale, phase, game=True)
    for keeping in (False, True):
        with Phase(keeping) as phase:
            name = "新ヌボテル, game " + ("kept" if keeping else "not kept")
            first, last = whole_matches_mb([game, '--seed', '2'] + scale, phase, MATCHES)
            what = "its first game" if SHORT else "a whole match"
            print(f"{name}: {first:.1f} MB after {what} under autoplay"
                  + (f", {last:.1f} MB after {MATCHES}" if MATCHES > 1 else ""))


if __name__ == "__main__":
    main()
