/*
 * Keeps the state that the vault window's parts share and signals its changes. Each setter returns
 * silently when the new value equals the stored one; otherwise it stores first and emits second,
 * so a slot that calls the getter already reads the new value. The website-icon setting is not
 * copied here: it is read from the defaults on each call, and their change signal is passed on.
 */
#include "window/model/vault_view.h"

#include "icons/website_icons_setting.h"
#include "platform/user_defaults.h"
#include "window/model/vault_model.h"

#include <algorithm>

namespace kv {

VaultView::VaultView(VaultModel& model, Vault& vault, VaultKeychain& keychain, const VaultViewNeeds& needs,
                     QWidget* parent)
    : QWidget(parent), m_model(model), m_vault(vault), m_keychain(keychain), m_needs(needs),
      m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    connect(&m_needs.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == WebsiteIconsSetting::key) emit websiteIconsChanged();
    });
}

VaultView::~VaultView() = default;

void VaultView::setStage(const Stage& stage) {
    Stage next = stage;
    // Merged before the comparison, so a Stage passed with arrived false neither clears the flag
    // nor emits when nothing else differs.
    next.arrived = next.arrived || m_stage.arrived;
    if (next == m_stage) return;
    m_stage = next;
    emit stageChanged();
}

void VaultView::setShowSync(bool showing) {
    if (m_showSync == showing) return;
    m_showSync = showing;
    emit showSyncChanged();
}

void VaultView::setHoveredLogin(std::optional<QUuid> id) {
    if (m_hoveredLogin == id) return;
    m_hoveredLogin = id;
    emit hoveredLoginChanged();
}

void VaultView::setGaze(QSizeF gaze) {
    // Clamped before the comparison: a width going from 3.0 to 5.0 stays 1.0 and emits nothing.
    gaze = QSizeF(std::clamp(gaze.width(), -1.0, 1.0), std::clamp(gaze.height(), -1.0, 1.0));
    if (m_gaze == gaze) return;
    m_gaze = gaze;
    emit gazeChanged();
}

void VaultView::setCompactShowsDetail(bool detail) {
    if (m_compactShowsDetail == detail) return;
    m_compactShowsDetail = detail;
    emit compactShowsDetailChanged();
}

bool VaultView::websiteIcons() const { return WebsiteIconsSetting::on(m_needs.defaults); }

VaultButton* VaultView::lockButton(VaultButton::Kind kind, QWidget* parent) {
    auto* button = new VaultButton(m_needs.theme, m_words("Lock"), kind, parent);
    button->setSymbol(QStringLiteral("lock"));
    button->setObjectName(QStringLiteral("vault-lock"));
    connect(button, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function would throw, hence the test.
        if (m_needs.play) m_needs.play(VaultCue::lock);
        m_model.lock();
    });
    connect(&m_words, &Copy::selectionChanged, button, [this, button] { button->setText(m_words("Lock")); });
    return button;
}

} // namespace kv
