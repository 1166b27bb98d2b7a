#!/usr/bin/env python3
"""Checks a report of nuboteru-sim --trace against the rules, worked out here
independently of the engine: whose turn it is, that every card played follows
the card in force, that a chain is answered only by a chain card and drawn
whole, what an 8 and the joker declare, the scores, the next leader, the
totals and the match winner (default card points, winner rule 1).

Usage: nuboteru-sim --trace ... | check_report.py [--keep-leader]
"""
import sys


def suit(card):
    return (card - 1) // 13


def number(card):
    return (card - 1) % 13 + 1


def points(card):
    if card == 53:
        return 15
    n = number(card)
    return 11 if n == 1 else 10 if n >= 11 else n


class Checker:
    def __init__(self, keep_leader):
        self.keep_leader = keep_leader
        self.errors = []
        self.games = 0
        self.plays = 0
        self.next_leader = None
        self.leader = None
        self.totals = [0] * 4

    def fail(self, what, line):
        self.errors.append(f"{what}: {' '.join(line)}")

    def deal(self, line):
        self.current, self.field = int(line[1]), int(line[2])
        self.chain, self.direction = 0, 1

    def step(self, line):
        player = int(line[1])
        if player != self.current:
            self.fail(f"player {self.current} was to move", line)
        if line[0] == "draw":
            if int(line[2]) != max(self.chain, 1):
                self.fail(f"the chain was {self.chain}", line)
            self.chain = 0
        else:
            self.play(int(line[2]), line)
        self.current = (self.current - 1 + self.direction) % 4 + 1

    def play(self, card, line):
        self.plays += 1
        declared = int(line[line.index("declare") + 1]) if "declare" in line else None
        if card == 53:
            if self.chain > 0:
                self.fail("a joker answers no chain", line)
            if int(line[line.index("target") + 1]) == int(line[1]):
                self.fail("a joker's target is an opponent", line)
            self.chain, self.field = 0, declared
            return
        follows = suit(card) == suit(self.field) or number(card) == number(self.field)
        if not follows and number(card) != 8:
            self.fail(f"does not follow {self.field}", line)
        if self.chain > 0 and not (follows and number(card) <= 3):
            self.fail("only an A, 2 or 3 answers a chain", line)
        if number(card) == 8:
            if declared is None or number(declared) != 8:
                self.fail("an 8 declares an 8", line)
            self.chain, self.field = 0, declared
            return
        self.field = card
        if number(card) <= 3:
            self.chain += number(card)
        elif number(card) == 11:
            self.chain, self.direction = 0, -self.direction

    def game(self, lines):
        self.games += 1
        head, hands, score = lines[0], lines[1:5], lines[6]
        game_no = int(head[1].split(".")[1])
        leader = int(head[3])
        # A match's first game is led by the last game's lowest scorer; so is
        # every other game, unless the leader is kept.
        if self.keep_leader and game_no > 1:
            if leader != self.leader:
                self.fail(f"player {self.leader} leads again", head)
        elif self.next_leader is not None and leader != self.next_leader:
            self.fail(f"player {self.next_leader} was to lead", head)
        self.leader = leader
        expected, best, lowest, winner = [], 999999, None, 0
        for p, hand in enumerate(hands, start=1):
            cards = [int(c) for c in hand[2:]]
            multiplier = 2 ** sum(1 for c in cards if c != 53 and number(c) == 8)
            total = sum(points(c) for c in cards)
            expected.append(total * multiplier)
            if total * multiplier < best:
                best, lowest = total * multiplier, p
            if total == 0:
                winner = p
        if winner:
            expected[winner - 1] = -sum(expected)
        if [int(s) for s in score[1:]] != expected:
            self.fail(f"scores should be {expected}", score)
        self.next_leader = lowest
        self.totals = expected if game_no == 1 else [a + b for a, b in zip(self.totals, expected)]

    def total(self, line):
        totals = [int(t) for t in line[1:5]]
        if totals != self.totals:
            self.fail(f"totals should be {self.totals}", line)
        winner = min(range(4), key=lambda k: (totals[k], k)) + 1
        if int(line[6]) != winner:
            self.fail(f"player {winner} wins", line)


def main():
    checker = Checker("--keep-leader" in sys.argv)
    lines = [line.split() for line in sys.stdin if line.strip()]
    i = 0
    while i < len(lines):
        kind = lines[i][0]
        if kind == "deal":
            checker.deal(lines[i])
        elif kind in ("play", "draw"):
            checker.step(lines[i])
        elif kind == "game":
            checker.game(lines[i:i + 7])
            i += 6
        elif kind == "total":
            checker.total(lines[i])
        i += 1
    for error in checker.errors[:20]:
        print(error)
    print(f"{checker.games} games, {checker.plays} plays, {len(checker.errors)} faults")
    if checker.games == 0 or checker.errors:
        sys.exit(1)


main()
