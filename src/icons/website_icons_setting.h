#pragma once

#include <QString>

namespace kv {

class UserDefaults;

// The owner's "vaultWebsiteIcons" setting, read by one rule wherever icons are fetched, cached
// or drawn. Fetching contacts every login's website, so only a Boolean true (or no value at
// all) switches icons on: a value of any other kind may have been meant as off.
namespace WebsiteIconsSetting {

inline const QString key = QStringLiteral("vaultWebsiteIcons");

// Whether website icons are on now: the value (stored, else registered) when it is a Boolean,
// on when there is none, off when it is of another kind.
bool on(const UserDefaults& defaults);

// The settings file held a value for the setting that is not a Boolean (text, a number, null, a
// list or an object).
bool unusable(const UserDefaults& defaults);

} // namespace WebsiteIconsSetting
} // namespace kv
