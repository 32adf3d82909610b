#!/usr/bin/env python3
"""Checks the interface's string tables.

    lint.py [--complete] FOLDER

Every <code>.ts in FOLDER must parse, carry its code as its language, use only the contexts
Shell, Localizable and Welcome, hold each key once per context, and give every finished
translation exactly the placeholders of its key. The English table must not name Mac-only
things in its translations.

With --complete, FOLDER must hold exactly one table per interface language, every translation
must be finished and non-empty, and every table must hold exactly the keys of the English table,
context by context. With --sources DIR (repeatable), every key of the English table must appear
as a string literal in the C and C++ files below DIR (adjacent literals joined, escapes read).
Problems go to stdout, one per line; the exit status is 1 when there are any.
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


def unescape(body):
    """The text of a C++ string literal's body."""
    out = []
    i = 0
    simple = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "?": "?", "0": "\0", "r": "\r"}
    while i < len(body):
        c = body[i]
        if c != "\\" or i + 1 >= len(body):
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in "uU":
            width = 4 if n == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif n == "x":
            digits = re.match(r"[0-9a-fA-F]+", body[i + 2:]).group(0)
            out.append(chr(int(digits, 16)))
            i += 2 + len(digits)
        else:
            out.append(simple.get(n, n))
            i += 2
    return "".join(out)


def source_literals(text):
    """The string literals of a C++ file, adjacent ones joined; comments and character literals
    are skipped."""
    found = []
    current = None
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
            continue
        if text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
            continue
        if c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            continue
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            piece = unescape(text[i + 1:j])
            current = piece if current is None else current + piece
            i = j + 1
            continue
        if c.isspace() or (current is not None and text.startswith(("u8", "u", "U", "L"), i) and
                           text[i:i + 3].lstrip("u8UL").startswith('"')):
            # Whitespace, or the prefix of a literal that continues the current one.
            i += 1 if c.isspace() else (2 if text.startswith("u8", i) else 1)
            continue
        if current is not None:
            found.append(current)
            current = None
        i += 1
    if current is not None:
        found.append(current)
    return found


def literals_below(folders):
    found = set()
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith((".cpp", ".h", ".hpp", ".cc", ".c")):
                    with open(os.path.join(root, name), encoding="utf-8") as f:
                        found.update(source_literals(f.read()))
    return found


def completeness(folder, codes, sources):
    problems = []
    try:
        english = ts_tables.load(os.path.join(folder, "en.ts"))
    except (ValueError, OSError) as error:
        return [f"{os.path.join(folder, 'en.ts')}: {error}"]
    expected = {context: [m.source for m in messages] for context, messages in english.contexts.items()}
    for code in codes:
        path = os.path.join(folder, f"{code}.ts")
        try:
            table = ts_tables.load(path)
        except (ValueError, OSError):
            continue  # reported by lint_table
        for context, messages in table.contexts.items():
            for m in messages:
                if not m.finished:
                    problems.append(f"{path}: {context}: {m.source!r}: unfinished translation")
                elif not m.translation or m.translation == ts_tables.MARKER:
                    problems.append(f"{path}: {context}: {m.source!r}: empty translation")
        if code == "en":
            continue
        for context in ts_tables.CONTEXTS:
            have = {m.source for m in table.contexts.get(context, [])}
            want = expected.get(context, [])
            for key in want:
                if key not in have:
                    problems.append(f"{path}: {context}: {key!r}: key missing")
            for key in sorted(have - set(want)):
                problems.append(f"{path}: {context}: {key!r}: stale key (not in the English table)")
    if sources:
        used = literals_below(sources)
        for context, keys in expected.items():
            for key in keys:
                if key not in used:
                    problems.append(f"{os.path.join(folder, 'en.ts')}: {context}: {key!r}: stale key (no code uses it)")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--complete", action="store_true")
    parser.add_argument("--sources", action="append", default=[])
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
        problems += completeness(args.folder, [c for c in codes if c in ts_tables.CODES], args.sources)

    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
