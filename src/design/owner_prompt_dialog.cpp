#include "design/owner_prompt_dialog.h"

#include "design/vault_button.h"
#include "design/sheet_placement.h"
#include "design/theme.h"
#include "design/vault_field.h"
#include "design/vault_fingerprint.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "text/strings.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace kv {

namespace {

// The prompt on the door's own surface: the backdrop, the mark, and the window's colours. It
// follows the theme while it is open.
class OwnerPromptSurface : public QDialog {
public:
    OwnerPromptSurface(const Theme& theme, QWidget* window) : QDialog(window), m_theme(theme) {
        connect(&m_theme, &Theme::changed, this, [this] {
            recolour();
            update();
        });
    }
    void recolour() {
        const bool dark = m_theme.isDark();
        for (QLabel* label : findChildren<QLabel*>()) {
            QPalette palette = label->palette();
            const bool muted = label->property("muted").toBool();
            const bool error = label->property("error").toBool();
            const AdaptiveColor ink = error ? VaultPalette::dangerInk() : muted ? VaultPalette::muted() : VaultPalette::ink();
            palette.setColor(QPalette::WindowText, ink.resolve(dark));
            label->setPalette(palette);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        VaultFinish::paintBackdrop(painter, QRectF(rect()), m_theme.isDark());
    }

private:
    const Theme& m_theme;
};

QLabel* promptLabel(const char* name, const QFont& font, bool muted, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setProperty("muted", muted);
    return label;
}

} // namespace

OwnerPromptDialog::OwnerPromptDialog(const Theme& theme, QWidget* window, const QLocale& language)
    : m_language(language) {
    auto* surface = new OwnerPromptSurface(theme, window);
    m_dialog = surface;
    m_dialog->setObjectName(QStringLiteral("owner-prompt"));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setMinimumWidth(380);
    m_dialog->setLocale(language);
    m_dialog->setLayoutDirection(language.textDirection());
    SheetPlacement::attach(m_dialog, SheetPlacement::Kind::alert);
    const auto words = [&language](const char* key) { return Strings::localized(QString::fromUtf8(key), language, {}); };

    auto* layout = new QVBoxLayout(m_dialog);
    layout->setContentsMargins(28, 28, 28, 24);
    layout->setSpacing(12);
    auto* mark = new VaultFingerprint(theme, 40, m_dialog);
    layout->addWidget(mark, 0, Qt::AlignHCenter);
    m_reason = promptLabel("owner-prompt-reason", VaultType::heading(), false, m_dialog);
    m_message = promptLabel("owner-prompt-message", VaultType::callout(QFont::Normal), true, m_dialog);
    m_message->hide();
    m_question = promptLabel("owner-prompt-question", VaultType::callout(QFont::DemiBold), true, m_dialog);
    m_question->hide();
    auto* well = new VaultField(theme, m_dialog);
    m_field = well->lineEdit();
    m_field->setObjectName(QStringLiteral("owner-prompt-field"));
    m_field->setEchoMode(QLineEdit::Password);
    well->hide();
    m_well = well;

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(10);
    auto* cancel = new VaultButton(theme, words("Cancel"), VaultButton::Kind::secondary, m_dialog);
    cancel->setObjectName(QStringLiteral("owner-prompt-cancel"));
    auto* proceed = new VaultButton(theme, words("Continue"), VaultButton::Kind::primary, m_dialog);
    proceed->setObjectName(QStringLiteral("owner-prompt-continue"));
    proceed->setEnabled(false);
    m_continue = proceed;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);

    layout->addWidget(m_reason);
    layout->addWidget(m_message);
    layout->addWidget(m_question);
    layout->addWidget(well);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    surface->recolour();
    // The dialog stays up while PAM checks an answer; only our own close() or a cancel ends it.
    connect(proceed, &QAbstractButton::clicked, this, &OwnerPromptDialog::submit);
    connect(cancel, &QAbstractButton::clicked, m_dialog, &QDialog::reject);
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

void OwnerPromptDialog::fit() {
    // The layout alone sizes the dialog for one line of each wrapping label: the height comes
    // from the width the dialog takes.
    QLayout* layout = m_dialog->layout();
    layout->activate();
    const int width = std::clamp(layout->totalSizeHint().width(), m_dialog->minimumWidth(), widest);
    const int height = layout->totalHeightForWidth(width);
    m_dialog->setMinimumHeight(height);
    m_dialog->resize(width, height);
}

void OwnerPromptDialog::open(const QString& reason) {
    if (!m_dialog) return;
    // Who asks and why, as one sentence around the translated reason.
    const QString heading = Strings::localized(QStringLiteral("Kestravond Password wants to %@."), m_language, {reason});
    m_reason->setText(heading);
    m_dialog->setWindowTitle(heading);
    fit();
    m_open = true;
    // Over a sheet that is still coming on screen, the prompt waits for it: shown first, the
    // sheet would stack above the prompt and take its input.
    const QWidget* parent = m_dialog->parentWidget();
    const QWindow* under = parent ? parent->window()->windowHandle() : nullptr;
    if (under && !under->isVisible()) {
        QMetaObject::invokeMethod(
            this, [this] {
                if (m_open && m_dialog) m_dialog->show();
            },
            Qt::QueuedConnection);
        return;
    }
    m_dialog->show();
}

void OwnerPromptDialog::showMessage(const QString& text, bool isError) {
    if (!m_dialog) return;
    m_message->setText(text);
    m_message->setProperty("error", isError);
    static_cast<OwnerPromptSurface*>(m_dialog.data())->recolour();
    m_message->show();
    fit();
}

QString OwnerPromptDialog::question(const QString& prompt, bool echo, const QLocale& language) {
    // libpam's own wording for a hidden answer (pam_unix and most modules ask with it).
    if (!echo && prompt.trimmed() == QLatin1String("Password:"))
        return Strings::localized(QStringLiteral("Password"), language, {});
    return prompt;
}

void OwnerPromptDialog::ask(const QString& prompt, bool echo) {
    if (!m_dialog) return;
    m_question->setText(question(prompt, echo, m_language));
    m_question->show();
    m_field->clear();
    m_field->setEchoMode(echo ? QLineEdit::Normal : QLineEdit::Password);
    m_field->setEnabled(true);
    m_well->show();
    m_field->setFocus();
    m_continue->setEnabled(true);
    fit();
}

void OwnerPromptDialog::submit() {
    if (!m_dialog || !m_field->isEnabled() || !m_well->isVisible()) return;
    QString answer = m_field->text();
    m_field->clear();
    m_field->setEnabled(false);
    m_continue->setEnabled(false);
    emit answered(answer);
    // Ours alone once the field is cleared, so this overwrites the only copy we hold.
    answer.fill(QChar(u'\0'));
}

void OwnerPromptDialog::close() {
    m_open = false;
    if (!m_dialog) return;
    m_closing = true;
    m_field->clear();
    m_dialog->done(QDialog::Rejected);
    m_closing = false;
}

} // namespace kv
