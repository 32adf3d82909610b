#!/usr/bin/env python3
"""Checks that README.md says what is true about the interface languages: while some string
tables hold no translation, it says how many of them are still empty and does not claim that
the interface speaks every language."""

import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "i18n"))
import ts_tables  # noqa: E402

TABLES = os.path.join(ROOT, "resources", "i18n")


def translated(path):
    for messages in ts_tables.load(path).contexts.values():
        for m in messages:
            if m.finished and m.translation and m.translation != ts_tables.MARKER:
                return True
    return False


def main():
    total = len(ts_tables.CODES)
    empty = sum(1 for code in ts_tables.CODES if not translated(os.path.join(TABLES, f"{code}.ts")))
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        readme = " ".join(f.read().split())

    failures = []
    stated = f"{empty} of the {total} language tables are still empty"
    if empty:
        if stated not in readme:
            failures.append(f"README does not say {stated!r}")
        claim = re.search(r"speaks \d+ languages", readme)
        if claim:
            failures.append(f"README claims {claim.group(0)!r} while {empty} tables are empty")
    elif "tables are still empty" in readme:
        failures.append("README says tables are still empty, but every table is translated")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
