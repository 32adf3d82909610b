#!/usr/bin/env python3
"""The layer check finds what it must: run over small planted trees."""
import os
import sys
import tempfile

sys.path.insert(0, sys.argv[1])
import check_layers  # noqa: E402

QT_WIDGETS = sys.argv[2] if len(sys.argv) > 2 else None


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as handle:
            handle.write(text)
    return root


CASES = [
    # (name, files, how many problems)
    ("downward include", {"src/vault/a.cpp": '#include "platform/clock.h"\n#include "text/notice.h"\n'}, 0),
    ("vault includes design", {"src/vault/a.cpp": '#include "design/theme.h"\n'}, 1),
    ("import includes sync", {"src/import/a.h": '#include "sync/sync_json.h"\n'}, 1),
    ("platform includes vault", {"src/platform/a.h": '  #  include "vault/vault.h"\n'}, 1),
    ("logic includes a widget", {"src/sync/a.cpp": "#include <QWidget>\n#include <QtWidgets/QLabel>\n"}, 2),
    ("logic paints", {"src/icons/a.cpp": "#include <QPainter>\n"}, 1),
    ("design may paint and use widgets", {"src/design/a.cpp": "#include <QPainter>\n#include <QWidget>\n"}, 0),
    ("unknown folder", {"src/extra/a.cpp": "\n"}, 1),
    ("logic tests without widgets", {"src/vault/a.cpp": "\n", "tests/vault/a_test.cpp": "#include <QDialog>\n"}, 1),
    ("interface tests may use widgets", {"src/design/a.cpp": "\n", "tests/design/a_test.cpp": "#include <QDialog>\n"}, 0),
    # The window's own folders: frame -> areas -> parts -> model.
    ("window one way", {
        "src/window/vault_body.cpp": '#include "window/door/vault_door.h"\n#include "window/logins/pane.h"\n'
                                     '#include "window/vault_stage.h"\n#include "window/parts/a.h"\n',
        "src/window/door/vault_door.cpp": '#include "window/door/vault_door.h"\n#include "window/parts/a.h"\n'
                                          '#include "window/model/m.h"\n#include "design/theme.h"\n',
        "src/window/parts/a.cpp": '#include "window/parts/a.h"\n#include "window/model/m.h"\n',
        "src/window/model/m.cpp": '#include "window/model/m.h"\n#include "vault/vault.h"\n',
    }, 0),
    ("window areas include no other area", {
        "src/window/logins/a.cpp": '#include "window/sheets/sheet_parts.h"\n#include "window/welcome/art.h"\n',
        "src/window/sheets/b.cpp": '#include "window/logins/breach_view.h"\n',
    }, 3),
    ("window areas include no frame", {"src/window/door/a.h": '#include "window/vault_view.h"\n'}, 1),
    ("window parts include no area and no frame", {
        "src/window/parts/a.h": '#include "window/door/art.h"\n#include "window/vault_stage.h"\n',
    }, 2),
    ("window model includes only itself", {
        "src/window/model/m.h": '#include "window/parts/a.h"\n#include "window/settings/s.h"\n',
    }, 2),
    ("window include beside the file", {
        "src/window/sheets/a.cpp": '#include "../logins/b.h"\n#include "c.h"\n',
        "src/window/sheets/c.h": "\n",
        "src/window/logins/b.h": "\n",
    }, 1),
    ("window folder the table does not know", {"src/window/extra/a.cpp": "\n", "src/window/cmake/a.cmake": "\n"}, 1),
]

failures = 0
for name, files, expected in CASES:
    found = check_layers.check(tree(files), QT_WIDGETS)
    if len(found) != expected:
        failures += 1
        print(f"FAIL {name}: expected {expected} problems, found {found}")
print(f"{len(CASES) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
