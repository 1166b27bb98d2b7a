#!/usr/bin/env python3
"""How strong the strong player is: the simulator plays the same deals twice,
once with the strong player in one seat and once with the standard player
there, and this compares the two.

usage: strength.py SIM [--matches N] [--seed S] [--seat P] [--deals K | --time]
                      [--reports DIR]

--deals K looks at K sampled deals a decision (the default, 400: the same
figures on every machine); --time looks for up to 25 ms a decision instead,
as the window's player does. Both runs are dealt from the same generator
(--deal-seed), so each match is paired with itself. Prints the share of
matches the seat wins in each run with a 95 % (Wilson) interval, the paired
difference, the seat's mean total and the times of the decisions. With
--reports the simulator's two reports stay in DIR (standard.txt, strong.txt);
`grep -c ^total DIR/strong.txt` follows a long run.
"""
import argparse
import math
import os
import re
import subprocess
import sys
import tempfile
import time

TOTAL = re.compile(r"^total (-?\d+) (-?\d+) (-?\d+) (-?\d+) winner (\d)$")


def run(sim, args, workdir, report):
    """Runs the simulator with its report in the file report, so that a long
    run's progress can be followed: grep -c ^total REPORT."""
    started = time.monotonic()
    with open(report, "w") as out:
        done = subprocess.run([sim] + args, cwd=workdir, stdout=out, stderr=subprocess.PIPE,
                              text=True, check=True)
    matches = []
    for line in open(report):
        m = TOTAL.match(line.rstrip("\n"))
        if m:
            matches.append(([int(t) for t in m.groups()[:4]], int(m.group(5))))
    return matches, done.stderr, time.monotonic() - started


def wilson(wins, n, z=1.96):
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return p, centre - half, centre + half


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--matches", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--seat", type=int, default=1)
    parser.add_argument("--deals", type=int, default=400)
    parser.add_argument("--time", action="store_true")
    parser.add_argument("--reports", help="keep the two reports in this folder")
    a = parser.parse_args()
    a.sim = os.path.abspath(a.sim)

    common = ["--seed", str(a.seed), "--deal-seed", str(a.seed), "--matches", str(a.matches)]
    budget = [] if a.time else ["--strong-deals", str(a.deals)]
    with tempfile.TemporaryDirectory() as workdir:  # no settings file of anyone's
        reports = a.reports or workdir
        standard, _, _ = run(a.sim, common, workdir, os.path.join(reports, "standard.txt"))
        strong, times, seconds = run(a.sim, common + ["--strong", str(a.seat)] + budget, workdir,
                                     os.path.join(reports, "strong.txt"))
    n = len(strong)
    assert n == len(standard) == a.matches, (n, len(standard))
    seat = a.seat - 1

    print(f"{n} matches, seed {a.seed}, the strong player in seat {a.seat}, "
          + ("up to 25 ms a decision" if a.time else f"{a.deals} sampled deals a decision"))
    print(f"{'':22} {'matches won':>28} {'mean total':>11} {'others':>8}")
    for name, games in (("standard seat", standard), ("strong seat", strong)):
        wins = sum(1 for _, w in games if w == a.seat)
        p, lo, hi = wilson(wins, n)
        mean = sum(t[seat] for t, _ in games) / n
        others = sum(sum(t) - t[seat] for t, _ in games) / (3 * n)
        print(f"{name:22} {wins:6} = {100 * p:5.1f} % [{100 * lo:4.1f}, {100 * hi:4.1f}] "
              f"{mean:11.1f} {others:8.1f}")
    diffs = [(w2 == a.seat) - (w1 == a.seat) for (_, w1), (_, w2) in zip(standard, strong)]
    mean = sum(diffs) / n
    sd = math.sqrt(sum((d - mean) ** 2 for d in diffs) / (n - 1))
    print(f"paired difference in matches won: {100 * mean:+.1f} points "
          f"± {100 * 1.96 * sd / math.sqrt(n):.1f} (95 %)")
    tdiffs = [t2[seat] - t1[seat] for (t1, _), (t2, _) in zip(standard, strong)]
    tmean = sum(tdiffs) / n
    tsd = math.sqrt(sum((d - tmean) ** 2 for d in tdiffs) / (n - 1))
    print(f"paired difference in the seat's total: {tmean:+.1f} ± {1.96 * tsd / math.sqrt(n):.1f}")
    sys.stdout.write(times.replace("nuboteru-sim: ", ""))
    print(f"the strong run took {seconds:.0f} s")


if __name__ == "__main__":
    main()
