#!/usr/bin/env python3
"""Fails when a source file includes a box it must not.

The boxes of src/ depend one way: engine -> ai -> game, store -> game,
present -> engine and store, ui -> present, app -> everything. Nothing below ui includes Qt, so
the core, its tests and the simulator build on a machine without it.

Usage: check_includes.py SRC_DIR
"""
import pathlib
import re
import sys

# What each box may include besides itself (and the standard library).
ALLOWED = {
    "game": set(),
    "ai": {"game"},
    "engine": {"ai", "game"},
    "store": {"game"},
    "present": {"engine", "ai", "store", "game"},
    "ui": {"present", "engine", "ai", "store", "game", "assets"},
    "app": {"ui", "present", "engine", "ai", "store", "game", "assets"},
}
QT_FREE = {"game", "ai", "engine", "store", "present"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^(Q[A-Za-z0-9_]+|Qt[A-Za-z]*/.*|q[a-z0-9_]+\.h)$")


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        box = path.relative_to(src).parts[0]
        if box not in ALLOWED:
            yield f"{path}: in no known box ({box}); add it to {__file__}"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"{path}:{number}"
            if quote == "<":
                if box in QT_FREE and QT_HEADER.match(header):
                    yield f"{where}: {box}/ must not include Qt ({header})"
                continue
            target = header.split("/")[0] if "/" in header else box
            if target != box and target not in ALLOWED[box]:
                yield f"{where}: {box}/ must not include {target}/ ({header})"


def main():
    found = list(problems(pathlib.Path(sys.argv[1])))
    for problem in found:
        print(problem)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
