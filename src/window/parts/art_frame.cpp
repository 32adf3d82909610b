/*
 * Paints a square of artwork through a stored function, with the pointer response wrapped around
 * it. The static makers build such functions, and paintEvent hands the stored one to the response
 * on each repaint. Colours are therefore looked up while painting, and a theme change needs no
 * more than an update.
 */
#include "window/parts/art_frame.h"

#include "design/app_icon.h"
#include "design/art_response.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/theme.h"
#include "design/vault_fingerprint.h"
#include "window/parts/view_accessibility.h"

#include <QPainter>
#include <QPointer>

#include <cmath>

namespace kv {

ArtFrame::ArtFrame(Theme& theme, double side, bool keyTurn, Art art, QWidget* parent)
    : QWidget(parent), m_art(std::move(art)), m_response(new ArtResponse(this, theme, keyTurn)) {
    // Rounded up so a fractional side still fits: 43.2 gives a square of 44.
    const int whole = int(std::ceil(side));
    setFixedSize(whole, whole);
    ViewAccessibility::hide(this);
    connect(&theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

ArtFrame::Art ArtFrame::fingerprint(const Theme& theme) {
    // The theme is captured by reference and must outlive the returned function.
    return [&theme](QPainter& painter, const QRectF& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(KeyMark().path(rect), VaultFingerprint::ink(theme.isDark()));
    };
}

ArtFrame::Art ArtFrame::appIcon() {
    return [](QPainter& painter, const QRectF& rect) {
        const QRectF tile = AppIcon::tileRect(rect.width()).translated(rect.topLeft());
        PasswordIconTile::paint(painter, tile);
    };
}

ArtFrame::Art ArtFrame::widget(QWidget* drawn) {
    // The guarded pointer becomes null when the widget is destroyed; the frame then draws nothing.
    return [guard = QPointer<QWidget>(drawn)](QPainter& painter, const QRectF& rect) {
        if (!guard) return;
        painter.save();
        painter.translate(rect.topLeft());
        guard->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.restore();
    };
}

void ArtFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    m_response->paint(painter, QRectF(rect()), m_art);
}

} // namespace kv
