#!/usr/bin/env python3
"""Checks that every source folder includes only the folders below it, and that the logic
libraries include no widget or painting headers.

    check_layers.py SOURCE_ROOT [QT_WIDGETS_INCLUDE_DIR]

SOURCE_ROOT holds src/ (and tests/, tools/, bench/, checked by the library they build on).
Prints one line per offending include and exits 1 when there is any.
"""
import os
import re
import sys

# Each folder of src/ and what it may include, lowest first. A folder may include itself.
ALLOWED = {
    "platform": [],
    "text": ["platform"],
    "sound": ["text", "platform"],
    "vault": ["sound", "text", "platform"],
    "import": ["vault", "sound", "text", "platform"],
    "sync": ["vault", "sound", "text", "platform"],
    "icons": ["sync", "import", "vault", "sound", "text", "platform"],
    "design": ["icons", "sync", "import", "vault", "sound", "text", "platform"],
    "window": ["design", "icons", "sync", "import", "vault", "sound", "text", "platform"],
    "shell": ["window", "design", "icons", "sync", "import", "vault", "sound", "text", "platform"],
}
# Folders that must build without Widgets and never paint.
LOGIC = {"platform", "text", "sound", "vault", "import", "sync", "icons"}
PAINTING = {"QPainter", "QPainterPath", "QPaintDevice", "QPaintEngine", "QtWidgets", "QtSvgWidgets"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")


def widget_headers(qt_widgets_dir):
    if not qt_widgets_dir or not os.path.isdir(qt_widgets_dir):
        return set()
    return {name for name in os.listdir(qt_widgets_dir) if not name.endswith(".h")} | {
        "QtWidgets/" + name for name in os.listdir(qt_widgets_dir)}


def sources(folder):
    for base, _, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(base, name)


def check_file(path, area, widgets, problems, root):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    for kind, target in INCLUDE.findall(text):
        where = os.path.relpath(path, root)
        if kind == '"':
            top = target.split("/", 1)[0]
            if "/" in target and top in ALLOWED and top != area and top not in ALLOWED[area]:
                problems.append(f"{where}: {area} may not include {target}")
        elif area in LOGIC:
            name = target.split("/")[-1]
            if target in widgets or name in PAINTING or target.startswith("QtWidgets/"):
                problems.append(f"{where}: {area} is a logic library and may not include <{target}>")


def check(root, qt_widgets_dir=None):
    widgets = widget_headers(qt_widgets_dir)
    problems = []
    src = os.path.join(root, "src")
    for area in sorted(os.listdir(src)):
        folder = os.path.join(src, area)
        if not os.path.isdir(folder):
            continue
        if area not in ALLOWED:
            problems.append(f"src/{area}: a folder the layer table does not know")
            continue
        for path in sources(folder):
            check_file(path, area, widgets, problems, root)
    # Tests of a logic library build without Widgets too.
    tests = os.path.join(root, "tests")
    for area in sorted(LOGIC):
        folder = os.path.join(tests, area)
        if os.path.isdir(folder):
            for path in sources(folder):
                with open(path, encoding="utf-8", errors="replace") as handle:
                    for kind, target in INCLUDE.findall(handle.read()):
                        if kind == "<" and (target in widgets or target.startswith("QtWidgets/")):
                            problems.append(f"{os.path.relpath(path, root)}: tests of {area} may not include <{target}>")
    return problems


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip())
        return 2
    problems = check(argv[1], argv[2] if len(argv) > 2 else None)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
