#include "design/owner_prompt_dialog.h"

#include "text/mac_strings.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

OwnerPromptDialog::OwnerPromptDialog(QWidget* window) {
    m_dialog = new QDialog(window);
    m_dialog->setObjectName(QStringLiteral("owner-prompt"));
    m_dialog->setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(m_dialog);
    m_reason = new QLabel(m_dialog);
    m_reason->setObjectName(QStringLiteral("owner-prompt-reason"));
    m_reason->setWordWrap(true);
    m_message = new QLabel(m_dialog);
    m_message->setObjectName(QStringLiteral("owner-prompt-message"));
    m_message->setWordWrap(true);
    m_message->hide();
    m_question = new QLabel(m_dialog);
    m_question->setObjectName(QStringLiteral("owner-prompt-question"));
    m_question->hide();
    m_field = new QLineEdit(m_dialog);
    m_field->setObjectName(QStringLiteral("owner-prompt-field"));
    m_field->setEchoMode(QLineEdit::Password);
    m_field->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_dialog);
    m_continue = buttons->button(QDialogButtonBox::Ok);
    m_continue->setObjectName(QStringLiteral("owner-prompt-continue"));
    m_continue->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("owner-prompt-cancel"));
    layout->addWidget(m_reason);
    layout->addWidget(m_message);
    layout->addWidget(m_question);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    // The dialog stays up while PAM checks an answer; only our own close() or a cancel ends it.
    connect(buttons, &QDialogButtonBox::accepted, this, &OwnerPromptDialog::submit);
    connect(buttons, &QDialogButtonBox::rejected, m_dialog, &QDialog::reject);
    connect(m_field, &QLineEdit::returnPressed, this, &OwnerPromptDialog::submit);
    // A dialog that goes away with its window ends the check like a cancel.
    connect(m_dialog, &QObject::destroyed, this, [this] {
        if (!m_closing) emit cancelled();
    });
    connect(m_dialog, &QDialog::finished, this, [this] {
        if (m_field) m_field->clear();
        if (!m_closing) emit cancelled();
    });
}

OwnerPromptDialog::~OwnerPromptDialog() {
    m_closing = true;
    delete m_dialog.data();
}

void OwnerPromptDialog::open(const QString& reason) {
    if (!m_dialog) return;
    m_reason->setText(reason);
    m_dialog->setWindowTitle(reason);
    m_dialog->show();
}

void OwnerPromptDialog::showMessage(const QString& text, bool isError) {
    if (!m_dialog) return;
    m_message->setText(text);
    m_message->setProperty("error", isError);
    m_message->show();
}

void OwnerPromptDialog::ask(const QString& prompt, bool echo) {
    if (!m_dialog) return;
    m_question->setText(prompt);
    m_question->show();
    m_field->clear();
    m_field->setEchoMode(echo ? QLineEdit::Normal : QLineEdit::Password);
    m_field->setEnabled(true);
    m_field->show();
    m_field->setFocus();
    m_continue->setEnabled(true);
}

void OwnerPromptDialog::submit() {
    if (!m_dialog || !m_field->isEnabled() || !m_field->isVisible()) return;
    QString answer = m_field->text();
    m_field->clear();
    m_field->setEnabled(false);
    m_continue->setEnabled(false);
    emit answered(answer);
    // Ours alone once the field is cleared, so this overwrites the only copy we hold.
    answer.fill(QChar(u'\0'));
}

void OwnerPromptDialog::close() {
    if (!m_dialog) return;
    m_closing = true;
    m_field->clear();
    m_dialog->done(QDialog::Rejected);
    m_closing = false;
}

} // namespace kv
