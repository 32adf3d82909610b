#!/usr/bin/env python3
"""Checks the interface's string tables.

    lint.py [--complete] FOLDER

Every <code>.ts in FOLDER must parse, carry its code as its language, use only the contexts
Shell, Localizable and Welcome, hold each key once per context, and give every finished
translation exactly the placeholders of its key. The English table must not name Mac-only
things in its translations. With --complete, FOLDER must hold exactly one table per interface
language. Problems go to stdout, one per line; the exit status is 1 when there are any.
"""

import argparse
import os
import re
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ts_tables  # noqa: E402

MAC_WORDS = re.compile(r"Touch ID|Keychain|iCloud|VoiceOver|\bMac\b|\bmacOS\b|\bFinder\b")


def lint_table(path, code):
    problems = []
    try:
        table = ts_tables.load(path)
    except (ValueError, OSError) as error:
        return [f"{path}: {error}"]
    if table.language != ts_tables.language_attribute(code):
        problems.append(f"{path}: language is {table.language!r}, expected {ts_tables.language_attribute(code)!r}")
    for context, messages in table.contexts.items():
        if context not in ts_tables.CONTEXTS:
            problems.append(f"{path}: unknown context {context!r}")
        seen = set()
        for m in messages:
            where = f"{path}: {context}: {m.source!r}"
            if m.source in seen:
                problems.append(f"{where}: key appears twice")
            seen.add(m.source)
            if not m.source:
                problems.append(f"{where}: empty key")
            if not m.finished or not m.translation or m.translation == ts_tables.MARKER:
                continue
            expected = ts_tables.signature(m.source)
            actual = ts_tables.signature(m.translation)
            if expected != actual:
                problems.append(f"{where}: placeholders differ: key {expected}, translation {actual}")
            if code == "en" and MAC_WORDS.search(m.translation):
                problems.append(f"{where}: English text names a Mac-only thing")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--complete", action="store_true")
    args = parser.parse_args()

    problems = []
    names = sorted(n for n in os.listdir(args.folder) if n.endswith(".ts"))
    codes = [n[:-3] for n in names]
    for name, code in zip(names, codes):
        if code not in ts_tables.CODES:
            problems.append(f"{os.path.join(args.folder, name)}: {code!r} is not an interface language")
        problems += lint_table(os.path.join(args.folder, name), code)
    if args.complete:
        for code in ts_tables.CODES:
            if code not in codes:
                problems.append(f"{args.folder}: no table for {code!r}")

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
