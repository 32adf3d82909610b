#include "gallery_sheets.h"

#include "presentation/design/mac_lit_panel.h"
#include "presentation/design/vault_field.h"
#include "presentation/design/vault_finish.h"
#include "presentation/design/vault_panel.h"
#include "presentation/design/vault_type.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHoverEvent>
#include <QLineEdit>
#include <QPainter>

namespace kv::gallery {

namespace {

constexpr double pad = 24;
constexpr double labelHeight = 22;

void raisedCell(QPainter& p, const QRectF& cell, State state, const DesignEnv& env, VaultMetal metal,
                VaultRaisedFace face, const VaultShape& shape) {
    const QRectF rect = cell.adjusted(pad, pad, -pad, -pad);
    p.save();
    if (state == State::disabled) p.setOpacity(0.48);
    VaultFinish::paintRaised(p, rect, shape, metal, state == State::pressed, state == State::hover, face, env);
    VaultFinish::paintKeyboardOutline(p, rect, shape, VaultPalette::focusRing().resolve(env.dark),
                                      state == State::focus);
    p.restore();
}

// Renders a widget into the cell at the sheet's device scale.
void widgetCell(QPainter& p, const QRectF& cell, QWidget& widget, const QRectF& rect, double scale) {
    widget.resize(rect.size().toSize());
    QImage image((rect.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    p.drawImage(rect.topLeft() + cell.topLeft() - cell.topLeft(), image);
}

} // namespace

QString stateName(State state) {
    switch (state) {
    case State::rest: return QStringLiteral("rest");
    case State::hover: return QStringLiteral("hover");
    case State::pressed: return QStringLiteral("pressed");
    case State::focus: return QStringLiteral("focus");
    case State::disabled: return QStringLiteral("disabled");
    }
    return {};
}

QList<Component> components() {
    QList<Component> list;
    const auto raised = [&](QString name, VaultMetal metal, VaultRaisedFace face, VaultShape shape, QSizeF cell) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                          raisedCell(p, c, s, env, metal, face, shape);
                      }});
    };
    raised("raised-key-button", VaultMetal::key, VaultRaisedFace::button, VaultShape::roundedRectangle(7), {150, 92});
    raised("raised-gold-button", VaultMetal::gold, VaultRaisedFace::button, VaultShape::roundedRectangle(12), {150, 92});
    raised("raised-enamel-button", VaultMetal::enamel, VaultRaisedFace::button, VaultShape::roundedRectangle(12), {150, 92});
    raised("raised-key-artwork", VaultMetal::key, VaultRaisedFace::artwork, VaultShape::roundedRectangle(18), {130, 130});
    raised("raised-gold-circle", VaultMetal::gold, VaultRaisedFace::button, VaultShape::circle(), {90, 90});
    raised("raised-key-panel", VaultMetal::key, VaultRaisedFace::panel, VaultShape::roundedRectangle(16), {220, 150});

    const auto well = [&](QString name, bool softEdge, VaultShape shape, QSizeF cell) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                          const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                          p.save();
                          if (s == State::disabled) p.setOpacity(0.48);
                          VaultFinish::paintWell(p, rect, shape,
                                                 FinishParams::well(s == State::focus, std::nullopt,
                                                                    VaultPalette::keyRim(), softEdge, env),
                                                 env.displayScale);
                          p.restore();
                      }});
    };
    well("well", false, VaultShape::roundedRectangle(10), {200, 92});
    well("well-quiet-capsule", true, VaultShape::capsule(), {110, 74});

    list.append({"field", {240, 92}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     VaultField field;
                     field.lineEdit()->setText(s == State::rest ? QString() : QStringLiteral("owner@example.org"));
                     field.lineEdit()->setPlaceholderText(QStringLiteral("Search"));
                     field.setExplicitlyFocused(s == State::focus);
                     field.setEnabled(s != State::disabled);
                     widgetCell(p, c, field, c.adjusted(pad, pad, -pad, -pad), env.displayScale);
                 }});
    list.append({"field-login-list", {240, 92}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     VaultField field;
                     field.setTint(VaultPalette::loginListWell());
                     field.setRim(VaultPalette::loginListRim());
                     field.lineEdit()->setText(QStringLiteral("example.org"));
                     field.setExplicitlyFocused(s == State::focus);
                     field.setEnabled(s != State::disabled);
                     widgetCell(p, c, field, c.adjusted(pad, pad, -pad, -pad), env.displayScale);
                 }});
    list.append({"panel", {220, 150}, [](QPainter& p, const QRectF& c, State, const DesignEnv& env) {
                     VaultPanel panel;
                     widgetCell(p, c, panel, c.adjusted(pad, pad, -pad, -pad), env.displayScale);
                 }});
    list.append({"lit-panel", {260, 170}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     MacLitPanel panel;
                     const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                     panel.resize(rect.size().toSize());
                     if (s == State::hover || s == State::pressed) {
                         // The pointer a third of the way in; the light lands at once here.
                         const QPointF at(rect.width() / 3, rect.height() / 3);
                         QHoverEvent move(QEvent::HoverMove, at, at, at);
                         QCoreApplication::sendEvent(&panel, &move);
                         while (panel.lightOpacity() < 1 && !env.reduceMotion) {
                             QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                         }
                     }
                     widgetCell(p, c, panel, rect, env.displayScale);
                 }});
    list.append({"surfaces", {200, 150}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                     switch (s) {
                     case State::rest: VaultFinish::paintBackdrop(p, rect, env.dark); break;
                     case State::hover: VaultFinish::paintPane(p, rect, env.dark); break;
                     case State::pressed: VaultFinish::paintEnamel(p, rect); break;
                     case State::focus: p.fillRect(rect, Qt::white); VaultFinish::paintGrain(p, rect); break;
                     case State::disabled: {
                         VaultFinish::paintBackdrop(p, rect, env.dark);
                         p.setFont(VaultType::body());
                         p.setPen(VaultPalette::ink().resolve(env.dark));
                         p.drawText(rect, Qt::AlignCenter, QStringLiteral("Body 16"));
                         break;
                     }
                     }
                 }});
    return list;
}

QImage renderSheet(const Component& component, const DesignEnv& env) {
    const QList<State> states{State::rest, State::hover, State::pressed, State::focus, State::disabled};
    const QSizeF size(component.cell.width() * states.size(), component.cell.height() + labelHeight);
    QImage sheet((size * env.displayScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(env.displayScale);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    VaultFinish::paintBackdrop(painter, QRectF(QPointF(0, 0), size), env.dark);
    QFont caption = VaultType::body();
    caption.setPixelSize(11);
    for (int i = 0; i < states.size(); ++i) {
        const QRectF cell(component.cell.width() * i, labelHeight, component.cell.width(), component.cell.height());
        painter.save();
        painter.translate(cell.topLeft());
        component.paint(painter, QRectF(QPointF(0, 0), cell.size()), states[i], env);
        painter.restore();
        painter.setFont(caption);
        painter.setPen(VaultPalette::muted().resolve(env.dark));
        painter.drawText(QRectF(cell.left(), 4, cell.width(), labelHeight - 4), Qt::AlignCenter,
                         stateName(states[i]));
    }
    painter.end();
    return sheet;
}

} // namespace kv::gallery
