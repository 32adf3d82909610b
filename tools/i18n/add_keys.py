#!/usr/bin/env python3
"""Appends keys missing from the English table, each translated as itself.

    add_keys.py [--table resources/i18n/en.ts] [--context Localizable] [--from FILE] [KEY ...]
    add_keys.py --init          # writes an empty table for every code that has none

Keys come from the arguments and from FILE (one key per line). A key already present in any
context is left alone. Keys that name Mac-only things are listed afterwards: give them their
Linux wording in the English table by hand (the lint refuses English text that still names them).
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ts_tables  # noqa: E402
from lint import MAC_WORDS  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "i18n"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("keys", nargs="*")
    parser.add_argument("--table", default=os.path.join(TABLES, "en.ts"))
    parser.add_argument("--context", default="Localizable", choices=ts_tables.CONTEXTS)
    parser.add_argument("--from", dest="from_file")
    parser.add_argument("--init", action="store_true")
    args = parser.parse_args()

    if args.init:
        folder = os.path.dirname(args.table)
        for code in ts_tables.CODES:
            path = os.path.join(folder, f"{code}.ts")
            if not os.path.exists(path):
                ts_tables.write(path, ts_tables.empty_table(code))
                print(f"created {path}")
        return 0

    keys = list(args.keys)
    if args.from_file:
        with open(args.from_file, encoding="utf-8") as f:
            keys += [line.rstrip("\n") for line in f if line.strip()]

    table = ts_tables.load(args.table)
    known = table.sources()
    added = []
    for key in keys:
        if key in known:
            continue
        table.contexts.setdefault(args.context, []).append(ts_tables.Message(key, key))
        known.add(key)
        added.append(key)
    ts_tables.write(args.table, table)

    for key in added:
        print(f"added: {key}")
    needs_wording = [k for k in added if MAC_WORDS.search(k)]
    for key in needs_wording:
        print(f"give Linux wording: {key}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
