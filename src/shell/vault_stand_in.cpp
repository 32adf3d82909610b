/*
 * Shows the lock state as a label with an unlock button below it. The button only asks the model
 * to unlock; the display changes when the vault or the model signals back. Every path ends in one
 * method that sets texts, visibility and enabling together.
 */
#include "shell/vault_stand_in.h"

#include "text/mac_strings.h"
#include "vault/vault.h"
#include "window/vault_model.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

VaultStandIn::VaultStandIn(VaultModel& model, QWidget* parent) : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("vault-stand-in"));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("vault-status"));
    m_state->setAlignment(Qt::AlignCenter);
    QFont font = m_state->font();
    font.setPixelSize(22);
    m_state->setFont(font);
    layout->addWidget(m_state);
    m_unlock = new QPushButton(this);
    m_unlock->setObjectName(QStringLiteral("vault-unlock"));
    layout->addWidget(m_unlock, 0, Qt::AlignHCenter);
    layout->addStretch();
    connect(m_unlock, &QPushButton::clicked, this, [this] { m_model.unlock(); });
    // Uses the state carried by the signal instead of asking the vault, as the connection below
    // does.
    connect(&model.vault(), &Vault::isUnlockedWillChange, this, [this](bool unlocked) { showState(unlocked); });
    connect(&model, &VaultModel::unlockingChanged, this, [this] { showState(m_model.vault().isUnlocked()); });
    // The signals report changes only, so the first state is set by hand.
    showState(model.vault().isUnlocked());
}

void VaultStandIn::showState(bool unlocked) {
    m_state->setText(MacStrings::text(unlocked ? QStringLiteral("Vault unlocked") : QStringLiteral("Vault locked")));
    m_unlock->setText(MacStrings::text(QStringLiteral("Unlock")));
    m_unlock->setVisible(!unlocked);
    // Disabled while an unlock is running, so a second click cannot start another.
    m_unlock->setEnabled(!m_model.unlocking());
}

} // namespace kv
