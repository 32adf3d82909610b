#include "design/vault_fingerprint.h"

#include "design/follow_theme.h"
#include "design/password_mark.h"
#include "design/theme.h"

#include <QPainter>

namespace kv {

VaultFingerprint::VaultFingerprint(double size, QWidget* parent) : QWidget(parent) {
    setFixedSize(QSizeF(size, size).toSize());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(this);
}

void VaultFingerprint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(KeyMark().path(rect()), ink(Theme::current().isDark()));
}

} // namespace kv
