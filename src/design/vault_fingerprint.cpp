/*
 * Fills the key mark's path, fitted to a fixed square widget, in the ink of the current colour
 * scheme.
 */
#include "design/vault_fingerprint.h"

#include "design/follow_theme.h"
#include "design/password_mark.h"
#include "design/theme.h"

#include <QPainter>

namespace kv {

VaultFingerprint::VaultFingerprint(const Theme& theme, double size, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedSize(QSizeF(size, size).toSize());
    // Clicks go through to whatever lies beneath the mark.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

void VaultFingerprint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(KeyMark().path(rect()), ink(m_theme.isDark()));
}

} // namespace kv
