/*
 * Ties the auto-lock timer to a warning row in both directions: the timer's warning signal shows
 * or hides the row and has it announced, and a click on the button goes back to the timer as a
 * touch. The texts come from the words object and are set again when the language selection
 * changes.
 */
#include "window/sheets/draft_idle_reminder.h"

#include "design/vault_button.h"
#include "design/vault_type.h"
#include "vault/auto_lock.h"
#include "window/model/announcer.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/ink_label.h"

#include <QVBoxLayout>

namespace kv {

DraftIdleReminder::DraftIdleReminder(AutoLock& timer, const VaultViewNeeds& needs, QWidget* parent)
    : QWidget(parent), m_timer(&timer), m_needs(needs), m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    setObjectName(QStringLiteral("draft-idle-reminder"));
    m_warning = new InkLabel(needs.theme, VaultPalette::ink(), VaultType::callout(QFont::DemiBold), true);
    m_warning->setObjectName(QStringLiteral("idle-warning"));
    m_button = new VaultButton(needs.theme, QString(), VaultButton::Kind::secondary);
    m_button->setObjectName(QStringLiteral("idle-continue"));
    m_arrangement = new FirstThatFits(
        FirstThatFits::Row{{{m_warning, 0, false}, {nullptr, minimumGap, false}, {m_button, 0, false}}, 8,
                           Qt::AlignVCenter},
        FirstThatFits::Column{{m_warning, m_button}, narrowSpacing, false});
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_arrangement);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        // The pointer clears itself when the timer is destroyed, so a later click does nothing.
        if (m_timer) m_timer->touch();
    });
    connect(&timer, &AutoLock::isWarningChanged, this, &DraftIdleReminder::follow);
    connect(&m_words, &Copy::selectionChanged, this, &DraftIdleReminder::retranslate);
    retranslate();
    // A warning that began before the connection sends no signal here, so the state is read once:
    // mid-warning, the row stays visible.
    if (!timer.isWarning()) hide();
}

void DraftIdleReminder::retranslate() {
    m_warning->setText(m_words("The vault will lock soon. Continue editing to keep it open."));
    m_button->setText(m_words("Continue editing"));
    // New texts have new widths, so the choice between row and column must be measured again.
    m_arrangement->updateGeometry();
}

void DraftIdleReminder::follow(bool warning) {
    // Never a window of its own: without a parent it only remembers to stay hidden.
    if (parentWidget() || !warning) setVisible(warning);
    if (warning && m_needs.announcer) m_needs.announcer->announce(m_warning->text());
}

} // namespace kv
