#!/usr/bin/env python3
"""The play log beside the table of the real game, on a 1920 x 1080 screen:
opened at 2x and at 1.5x, it covers nothing of the table; it stays open
for the next start after 終了 and after SIGTERM alike.

Usage: play_log_e2e.py NUBOTERU [SHOTS_FOLDER]
"""
import os
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402

END_BUTTON = (516 + 88 + 40, 416 + 20)  # cmdEND in picMENU(0), at the table's own size


def geometry(session, window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         env=session.env, capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in out.split())
    return (int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"]))


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and
            a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


def log_kept_open(config):
    with open(config, encoding="utf-8") as f:
        return "playLog=true" in f.read()


def main():
    binary = sys.argv[1]
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    with tempfile.TemporaryDirectory() as home:
        config_home = os.path.join(home, "config")
        config = os.path.join(config_home, "nuboteru", "nuboteru.conf")
        os.makedirs(os.path.dirname(config))
        with open(config, "w", encoding="utf-8") as f:
            f.write("[window]\nplayLog=true\n")
        extra_env = {"HOME": home, "XDG_CONFIG_HOME": config_home,
                     "XDG_DATA_HOME": os.path.join(home, "data")}
        for scale, ending in (("2", "終了"), ("1.5", "SIGTERM")):
            session = XSession(1920, 1080)
            try:
                program = session.start([binary, "--seed", "1", "--scale", scale],
                                        cwd=home, extra_env=extra_env)
                table = session.wait_for_window("新ヌボテル", 60)
                log = session.wait_for_window("プレイの記録", 30)
                table_at, log_at = geometry(session, table), geometry(session, log)
                if shots:
                    session.screenshot(os.path.join(shots, f"play-log-at-{scale}.png"))
                if overlap(table_at, log_at):
                    raise AssertionError(f"at {scale}x the log {log_at} covers the table {table_at}")
                if log_at[0] + log_at[2] > 1920 or log_at[0] < 0 or table_at[0] < 0:
                    raise AssertionError(f"at {scale}x the log {log_at} or the table {table_at} "
                                         "leaves the screen")
                print(f"at {scale}x: the table at {table_at}, the log at {log_at}")
                if ending == "終了":
                    session.origin = table_at[:2]
                    factor = float(scale)
                    session.click(round(END_BUTTON[0] * factor), round(END_BUTTON[1] * factor))
                    session.wait_for_window("終了確認", 30)
                    subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)
                else:
                    program.send_signal(signal.SIGTERM)
                try:
                    program.communicate(timeout=60)
                except subprocess.TimeoutExpired:
                    raise AssertionError(f"the game did not end after {ending}")
                if not log_kept_open(config):
                    raise AssertionError(f"after {ending} the log is no longer kept open")
                print(f"after {ending}: the log stays open for the next start")
            finally:
                session.close()


if __name__ == "__main__":
    main()
