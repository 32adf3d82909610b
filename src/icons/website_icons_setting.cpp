#include "icons/website_icons_setting.h"

#include "platform/user_defaults.h"

namespace kv::WebsiteIconsSetting {

bool on(const UserDefaults& defaults) {
    const QVariant value = defaults.value(key);
    if (!value.isValid()) return true;
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

bool unusable(const UserDefaults& defaults) {
    if (defaults.hadUnusableValue(key)) return true;
    return defaults.hasStoredValue(key) && defaults.value(key).metaType() != QMetaType::fromType<bool>();
}

} // namespace kv::WebsiteIconsSetting
