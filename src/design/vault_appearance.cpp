/*
 * Turns the owner's appearance choice into its stored text and back. Both directions use the
 * spellings in rawValue, and a stored value of another type or spelling reads as system.
 */
#include "design/vault_appearance.h"

#include "platform/user_defaults.h"

namespace kv::VaultAppearances {

const QList<VaultAppearance>& allCases() {
    // A new enumerator must be listed here too, or fromRawValue never matches it.
    static const QList<VaultAppearance> cases{VaultAppearance::system, VaultAppearance::light,
                                              VaultAppearance::dark};
    return cases;
}

QString rawValue(VaultAppearance appearance) {
    switch (appearance) {
    case VaultAppearance::system: return QStringLiteral("System");
    case VaultAppearance::light: return QStringLiteral("Light");
    case VaultAppearance::dark: return QStringLiteral("Dark");
    }
    return QStringLiteral("System");
}

std::optional<VaultAppearance> fromRawValue(const QString& raw) {
    for (VaultAppearance appearance : allCases()) {
        if (rawValue(appearance) == raw) return appearance;
    }
    return std::nullopt;
}

VaultAppearance stored(const UserDefaults& defaults) {
    const QVariant value = defaults.value(preferenceKey);
    // Checked before toString, which would turn a stored number into text.
    if (value.metaType() != QMetaType::fromType<QString>()) return VaultAppearance::system;
    return fromRawValue(value.toString()).value_or(VaultAppearance::system);
}

} // namespace kv::VaultAppearances
