#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kv {

class UserDefaults;

// The owner's appearance choice, stored under "vaultAppearance" as its raw value.
enum class VaultAppearance { system, light, dark };

namespace VaultAppearances {
inline const QString preferenceKey = QStringLiteral("vaultAppearance");
const QList<VaultAppearance>& allCases();
QString rawValue(VaultAppearance appearance);
// Exact, case-sensitive match; anything else is no value.
std::optional<VaultAppearance> fromRawValue(const QString& raw);
// The stored choice; missing or unrecognised means system.
VaultAppearance stored(const UserDefaults& defaults);
} // namespace VaultAppearances

} // namespace kv
