#pragma once

#include "platform/clock.h"
#include "platform/device_locale.h"
#include "sound/vault_cue.h"
#include "text/strings.h"

#include <functional>

namespace kv {

class Announcer;
class Theme;
class UserDefaults;
class WebsiteIconMemo;
class WebsiteIconPolicy;
class WebsiteIconSource;

// Where a login's picture comes from: the process's icon tile memory and icon store, and the
// fetch policy that turns a website into a host.
struct LoginIconNeeds {
    WebsiteIconMemo& memo;
    WebsiteIconSource& source;
    const WebsiteIconPolicy& policy;
};

// What the vault window's views reach outside themselves; the program makes each once and
// hands them down.
struct VaultViewNeeds {
    // Settings ("vaultLanguage", "vaultAppearance", "vaultEffects", "relayOrigin", ...).
    UserDefaults& defaults;
    // The device's languages and region: what the "system" language choice follows.
    const DeviceLocale& device;
    // The look: scheme, contrast and reduce motion; the appearance choice is applied here.
    Theme& theme;
    // Waits of the views (the strength view's settle time).
    Scheduler& scheduler;
    // Strikes a cue (the sound player's play).
    std::function<void(VaultCue)> play;
    // Speaks short warnings to a screen reader; none speaks nothing.
    Announcer* announcer = nullptr;
    // Website icons; without them login pictures show their lettered tiles only.
    const LoginIconNeeds* icons = nullptr;
    // Where the compiled string tables are.
    QString strings = Strings::defaultBundle();
};

} // namespace kv
