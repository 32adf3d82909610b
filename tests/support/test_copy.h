#pragma once

// For tests of the libraries that show texts (text and above): header only.

#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "text/copy.h"

#include <QTemporaryDir>

namespace kv::test {

// The text lookup a test hands to what shows texts: over settings of its own, so with nothing
// chosen it follows the device's language (the session's), as the program does on a fresh start.
struct TestCopy {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    DeviceLocale device{DeviceLocale::fromEnvironment()};
    Copy copy{defaults, device};
};

} // namespace kv::test
