#!/usr/bin/env python3
"""Fails when a source file includes a box it must not.

The boxes of src/ depend one way, as ARROWS says. Nothing below ui
includes Qt, so the core, its tests and the simulator build on a machine
without it. Every include is read, whichever way it is written: "box/x.h"
and <box/x.h> name the box; a bare "x.h" is the including file's own
folder, or one of the headers the build makes (GENERATED).

Usage: check_includes.py SRC_DIR
"""
import pathlib
import re
import sys

# What each box may include besides itself and the standard library: the
# arrows of the house, in one table.
ARROWS = {
    "game": set(),
    "ai": {"game"},
    "engine": {"ai", "game"},
    "store": {"game"},
    "match": {"engine", "ai", "store", "game"},
    "ui": {"match", "store", "game", "assets", "version"},
    "app": {"ui", "match", "engine", "ai", "store", "game", "assets", "version"},
}
QT_FREE = {"game", "ai", "engine", "store", "match"}
# Headers the build makes or finds on its include path, by the box they
# stand for.
GENERATED = {"assets.h": "assets", "card_decks.h": "assets", "nuboteru_version.h": "version"}

# The window drives a match only through its named commands and reads it
# only through its questions: never the engine behind it.
WINDOW_NEVER = re.compile(r"\.engine\(\)|\bmatch_?(\.|->)Run\(")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]+|Qt[A-Za-z]*/.*|q[a-z0-9_]+\.h)$")


def target_box(header, quote, path, src):
    """The box a header belongs to, or None for the system's own."""
    first = header.split("/")[0]
    if "/" in header and (first in ARROWS or (src / first).is_dir()):
        return first
    if header in GENERATED:
        return GENERATED[header]
    if quote == '"':
        if (path.parent / header).is_file():
            return path.relative_to(src).parts[0]
        return f"an unknown place ({header})"
    return None


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        box = path.relative_to(src).parts[0]
        if box not in ARROWS:
            yield f"{path}: in no known box ({box}); add it to {__file__}"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if box == "ui" and WINDOW_NEVER.search(line.split("//")[0]):
                yield f"{path}:{number}: ui/ must not reach the engine behind the match"
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"{path}:{number}"
            if box in QT_FREE and QT_HEADER.match(header):
                yield f"{where}: {box}/ must not include Qt ({header})"
                continue
            target = target_box(header, quote, path, src)
            if target is not None and target != box and target not in ARROWS[box]:
                yield f"{where}: {box}/ must not include {target}/ ({header})"


def main():
    found = list(problems(pathlib.Path(sys.argv[1])))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
