#pragma once

// For tests of the libraries that show texts (text and above): header only.

#include "platform/user_defaults.h"
#include "text/copy.h"

#include <QTemporaryDir>

namespace kv::test {

// The text lookup a test hands to what shows texts: over settings of its own, so with nothing
// chosen it follows the device's language, as the program does on a fresh start.
struct TestCopy {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    Copy copy{defaults};
};

} // namespace kv::test
