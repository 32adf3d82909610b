/*
 * Turns the model's breach state into a button and a message. A click reaches check, which passes
 * the password source to the model; breachChanged then leads to follow, which rereads the state
 * and sets the button, text, font, colour and fade. Since follow also runs when readiness or the
 * language changes, it has to cope with being called again for an unchanged state.
 */
#include "window/parts/breach_view.h"

#include "design/vault_button.h"
#include "design/theme.h"
#include "design/vault_type.h"
#include "window/parts/ink_label.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

namespace kv {

// Returns an untranslated key with its arguments; follow looks the key up in m_words, so the same
// state can be shown again in another language.
BreachView::Message BreachView::message(const VaultModel::Breach& breach) {
    using Kind = VaultModel::Breach::Kind;
    switch (breach.kind) {
    case Kind::idle:
        return {QStringLiteral("Check Have I Been Pwned for this password. Only the first five characters of its hash "
                               "leave your Mac."),
                {},
                Style::idle};
    case Kind::checking: return {QStringLiteral("Checking with Have I Been Pwned\u2026"), {}, Style::checking};
    case Kind::found:
        // A count of 1 has its own sentence without an argument. Any other count fills the %lld
        // placeholder, which is why it is converted to qint64: 3 reads "appeared 3 times".
        if (breach.count == 1)
            return {QStringLiteral("This password appeared once in known breaches. Choose a new password and change it "
                                   "wherever you use it."),
                    {},
                    Style::found};
        return {QStringLiteral("This password appeared %lld times in known breaches. Choose a new password and change "
                               "it wherever you use it."),
                {FormatArg(qint64(breach.count))},
                Style::found};
    case Kind::clear:
        return {QStringLiteral("No match in known breaches. Other exposures are still possible."), {}, Style::clear};
    case Kind::failed: return {breach.failure.key, {}, Style::failed};
    }
    return {};
}

// No state maps to a negative number, which leaves -1 free in m_shownKind to mean that no message
// has been shown yet.
int BreachView::kindNumber(const VaultModel::Breach& breach) {
    using Kind = VaultModel::Breach::Kind;
    switch (breach.kind) {
    case Kind::idle: return 0;
    case Kind::checking: return 1;
    case Kind::found: return 2;
    case Kind::clear: return 3;
    case Kind::failed: return 4;
    }
    return 0;
}

BreachView::BreachView(VaultModel& model, const VaultViewNeeds& needs, VaultModel::PasswordSource password,
                       QWidget* parent)
    : QWidget(parent), m_model(model), m_needs(needs), m_password(std::move(password)),
      m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    // Created without text, which retranslate sets at the end of the constructor, and without a
    // parent, which it gets when the column takes it in.
    m_button = new VaultButton(needs.theme, QString(), VaultButton::Kind::secondary);
    m_button->setSymbol(QStringLiteral("checkmark.shield"));
    m_button->setObjectName(QStringLiteral("breach-check"));
    column->addWidget(m_button, 0, Qt::AlignLeading);
    m_message = new InkLabel(needs.theme, VaultPalette::muted(), VaultType::callout(QFont::Normal), true);
    m_message->setObjectName(QStringLiteral("breach-message"));
    m_opacity = new QGraphicsOpacityEffect(m_message);
    m_opacity->setOpacity(1);
    m_message->setGraphicsEffect(m_opacity);
    column->addWidget(m_message);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    connect(m_button, &QAbstractButton::clicked, this, &BreachView::check);
    connect(&m_model, &VaultModel::breachChanged, this, &BreachView::follow);
    connect(&m_fade, &Animated::valueChanged, this, [this](double value) { m_opacity->setOpacity(std::clamp(value, 0.0, 1.0)); });
    connect(&m_words, &Copy::selectionChanged, this, &BreachView::retranslate);
    // Comes last because it runs follow, which uses the button, the message and the connected
    // fade.
    retranslate();
}

void BreachView::setReady(bool ready) {
    if (m_ready == ready) return;
    m_ready = ready;
    follow();
}

void BreachView::check() {
    if (m_needs.play) m_needs.play(VaultCue::breachCheck);
    m_model.checkBreach(m_password);
}

void BreachView::retranslate() {
    m_button->setText(m_words("Check Known Breaches"));
    // Forgetting the shown state makes follow swap in the new language's text without a fade.
    m_shownKind = -1;
    follow();
}

void BreachView::follow() {
    const VaultModel::Breach& breach = m_model.breach();
    const bool enabled = m_ready && breach.kind != VaultModel::Breach::Kind::checking;
    // Disabled, the button would hand the keyboard on to the next control in the window (the
    // search field): the view holds it while the check runs and gives it back afterwards.
    if (!enabled && m_button->window()->focusWidget() == m_button) {
        // Has to happen before setEnabled(false) below: by then Qt would already have moved the
        // focus on, and the view could no longer tell that the button had it.
        setFocus(Qt::OtherFocusReason);
        m_keepsFocus = true;
    }
    m_button->setEnabled(enabled);
    if (enabled && m_keepsFocus) {
        m_keepsFocus = false;
        // The button gets the focus back only if the view still holds it. If the user moved to
        // another control during the check, that choice stands, and the flag is cleared either
        // way.
        if (window()->focusWidget() == this) m_button->setFocus(Qt::OtherFocusReason);
    }
    const Message shown = message(breach);
    m_message->setText(shown.arguments.isEmpty() ? m_words(shown.key) : m_words(shown.key, shown.arguments));
    // Only the idle note is set in the callout font; the other messages in the body font.
    QFont bodyFont = VaultType::body();
    switch (shown.style) {
    case Style::idle:
        m_message->setFont(VaultType::callout(QFont::Normal));
        m_message->setInk(VaultPalette::muted());
        break;
    case Style::checking:
        m_message->setFont(bodyFont);
        m_message->setInk(VaultPalette::muted());
        break;
    case Style::found:
        // Only this local copy is made heavier; the other states use the body font at its own
        // weight.
        bodyFont.setWeight(QFont::DemiBold);
        m_message->setFont(bodyFont);
        m_message->setInk(VaultPalette::dangerInk());
        break;
    case Style::clear:
        m_message->setFont(bodyFont);
        m_message->setInk(VaultPalette::ink());
        break;
    case Style::failed:
        m_message->setFont(bodyFont);
        m_message->setInk(VaultPalette::dangerInk());
        break;
    }
    const int kind = kindNumber(breach);
    // The first call and the one after retranslate find -1 and show the message at once. Going
    // from idle (0) to checking (1) fades, while a repeated call in the same state changes the
    // text without a fade.
    if (m_shownKind >= 0 && kind != m_shownKind) {
        // A new state: its message fades in.
        m_fade.jumpTo(0);
        m_fade.animateTo(1, MotionCurve::easeInOut(0.22), m_needs.theme.reduceMotion());
    }
    // Stored after the comparison above, which needs the previous state's number.
    m_shownKind = kind;
}

} // namespace kv
