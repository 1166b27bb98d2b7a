#!/usr/bin/env python3
"""The catalogue's check stops the build on each kind of unfinished work.

A source folder with two units and catalogues in five states: complete
(passes), lacking a new unit, keeping one the sources dropped, with one
left untranslated, and with a plural form translated as nothing (each
fails, naming the unit).

Usage: check_catalogue_test.py CHECKER LUPDATE
"""
import pathlib
import subprocess
import sys
import tempfile

SOURCE = """
#include <QCoreApplication>
QString A() { return QCoreApplication::translate("Words", "残り%n枚", nullptr, 3); }
QString B() { return QCoreApplication::translate("Words", "変えません"); }
"""

PLURAL_OK = ('<message numerus="yes"><source>残り%n枚</source><translation>'
             '<numerusform>%n card left</numerusform><numerusform>%n cards left</numerusform>'
             '</translation></message>')
SINGLE_OK = '<message><source>変えません</source><translation>No change</translation></message>'


def catalogue(*messages):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="en" sourcelanguage="ja">\n<context><name>Words</name>\n'
            + "\n".join(messages) + "\n</context>\n</TS>\n")


CASES = [
    # name, catalogue, passes, a word the failure names
    ("complete", catalogue(PLURAL_OK, SINGLE_OK), True, None),
    ("a new unit missing", catalogue(PLURAL_OK), False, "変えません"),
    ("a unit the sources dropped",
     catalogue(PLURAL_OK, SINGLE_OK,
               '<message><source>消えた</source><translation>Gone</translation></message>'),
     False, "消えた"),
    ("a unit untranslated",
     catalogue(PLURAL_OK, '<message><source>変えません</source>'
                          '<translation type="unfinished"></translation></message>'),
     False, "変えません"),
    ("a plural form empty",
     catalogue('<message numerus="yes"><source>残り%n枚</source><translation>'
               '<numerusform>%n card left</numerusform><numerusform></numerusform>'
               '</translation></message>', SINGLE_OK),
     False, "残り%n枚"),
]


def main():
    checker, lupdate = sys.argv[1], sys.argv[2]
    failed = []
    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        sources = work / "src"
        sources.mkdir()
        (sources / "words.cpp").write_text(SOURCE, encoding="utf-8")
        for name, text, passes, named in CASES:
            ts = work / "nuboteru_en.ts"
            ts.write_text(text, encoding="utf-8")
            before = ts.read_bytes()
            stamp = work / "stamp"
            stamp.unlink(missing_ok=True)
            run = subprocess.run([sys.executable, checker, lupdate, str(ts), str(stamp),
                                  str(sources)], capture_output=True, text=True)
            if ts.read_bytes() != before:
                failed.append(f"{name}: the check changed the catalogue")
            if passes != (run.returncode == 0) or passes != stamp.exists():
                failed.append(f"{name}: expected {'a pass' if passes else 'a failure'}, "
                              f"got status {run.returncode}\n{run.stderr}")
            elif named and named not in run.stderr:
                failed.append(f"{name}: the failure does not name {named!r}:\n{run.stderr}")
    for problem in failed:
        print(problem)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
