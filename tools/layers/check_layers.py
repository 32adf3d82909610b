#!/usr/bin/env python3
"""Checks that every source folder includes only the folders below it, that the vault window's
own folders do the same, and that the logic libraries include no widget or painting headers.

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
# The vault window's folders, one way: its frame (the files at the top of src/window/) may
# include every folder; an area only itself and what lies below the areas; parts/ itself and
# model/; model/ nothing else of the window. Areas never include one another or the frame.
WINDOW = "window"
WINDOW_FRAME = ""
WINDOW_AREAS = {"door", "welcome", "logins", "sheets", "settings"}
WINDOW_BELOW = {"parts": ["model"], "model": []}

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


def window_part(inside):
    """The window's folder of a path under src/window/: "" for the frame, else the folder."""
    parts = inside.split("/")
    return WINDOW_FRAME if len(parts) == 1 else parts[0]


def window_may_include(part, target):
    if part == WINDOW_FRAME or target == part:
        return True
    if target == WINDOW_FRAME:
        return False
    if part in WINDOW_AREAS:
        return target in WINDOW_BELOW
    return target in WINDOW_BELOW.get(part, [])


def included(path, target, src):
    """Where a quoted include leads, relative to src/: beside the including file when such a
    file exists there (so "../area/x.h" cannot slip past), else from the include root."""
    src = os.path.abspath(src)
    beside = os.path.abspath(os.path.join(os.path.dirname(path), target))
    if os.path.isfile(beside) and beside.startswith(src + os.sep):
        return os.path.relpath(beside, src).replace(os.sep, "/")
    return os.path.normpath(target).replace(os.sep, "/")


def check_file(path, area, widgets, problems, root):
    with open(path, encoding="utf-8", errors="replace") as handle:
        text = handle.read()
    src = os.path.join(root, "src")
    for kind, target in INCLUDE.findall(text):
        where = os.path.relpath(path, root)
        if kind == '"':
            lands = included(path, target, src)
            top = lands.split("/", 1)[0]
            if "/" in lands and top in ALLOWED and top != area and top not in ALLOWED[area]:
                problems.append(f"{where}: {area} may not include {target}")
            if area == WINDOW and top == WINDOW and "/" in lands:
                part = window_part(os.path.relpath(path, os.path.join(src, WINDOW)).replace(os.sep, "/"))
                goal = window_part(lands.split("/", 1)[1])
                if not window_may_include(part, goal):
                    problems.append(f"{where}: {window_name(part)} may not include {target}")
        elif area in LOGIC:
            name = target.split("/")[-1]
            if target in widgets or name in PAINTING or target.startswith("QtWidgets/"):
                problems.append(f"{where}: {area} is a logic library and may not include <{target}>")


def window_name(part):
    return "the window's frame" if part == WINDOW_FRAME else f"window/{part}"


def check_window_folders(src, problems):
    folder = os.path.join(src, WINDOW)
    if not os.path.isdir(folder):
        return
    for name in sorted(os.listdir(folder)):
        inner = os.path.join(folder, name)
        if (os.path.isdir(inner) and name not in WINDOW_AREAS and name not in WINDOW_BELOW
                and any(True for _ in sources(inner))):
            problems.append(f"src/{WINDOW}/{name}: a folder the window's layer table does not know")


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
    check_window_folders(src, problems)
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
