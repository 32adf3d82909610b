/*
 * Keeps an eye button's label and glyph in step with its shown flag. A click only plays a cue and
 * leaves the flag alone; the caller's handler has to call setShown, which ends in rebuild, as a
 * language change does.
 */
#include "window/parts/eye_button.h"

namespace kv {

EyeButton::EyeButton(const VaultViewNeeds& needs, QWidget* parent)
    : VaultPressButton(needs.theme, QString(), false, parent), m_needs(needs),
      m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    setFixedSize(44, 44);
    // Connected before any caller's handler: the cue sounds first, then the action runs.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_needs.play) m_needs.play(m_shown ? VaultCue::conceal : VaultCue::reveal);
    });
    connect(&m_words, &Copy::selectionChanged, this, &EyeButton::rebuild);
    rebuild();
}

void EyeButton::setShown(bool shown) {
    if (m_shown == shown) return;
    m_shown = shown;
    rebuild();
}

void EyeButton::rebuild() {
    const QString label = m_words(m_shown ? "Hide password" : "Show password");
    setToolTip(label);
    setAccessibleName(label);
    const QString symbol = symbolFor(m_shown);
    // The glyph's object name records its symbol, so a language change renews the label and keeps
    // the glyph.
    if (m_glyph && m_glyph->objectName() == symbol) return;
    delete m_glyph;
    m_glyph = new VaultGlyph(m_needs.theme, symbol, turnFor(m_shown));
    m_glyph->setObjectName(symbol);
    setGlyph(m_glyph);
}

} // namespace kv
