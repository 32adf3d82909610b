/*
 * Shows a window-modal confirmation and turns a click, Return or Escape into one answer. The owner
 * adds buttons with roles, then names the default and escape buttons before the alert opens, since
 * focus is given as it shows. Return clicks the default button and Escape goes through reject(),
 * so both end in answer(), which records the button, emits buttonClicked and closes with Accepted
 * or Rejected. The recorded button also serves as the latch against a second answer.
 */
#include "window/sheets/vault_alert.h"

#include "design/vault_button.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "window/parts/ink_label.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

namespace kv {

VaultAlert::VaultAlert(const Theme& theme, QWidget* parent) : QDialog(parent), m_theme(theme) {
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(360);
    setMaximumWidth(460);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 22, 24, 20);
    column->setSpacing(8);
    m_title = new InkLabel(theme, VaultPalette::ink(), VaultType::heading(), true, this);
    m_title->setObjectName(QStringLiteral("vault-alert-title"));
    m_message = new InkLabel(theme, VaultPalette::muted(), VaultType::body(), true, this);
    m_message->setObjectName(QStringLiteral("vault-alert-message"));
    column->addWidget(m_title);
    column->addWidget(m_message);
    column->addSpacing(12);
    m_row = new QHBoxLayout;
    m_row->setSpacing(10);
    // The stretch comes first, so buttons appended after it gather at the trailing edge.
    m_row->addStretch(1);
    column->addLayout(m_row);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultAlert::setTitle(const QString& title) {
    m_title->setText(title);
    setWindowTitle(title);
}

void VaultAlert::setMessage(const QString& message) {
    m_message->setText(message);
    m_message->setVisible(!message.isEmpty());
}

QString VaultAlert::title() const { return m_title->text(); }
QString VaultAlert::message() const { return m_message->text(); }

VaultButton* VaultAlert::addButton(const QString& text, QDialogButtonBox::ButtonRole role) {
    const VaultButton::Kind kind = role == QDialogButtonBox::DestructiveRole ? VaultButton::Kind::danger
                                      : role == QDialogButtonBox::AcceptRole    ? VaultButton::Kind::primary
                                                                                : VaultButton::Kind::secondary;
    auto* button = new VaultButton(m_theme, text, kind, this);
    button->setFocusPolicy(Qt::StrongFocus);
    m_row->addWidget(button);
    // Both lists grow together: buttonRole() uses an index found in one to read the other.
    m_buttons.append(button);
    m_roles.append(role);
    connect(button, &QAbstractButton::clicked, this, [this, button] { answer(button); });
    return button;
}

QDialogButtonBox::ButtonRole VaultAlert::buttonRole(QAbstractButton* button) const {
    // The cast pointer is only compared, not dereferenced, so a button from elsewhere yields -1
    // and InvalidRole.
    const qsizetype index = m_buttons.indexOf(static_cast<VaultButton*>(button));
    return index < 0 ? QDialogButtonBox::InvalidRole : m_roles[index];
}

void VaultAlert::answer(QAbstractButton* button) {
    if (m_clicked) return;
    // Recorded before the signal, so a slot can read clickedButton(), and a slot that calls
    // reject() reaches the base class instead of answering again.
    m_clicked = button;
    emit buttonClicked(button);
    const QDialogButtonBox::ButtonRole role = buttonRole(button);
    // YesRole accepts too, although addButton() draws it as a secondary button; the remaining
    // roles reject.
    done(role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::DestructiveRole ||
                 role == QDialogButtonBox::YesRole
             ? QDialog::Accepted
             : QDialog::Rejected);
}

void VaultAlert::reject() {
    // Escape, or closing the window: the escape button's answer.
    if (m_escape && !m_clicked) {
        answer(m_escape);
        return;
    }
    // Reached with no escape button, or once an answer is recorded. In the first case the alert
    // closes without buttonClicked and clickedButton() stays null.
    QDialog::reject();
}

void VaultAlert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_default) m_default->setFocus(Qt::OtherFocusReason);
}

void VaultAlert::keyPressEvent(QKeyEvent* event) {
    // Return answers with the default button wherever the focus is; Space presses the focused one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (m_default && m_default->isEnabled()) m_default->click();
        // Swallowed even when the default button is missing or disabled, so QDialog's own handling
        // of Return does not run.
        return;
    }
    QDialog::keyPressEvent(event);
}

void VaultAlert::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = m_theme.isDark();
    VaultFinish::paintBackdrop(painter, QRectF(rect()), dark);
    // A hairline rim keeps the alert apart from the window behind it where no frame is drawn.
    painter.setPen(QPen(VaultPalette::line().resolve(dark), 1));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the one-pixel pen on the outermost pixels instead of straddling
    // the edge.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace kv
