#include "shell/app_defaults.h"

#include "platform/user_defaults.h"

#include <QVariantMap>

namespace kv::AppDefaults {

void applyAtLaunch(UserDefaults& defaults) {
    defaults.registerDefaults(QVariantMap{
        {QStringLiteral("vaultEffects"), true},
        {QStringLiteral("vaultMusic"), true},
        {QStringLiteral("vaultWebsiteIcons"), true},
    });
    defaults.setValue(QStringLiteral("vaultMusic"), true);
}

} // namespace kv::AppDefaults
