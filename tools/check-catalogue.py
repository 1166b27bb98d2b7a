#!/usr/bin/env python3
"""Fails the build when the English catalogue is not complete.

Runs lupdate over the window's sources into a copy of the catalogue, the
way `make translations` updates the real one, and reads what came out: a
unit the sources have and the catalogue lacks comes out unfinished, a unit
the catalogue has and the sources no longer say comes out vanished (or
obsolete), and a unit left untranslated stays unfinished. Any of these is
named with its context and its text, and the build stops, so that no
message ships in one language only.

Usage: check-catalogue.py LUPDATE CATALOGUE STAMP [-IINCLUDE_DIR] SOURCE_DIR...
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def incomplete(catalogue: pathlib.Path):
    """(kind, context, source) for every unit that is not finished."""
    root = ElementTree.parse(catalogue).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "vanished", "obsolete"):
                yield kind, name, source
                continue
            forms = translation.findall("numerusform")
            texts = [f.text or "" for f in forms] if forms else [translation.text or ""]
            if any(not text.strip() for text in texts):
                yield "empty", name, source


def main():
    lupdate, catalogue, stamp = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    # A folder given as -I... is where the sources' includes are found: a
    # class's context is its name with its namespace only when lupdate reads
    # the header that declares it.
    includes = [a for a in sys.argv[4:] if a.startswith("-I")]
    sources = [a for a in sys.argv[4:] if not a.startswith("-I")]
    with tempfile.TemporaryDirectory() as work:
        copy = pathlib.Path(work) / catalogue.name
        shutil.copyfile(catalogue, copy)
        run = subprocess.run(
            [lupdate, "-silent", "-locations", "none", *includes, "-source-language", "ja",
             "-target-language", "en", *sources, "-ts", str(copy)],
            capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            sys.exit(f"lupdate failed on {catalogue}")
        found = list(incomplete(copy))
    if found:
        words = {"unfinished": "new or untranslated", "empty": "translated as nothing",
                 "vanished": "no longer in the sources", "obsolete": "no longer in the sources"}
        for kind, context, source in found:
            print(f"{catalogue.name}: {words[kind]}: [{context}] {source!r}", file=sys.stderr)
        sys.exit(f"{len(found)} unit(s) of {catalogue.name} need work: run `make translations`, "
                 "translate what is unfinished and remove what vanished")
    stamp.write_text("complete\n")


if __name__ == "__main__":
    main()
