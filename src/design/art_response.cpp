/*
 * Turns press and hover into three animated values and draws artwork through them. Pointer events,
 * or a direct call to setState, set the two flags; the table maps these to resting values, and the
 * three Animated members move there, each change asking the target to repaint. Calling paint
 * during that repaint shows the values of the moment.
 */
#include "design/art_response.h"

#include "design/theme.h"
#include "design/vault_finish.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kv {

ArtResponse::Effects ArtResponse::effects(bool keyTurn, bool reduced, bool pressed, bool hovered) {
    // Pressed outranks hovered in each of the three values: with keyTurn, a key both pressed and
    // hovered gives -0.13, 9 degrees and 0.93. Reduced motion drops the turn and the scale but
    // keeps the brightness.
    const double brightness = pressed ? -0.13 : hovered ? 0.055 : 0;
    const bool turns = keyTurn && !reduced;
    const double rotation = !turns ? 0 : pressed ? 9 : hovered ? -4 : 0;
    const double scale = reduced ? 1 : pressed ? 0.93 : hovered ? 1.03 : 1;
    return {brightness, rotation, scale};
}

namespace {
ArtResponse::Effects keyTurning(bool reduced, bool pressed, bool hovered) {
    return ArtResponse::effects(true, reduced, pressed, hovered);
}
ArtResponse::Effects plain(bool reduced, bool pressed, bool hovered) {
    return ArtResponse::effects(false, reduced, pressed, hovered);
}
constexpr ArtResponse::Timing artworkTiming{0.11, 0.14};
} // namespace

ArtResponse::ArtResponse(QWidget* target, const Theme& theme, bool keyTurn)
    : ArtResponse(target, theme, keyTurn ? keyTurning : plain, artworkTiming, true) {}

ArtResponse::ArtResponse(QWidget* target, const Theme& theme, Table table, Timing timing)
    : ArtResponse(target, theme, table, timing, false) {}

ArtResponse::ArtResponse(QWidget* target, const Theme& theme, Table table, Timing timing, bool followsPointer)
    : QObject(target), m_theme(theme), m_table(table), m_timing(timing) {
    if (followsPointer) {
        // Without this attribute Qt sends a plain widget no HoverEnter or HoverLeave, and the
        // filter would see presses only.
        target->setAttribute(Qt::WA_Hover);
        target->installEventFilter(this);
    }
    for (Animated* value : {&m_brightness, &m_rotation, &m_scale}) {
        connect(value, &Animated::valueChanged, target, qOverload<>(&QWidget::update));
    }
}

bool ArtResponse::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
        setState(m_pressed, true, false);
        break;
    case QEvent::HoverLeave:
        // The pressed flag is passed on unchanged, so a press outlasts the pointer leaving the
        // target and ends with the button's release.
        setState(m_pressed, false, false);
        break;
    case QEvent::MouseButtonPress:
        // Alongside the content's own handling: never consumed here.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) setState(true, m_hovered, true);
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) setState(false, m_hovered, true);
        break;
    default:
        break;
    }
    return false;
}

void ArtResponse::setState(bool pressed, bool hovered, bool pressChange) {
    m_pressed = pressed;
    m_hovered = hovered;
    const bool reduced = m_theme.reduceMotion();
    const Effects target = m_table(reduced, m_pressed, m_hovered);
    // The kind of change picks the duration, not the state reached: with artworkTiming a press or
    // release takes 0.11 s and a hover change 0.14 s.
    const MotionCurve curve = MotionCurve::easeOut(pressChange ? m_timing.press : m_timing.hover);
    m_brightness.animateTo(target.brightness, curve, reduced);
    m_rotation.animateTo(target.rotation, curve, reduced);
    m_scale.animateTo(target.scale, curve, reduced);
}

void addBrightness(QImage& image, double amount) {
    if (amount == 0) return;
    // The loop below edits 32-bit premultiplied pixels in place, so an image in another format is
    // converted first and stays converted for the caller.
    if (image.format() != QImage::Format_ARGB32_Premultiplied) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(row[x]);
            // With amount 0.055 an opaque pixel gains 14 per channel and one of alpha 128 gains 7.
            // The clamp stops at alpha because a premultiplied channel may not exceed it.
            const int delta = int(std::lround(amount * a)); // premultiplied: scale by coverage
            const auto channel = [&](int c) { return std::clamp(c + delta, 0, a); };
            row[x] = qRgba(channel(qRed(row[x])), channel(qGreen(row[x])), channel(qBlue(row[x])), a);
        }
    }
}

void ArtResponse::paint(QPainter& painter, const QRectF& rect,
                           const std::function<void(QPainter&, const QRectF&)>& artwork) const {
    const double scale = VaultFinish::deviceScale(painter);
    QImage art((rect.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // An empty rect gives a null image, and nothing is drawn.
    if (art.isNull()) return;
    art.fill(Qt::transparent);
    // Once the ratio is set, a painter on the image works in logical units, so the artwork gets
    // its usual size at any device scale.
    art.setDevicePixelRatio(scale);
    {
        QPainter artPainter(&art);
        artPainter.setRenderHint(QPainter::Antialiasing);
        artwork(artPainter, QRectF(QPointF(0, 0), rect.size()));
    }
    const Effects now = current();
    addBrightness(art, now.brightness);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The last step applies first: the image is centred on the origin, scaled, turned, then moved
    // to the centre of rect. In another order it would swing about a corner.
    painter.translate(rect.center());
    painter.rotate(now.rotation);
    painter.scale(now.scale, now.scale);
    painter.translate(-rect.width() / 2, -rect.height() / 2);
    painter.drawImage(QPointF(0, 0), art);
    painter.restore();
}

} // namespace kv
