#!/usr/bin/env python3
"""Fails when any box but the window holds a text the player reads.

The engine, the computer players and the card model tell facts; the middle
box (match/) says what the table and the dialogs show of them as messages
and their values; the store says why a file could not be used as values;
the program's start (app/) passes them on. The words the player reads
belong to the window (ui/), where a translation replaces them. So no
Japanese character may stand in their code. A comment may still quote what
the player sees.

Usage: check_words.py SRC_DIR
"""
import pathlib
import re
import sys

# Every box but the window's.
WORDLESS_BOXES = ("game", "ai", "engine", "match", "store", "app")

# Kana, kanji and the full- and half-width forms the game's texts use.
JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")


def code_only(text):
    """The text with its comments blanked out, strings and characters kept."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            i = n if end < 0 else end + 2
            out.append(" ")
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def problems(src: pathlib.Path):
    for box in WORDLESS_BOXES:
        for path in sorted((src / box).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            code = code_only(path.read_text(encoding="utf-8"))
            for number, line in enumerate(code.splitlines(), 1):
                found = JAPANESE.search(line)
                if found:
                    yield f"{path}:{number}: a player's text in {box}/ ({found.group()!r})"


def main():
    found = list(problems(pathlib.Path(sys.argv[1])))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
