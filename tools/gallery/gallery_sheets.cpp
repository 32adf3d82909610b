#include "gallery_sheets.h"

#include "design/mac_lit_panel.h"
#include "design/mac_vault_button.h"
#include "design/mac_window_components.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/vault_choices.h"
#include "design/vault_press_button.h"
#include "design/vault_toggle.h"
#include "design/vault_field.h"
#include "design/vault_finish.h"
#include "design/vault_panel.h"
#include "design/vault_type.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHoverEvent>
#include <QLineEdit>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

// Lets animations land at once: time jumps forward whenever the gallery asks.
class InstantTime : public Clock, public Scheduler {
public:
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); }
    std::chrono::nanoseconds steady() const override { return m_steady; }
    ScheduledCall after(std::chrono::milliseconds, std::function<void()> fn) override {
        auto cancelled = std::make_shared<bool>(false);
        m_queue.push_back({std::move(fn), cancelled});
        return ScheduledCall(cancelled);
    }
    void settle() {
        for (int round = 0; round < 100 && !m_queue.empty(); ++round) {
            m_steady += std::chrono::seconds(1);
            auto queue = std::move(m_queue);
            m_queue.clear();
            for (auto& [fn, cancelled] : queue) {
                if (!*cancelled) fn();
            }
        }
    }

private:
    std::chrono::nanoseconds m_steady{0};
    std::vector<std::pair<std::function<void()>, std::shared_ptr<bool>>> m_queue;
};

InstantTime& instant() {
    static InstantTime time;
    return time;
}

// Shows a widget in the given state inside an active window, renders it, and throws it away.
void liveCell(QPainter& p, const QRectF& cell, State state, const DesignEnv& env,
              const std::function<QWidget*(QWidget* host)>& make, QColor ground = QColor()) {
    Clock* const previousClock = MotionTime::installedClock();
    Scheduler* const previousScheduler = MotionTime::installedScheduler();
    MotionTime::use(&instant(), &instant());
    const QRectF rect = cell.adjusted(pad, pad, -pad, -pad);
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* widget = make(&host);
    layout->addWidget(widget, 0, Qt::AlignCenter);
    host.resize(rect.size().toSize());
    host.show();
    host.activateWindow();
    for (int i = 0; i < 50 && !host.isActiveWindow(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (state == State::disabled) widget->setEnabled(false);
    if (state == State::hover || state == State::pressed) {
        QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(widget, &enter);
    }
    if (state == State::pressed) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            button->setDown(true);
            emit button->pressed();
        } else {
            const QPointF at = QRectF(widget->rect()).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(widget, &press);
        }
    }
    if (state == State::focus) {
        widget->clearFocus(); // focus that arrived with the window came from no key
        widget->setFocus(Qt::TabFocusReason);
    }
    instant().settle();
    QCoreApplication::processEvents();
    if (ground.isValid()) p.fillRect(rect, ground);
    QImage image((rect.size() * env.displayScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(env.displayScale);
    image.fill(Qt::transparent);
    host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    p.drawImage(rect.topLeft(), image);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setDown(false);
    host.hide();
    MotionTime::use(previousClock, previousScheduler);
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

    const auto live = [&](QString name, QSizeF cell, std::function<QWidget*(QWidget*)> make) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                          liveCell(p, c, s, env, make);
                      }});
    };
    live("toggle-off", {230, 92}, [](QWidget*) { return new VaultToggle(QStringLiteral("Sound effects")); });
    live("toggle-on", {230, 92}, [](QWidget*) {
        auto* toggle = new VaultToggle(QStringLiteral("Sound effects"));
        toggle->setChecked(true);
        return toggle;
    });
    const QList<VaultChoices::Choice> appearances{{QStringLiteral("System"), QStringLiteral("System"), QStringLiteral("circle.lefthalf.filled")},
                                                  {QStringLiteral("Light"), QStringLiteral("Light"), QStringLiteral("sun.max")},
                                                  {QStringLiteral("Dark"), QStringLiteral("Dark"), QStringLiteral("moon")}};
    live("choices-row", {360, 140}, [=](QWidget*) {
        auto* choices = new VaultChoices(QStringLiteral("Appearance"), appearances);
        choices->setSelection(QStringLiteral("Light"));
        choices->setFixedWidth(300);
        return choices;
    });
    live("choices-column", {190, 330}, [=](QWidget*) {
        QList<VaultChoices::Choice> long_ = appearances;
        long_[2].label = QStringLiteral("Dark, always, whatever the desktop says");
        auto* choices = new VaultChoices(QStringLiteral("Appearance"), long_);
        choices->setSelection(QStringLiteral("Dark"));
        choices->setFixedWidth(130);
        choices->setFixedHeight(choices->heightForWidth(130));
        return choices;
    });
    live("press-prominent", {200, 92}, [](QWidget*) {
        auto* button = new VaultPressButton(QStringLiteral("Unlock"), true);
        button->setGlyph(new VaultGlyph(QStringLiteral("key"), -30, 0, 2));
        return button;
    });
    live("press-quiet", {200, 92}, [](QWidget*) {
        auto* button = new VaultPressButton(QStringLiteral("Generate"), false);
        button->setGlyph(new VaultGlyph(QStringLiteral("dice"), 20, -1, 0));
        return button;
    });
    const std::pair<const char*, MacVaultButton::Kind> kinds[] = {
        {"button-primary", MacVaultButton::Kind::primary}, {"button-secondary", MacVaultButton::Kind::secondary},
        {"button-quiet", MacVaultButton::Kind::quiet},     {"button-inline", MacVaultButton::Kind::inline_},
        {"button-danger", MacVaultButton::Kind::danger}};
    for (const auto& [name, kind] : kinds) {
        const auto k = kind;
        live(name, {180, 92}, [k](QWidget*) { return new MacVaultButton(QStringLiteral("Save Login"), k); });
    }
    list.append({"button-onHeader", {180, 92}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     MacHeaderSurface::paint(p, c.adjusted(8, 8, -8, -8), env.dark);
                     liveCell(p, c, s, env, [](QWidget*) {
                         return new MacVaultButton(QStringLiteral("Done"), MacVaultButton::Kind::onHeader);
                     });
                 }});
    live("key-button", {120, 120}, [](QWidget*) {
        auto* button = new MacKeyButton([](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, r); });
        button->setFixedSize(64, 64);
        return button;
    });
    live("key-tile", {120, 120}, [](QWidget*) { return new MacKeyTile(64); });
    live("header-band", {420, 124}, [](QWidget*) {
        auto* band = new MacHeaderBand(QStringLiteral("Import Logins"),
                                       new MacVaultButton(QStringLiteral("Done"), MacVaultButton::Kind::onHeader));
        band->setFixedWidth(372);
        return band;
    });
    list.append({"rule-and-bar-light", {220, 110}, [](QPainter& p, const QRectF& c, State, const DesignEnv& env) {
                     const QRectF bar(pad, pad, c.width() - 2 * pad, 36);
                     MacHeaderSurface::paint(p, bar, env.dark);
                     MacBarLight::paint(p, bar, env.dark);
                     liveCell(p, QRectF(0, 44, c.width(), 49), State::rest, env, [](QWidget*) {
                         auto* rule = new MacRule;
                         rule->setFixedWidth(150);
                         return rule;
                     });
                 }});
    list.append({"mark-fingerprint-icon", {160, 160}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                     p.save();
                     p.setRenderHint(QPainter::Antialiasing);
                     switch (s) {
                     case State::rest: p.fillPath(MacKeyMark().path(rect), MacVaultFingerprint::ink(env.dark)); break;
                     case State::hover: PasswordIconTile::paint(p, rect); break;
                     case State::pressed: PasswordIconTile::paint(p, MacAppIcon::tileRect(rect.width()).translated(rect.topLeft())); break;
                     case State::focus: PasswordIconTile::paint(p, QRectF(rect.topLeft(), QSizeF(32, 32))); break;
                     case State::disabled: p.setOpacity(0.4); PasswordIconTile::paint(p, rect); break;
                     }
                     p.restore();
                 }});
    list.append({"symbols", {520, 150}, [](QPainter& p, const QRectF& c, State s, const DesignEnv& env) {
                     if (s != State::rest) return;
                     const QStringList names = Symbols::names();
                     const QColor ink = VaultPalette::ink().resolve(env.dark);
                     for (int i = 0; i < names.size(); ++i) {
                         const QRectF box(8 + (i % 14) * 36, 8 + (i / 14) * 40, 24, 24);
                         Symbols::paint(p, names[i], box, ink);
                     }
                     (void)c;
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
