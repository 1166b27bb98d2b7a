#!/usr/bin/env python3
"""How strong the strong player is: the simulator plays the same deals twice,
once with the strong player in one seat and once with the standard player
there, and this compares the two.

usage: strength.py SIM [--matches N] [--seed S] [--seat P] [--deals K]
                      [--jobs J] [--reports DIR]

The strong player looks at its default number of sampled deals a decision,
or at K with --deals. Both runs are dealt from the same generator
(--deal-seed), so each match is paired with itself. The matches are split
into J parts (2 by default, one a core), each part with seeds of its own
(S, S + 1, ...), played side by side.

Prints the share of matches the seat wins in each run with a 95 % (Wilson)
interval, the paired difference, the seat's mean total; then, below a line
of its own, the processor time of the strong player's decisions (mean, p99,
p99.9, max). Everything above that line depends only on the arguments: it is
the same byte for byte on any machine and under any load. With --reports the
simulator's reports stay in DIR (standard-J.txt, strong-J.txt);
`grep -c ^total DIR/strong-*.txt` follows a long run.
"""
import argparse
import math
import os
import re
import subprocess
import tempfile

TOTAL = re.compile(r"^total (-?\d+) (-?\d+) (-?\d+) (-?\d+) winner (\d)$")
TIMES_LINE = "-- processor time (not the same from run to run) --"


def start(sim, args, workdir, report):
    """Starts the simulator with its report in the file report, so that a
    long run's progress can be followed: grep -c ^total REPORT."""
    out = open(report, "w")
    return subprocess.Popen([sim] + args, cwd=workdir, stdout=out, stderr=subprocess.PIPE,
                            text=True), out


def finish(proc, out, report):
    _, err = proc.communicate()
    out.close()
    if proc.returncode != 0:
        raise SystemExit(f"the simulator failed ({proc.returncode}): {err}")
    matches = []
    with open(report) as lines:
        for line in lines:
            m = TOTAL.match(line.rstrip("\n"))
            if m:
                matches.append(([int(t) for t in m.groups()[:4]], int(m.group(5))))
    return matches


def wilson(wins, n, z=1.96):
    p = wins / n
    centre = (p + z * z / (2 * n)) / (1 + z * z / n)
    half = z * math.sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n)
    return p, centre - half, centre + half


def percentile(ordered, q):
    """The smallest time with at least a share q of them at or below it."""
    rank = max(1, math.ceil(q * len(ordered)))
    return ordered[rank - 1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sim")
    parser.add_argument("--matches", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=20261213)
    parser.add_argument("--seat", type=int, default=1)
    parser.add_argument("--deals", type=int, help="sampled deals a decision (default: the player's)")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--reports", help="keep the reports in this folder")
    a = parser.parse_args()
    a.sim = os.path.abspath(a.sim)
    jobs = max(1, min(a.jobs, a.matches))
    budget = ["--strong-deals", str(a.deals)] if a.deals else []

    standard, strong, times = [], [], []
    with tempfile.TemporaryDirectory() as workdir:  # no settings file of anyone's
        reports = a.reports or workdir
        running = []
        for j in range(jobs):
            count = a.matches // jobs + (1 if j < a.matches % jobs else 0)
            seed = str(a.seed + j)
            common = ["--seed", seed, "--deal-seed", seed, "--matches", str(count)]
            names = [os.path.join(reports, f"{kind}-{j + 1}.txt") for kind in ("standard", "strong")]
            timesFile = os.path.join(workdir, f"times-{j + 1}.txt")
            running.append((start(a.sim, common, workdir, names[0]), names[0],
                            start(a.sim, common + ["--strong", str(a.seat), "--strong-times",
                                                   timesFile] + budget, workdir, names[1]),
                            names[1], timesFile))
        for (std_proc, std_out), std_name, (strong_proc, strong_out), strong_name, timesFile \
                in running:
            standard += finish(std_proc, std_out, std_name)
            strong += finish(strong_proc, strong_out, strong_name)
            with open(timesFile) as lines:
                times += [float(line) for line in lines]
    n = len(strong)
    assert n == len(standard) == a.matches, (n, len(standard))
    seat = a.seat - 1

    print(f"{n} matches in {jobs} parts, seeds from {a.seed}, the strong player in seat "
          f"{a.seat}, " + (f"{a.deals} sampled deals a decision" if a.deals
                           else "its default budget"))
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
    sd = math.sqrt(sum((d - mean) ** 2 for d in diffs) / (n - 1)) if n > 1 else 0.0
    print(f"paired difference in matches won: {100 * mean:+.1f} points "
          f"± {100 * 1.96 * sd / math.sqrt(n):.1f} (95 %)")
    tdiffs = [t2[seat] - t1[seat] for (t1, _), (t2, _) in zip(standard, strong)]
    tmean = sum(tdiffs) / n
    tsd = math.sqrt(sum((d - tmean) ** 2 for d in tdiffs) / (n - 1)) if n > 1 else 0.0
    print(f"paired difference in the seat's total: {tmean:+.1f} ± {1.96 * tsd / math.sqrt(n):.1f}")
    print(f"decisions that looked ahead: {len(times)}")
    print(TIMES_LINE)
    ordered = sorted(times)
    if ordered:
        print(f"processor time a decision: mean {sum(ordered) / len(ordered):.2f} ms, "
              f"p99 {percentile(ordered, 0.99):.2f} ms, p99.9 {percentile(ordered, 0.999):.2f} ms, "
              f"max {ordered[-1]:.2f} ms")


if __name__ == "__main__":
    main()
