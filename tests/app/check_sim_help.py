#!/usr/bin/env python3
"""nuboteru-sim's --help (or -h): on standard output, nothing on standard
error, status 0; every option of its usage line is described on a line of
its own, and the exit statuses are told.

Usage: check_sim_help.py SIMULATOR FLAG
"""
import re
import subprocess
import sys

# Every status the simulator ends with, as the help must tell it.
STATUSES = ("0", "2", "3", "4", "5")


def main():
    sim, flag = sys.argv[1:3]
    result = subprocess.run([sim, flag], capture_output=True, text=True)
    problems = []
    if result.returncode != 0 or result.stderr:
        problems.append(f"status {result.returncode}, standard error {result.stderr!r}")
    text = result.stdout
    if not text.startswith("usage: nuboteru-sim "):
        problems.append("it does not begin with the usage line")
    usage = text.split("\n\n", 1)[0]
    options = sorted(set(re.findall(r"--[a-z][a-z-]*", usage)))
    if len(options) < 10:
        problems.append(f"the usage line names only {options}")
    for option in options:
        if not re.search(rf"^  (-h, )?{option}\b", text, re.M):
            problems.append(f"{option} is in the usage line but not described")
    statuses = text.split("Exit status:", 1)
    if len(statuses) < 2:
        problems.append("no exit status is told")
    else:
        for status in STATUSES:
            if not re.search(rf"\b{status}\b", statuses[1]):
                problems.append(f"exit status {status} is not told")
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
