#!/usr/bin/env python3
"""The real game ends cleanly: started under Xvfb in an empty folder, closed
with 終了 and はい, it exits with status 0 (under AddressSanitizer: with no
leak reported).

Usage: clean_exit_e2e.py NUBOTERU
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import XSession  # noqa: E402

END_BUTTON = (516 + 88 + 40, 416 + 20)  # cmdEND in picMENU(0)


def main():
    binary = sys.argv[1]
    session = XSession()
    try:
        with tempfile.TemporaryDirectory() as folder:
            program = session.start([binary, "--seed", "1"], cwd=folder)
            session.wait_for_window("新ヌボテル", 60)
            session.click(*END_BUTTON)
            # The question "終了しますか。"; its default button is はい.
            session.wait_for_window("終了確認", 30)
            subprocess.run(["xdotool", "key", "Return"], env=session.env, check=True)
            try:
                output, _ = program.communicate(timeout=60)
            except subprocess.TimeoutExpired:
                raise AssertionError("the game did not end after 終了 and はい")
            text = output.decode(errors="replace")
            if program.returncode != 0:
                raise AssertionError(f"the game ended with status {program.returncode}:\n{text}")
            print("the game ended with status 0")
    finally:
        session.close()


if __name__ == "__main__":
    main()
