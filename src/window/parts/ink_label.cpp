/*
 * Writes the ink, resolved for the light or dark theme, into the label's palette at construction
 * and again whenever the theme or the ink changes.
 */
#include "window/parts/ink_label.h"

#include "design/theme.h"

#include <algorithm>

namespace kv {

InkLabel::InkLabel(const Theme& theme, AdaptiveColor ink, const QFont& font, bool wraps, QWidget* parent)
    : QLabel(parent), m_theme(theme), m_ink(ink) {
    setFont(font);
    setWordWrap(wraps);
    // Stops Qt from reading tags in the text as markup.
    setTextFormat(Qt::PlainText);
    if (wraps) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    connect(&m_theme, &Theme::changed, this, &InkLabel::recolour);
    recolour();
}

void InkLabel::setInk(AdaptiveColor ink) {
    if (m_ink == ink) return;
    m_ink = ink;
    recolour();
}

// With a maximum width of 200, a question about 300 gets the height at 200.
int InkLabel::heightForWidth(int width) const { return QLabel::heightForWidth(std::min(width, maximumWidth())); }

QColor InkLabel::resolvedInk() const { return m_ink.resolve(m_theme.isDark()); }

void InkLabel::recolour() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, resolvedInk());
    setPalette(palette);
}

} // namespace kv
