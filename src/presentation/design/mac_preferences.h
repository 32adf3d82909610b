#pragma once

#include "presentation/design/vault_appearance.h"

namespace kv {

namespace MacPreferences {
// Puts the appearance choice into effect for the whole application; storing it is the caller's.
void applyAppearance(VaultAppearance appearance);
} // namespace MacPreferences

} // namespace kv
