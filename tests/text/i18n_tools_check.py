#!/usr/bin/env python3
"""Runs the table lint over planted faults and clean tables, and add_keys.py over a copy of a
table. Expected findings are written out by hand from the fixture files."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LINT = os.path.join(ROOT, "tools", "i18n", "lint.py")
ADD_KEYS = os.path.join(ROOT, "tools", "i18n", "add_keys.py")
BAD = os.path.join(HERE, "fixtures", "lint_bad")
GOOD = os.path.join(HERE, "fixtures", "lint_good")
LRELEASE = sys.argv[1] if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lrelease"

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(*args):
    return subprocess.run([sys.executable, *args], capture_output=True, text=True)


bad = run(LINT, BAD)
check(bad.returncode == 1, f"lint over planted faults exits 1, got {bad.returncode}")
expected = [
    "de.ts: Localizable: 'Error %d': placeholders differ",
    "de.ts: Localizable: 'Saved %d': placeholders differ",
    "de.ts: Localizable: 'Twice': key appears twice",
    "de.ts: unknown context 'Menus'",
    "en.ts: Localizable: 'The Keychain refused the request (error %d).': English text names a Mac-only thing",
    "fr.ts: language is 'de', expected 'fr'",
    "ru.ts: not well-formed XML",
    "xx.ts: 'xx' is not an interface language",
]
for line in expected:
    check(line in bad.stdout, f"lint reports {line!r}")
check("Draft" not in bad.stdout, "lint leaves unfinished translations alone")
check(len(bad.stdout.splitlines()) == len(expected), f"lint reports only the planted faults:\n{bad.stdout}")

good = run(LINT, GOOD)
check(good.returncode == 0 and good.stdout == "", f"clean tables pass:\n{good.stdout}")
complete = run(LINT, "--complete", GOOD)
check(complete.returncode == 1 and "no table for 'zh-Hant'" in complete.stdout, "--complete wants every language")

with tempfile.TemporaryDirectory() as tmp:
    table = os.path.join(tmp, "en.ts")
    shutil.copy(os.path.join(GOOD, "en.ts"), table)
    keys = os.path.join(tmp, "keys.txt")
    with open(keys, "w", encoding="utf-8") as f:
        f.write("Sure, 100% sure.\nCopied %d <logins> & more\n\nCopied %d <logins> & more\nYour Mac is asleep.\n")
    added = run(ADD_KEYS, "--table", table, "--from", keys)
    check(added.returncode == 0, f"add_keys succeeds: {added.stderr}")
    check("give Linux wording: Your Mac is asleep." in added.stderr, "add_keys names keys that need Linux wording")
    sys.path.insert(0, os.path.join(ROOT, "tools", "i18n"))
    import ts_tables

    loaded = ts_tables.load(table)
    sources = [m.source for m in loaded.contexts["Localizable"]]
    check(sources == ["This Mac has no Touch ID.", "Sure, 100% sure.", "Copied %d <logins> & more", "Your Mac is asleep."],
          f"add_keys appends each missing key once, in order: {sources}")
    check(loaded.contexts["Localizable"][0].translation == "This computer has no fingerprint reader.",
          "add_keys keeps existing translations")
    after = run(LINT, tmp)
    check(after.returncode == 1 and after.stdout.count("Mac-only") == 1 and "Your Mac is asleep." in after.stdout,
          f"lint then asks for the Linux wording of the new key only:\n{after.stdout}")
    lrelease = subprocess.run([LRELEASE, "-silent", table, "-qm", os.path.join(tmp, "en.qm")],
                              capture_output=True, text=True)
    check(lrelease.returncode == 0 and os.path.getsize(os.path.join(tmp, "en.qm")) > 0, "lrelease reads the written table")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
