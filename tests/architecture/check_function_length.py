#!/usr/bin/env python3
"""Fails when a function in the sources is longer than the house allows.

A function a newcomer must scroll through to read is a function that hides
its steps. This counts each function's lines from the first line of its
signature to its closing brace, lambdas inside it included. It reads the
tree as clang-format leaves it: namespaces are not indented, so a function
defined outside a class starts at column 0 and its body ends at the next
line that starts with "}" at column 0; an inline member function starts at
column 4 inside a class (of a header, or a source file's own) and ends at the
next "}" at column 4.

Usage: check_function_length.py [--longest N] [--limit L] SRC_DIR
  --longest N  also prints the N longest functions (for notes)
  --limit L    the most lines a function may have (80)
"""
import argparse
import pathlib
import re
import sys

NOT_A_FUNCTION = re.compile(r"^\s*(namespace|class|struct|union|enum|extern|using|typedef|#|//|/\*|\*)")
CONTROL = re.compile(r"^\s*(if|for|while|switch|else|do|try|catch|return)\b")


def signature_name(text):
    """The function's name as its signature spells it, or None when the
    statement is not a function (a variable with a braced initializer)."""
    head = text.split("(")[0]
    # An "=" before the parameters makes a variable, unless it is part of an
    # operator's name (operator==, operator=).
    if "(" not in text or "=" in re.sub(r"\boperator\s*\S+", "", head):
        return None
    if re.search(r"\boperator\b", head):
        return re.search(r"[\w:~]*operator\s*(?:\(\)|[^\s(]+)", text).group(0)
    words = re.findall(r"[~A-Za-z_][\w:~<>,]*", head)
    return words[-1] if words else None


def functions(lines, indent, first=0):
    """(name, first line, lines) of each function defined at `indent` in
    `lines`, which begin at line `first` (from 0) of their file."""
    prefix = " " * indent
    i = 0
    while i < len(lines):
        line = lines[i]
        starts_here = (line.startswith(prefix) and not line.startswith(prefix + " ")
                       and line.strip() and not line.strip().startswith("}"))
        if not starts_here or NOT_A_FUNCTION.match(line) or CONTROL.match(line):
            i += 1
            continue
        # The statement runs to a ";" (a declaration) or a "{" ending a line.
        j = i
        while j < len(lines) and not lines[j].rstrip().endswith(("{", ";")):
            j += 1
        if j >= len(lines) or lines[j].rstrip().endswith(";"):
            i = j + 1
            continue
        head = " ".join(l.strip() for l in lines[i:j + 1])
        name = signature_name(head)
        if lines[j].rstrip().endswith("}") or head.endswith("{}"):
            i = j + 1
            continue
        k = j + 1
        while k < len(lines) and not (lines[k].startswith(prefix + "}")):
            k += 1
        if name:
            yield name, first + i + 1, k - i + 1
        i = k + 1


CLASS_START = re.compile(r"^(class|struct)\b[^;]*\{$")


def class_bodies(lines):
    """(first, lines) of each class defined at column 0 in a source file:
    the classes of a .cpp file's own, whose inline member functions sit at
    column 4 as a header's do."""
    i = 0
    while i < len(lines):
        if CLASS_START.match(lines[i]):
            k = i + 1
            while k < len(lines) and not lines[k].startswith("}"):
                k += 1
            yield i + 1, lines[i + 1:k]
            i = k
        i += 1


def file_functions(path):
    """Functions at column 0, and inline member functions at column 4: in a
    header anywhere, in a source file within its own classes."""
    lines = path.read_text(encoding="utf-8").splitlines()
    yield from functions(lines, 0)
    if path.suffix == ".h":
        yield from functions(lines, 4)
    else:
        for first, body in class_bodies(lines):
            yield from functions(body, 4, first)


def all_functions(src):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        for name, line, count in file_functions(path):
            yield path, name, line, count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--longest", type=int, default=0)
    parser.add_argument("--limit", type=int, default=80)
    parser.add_argument("src")
    args = parser.parse_args()
    found = list(all_functions(pathlib.Path(args.src)))
    for path, name, line, count in sorted(found, key=lambda f: -f[3])[:args.longest]:
        print(f"{count:4} {path}:{line} {name}")
    long = [f for f in found if f[3] > args.limit]
    for path, name, line, count in long:
        print(f"{path}:{line}: {name} is {count} lines long (at most {args.limit})")
    sys.exit(1 if long and not args.longest else 0)


if __name__ == "__main__":
    main()
