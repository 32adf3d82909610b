/*
 * Draws sample sheets of the interface's controls and surfaces, one column per state, for a given
 * look (dark or light, text direction, display scale). components() builds a list of named paint
 * functions, and renderSheet() runs one of them for five states beneath captions. Some cells call
 * the painting code directly; others build a real widget, show it in a window, drive it with
 * pointer, press or focus, and copy the result into the sheet. Those live cells need a running
 * QApplication and move the desktop's actual pointer while they work.
 */
#include "landing_time.h"
#include "gallery_sheets.h"

#include "design/app_icon.h"
#include "design/bar_light.h"
#include "design/header_band.h"
#include "design/key_tile.h"
#include "design/lit_panel.h"
#include "design/rule.h"
#include "design/vault_button.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "design/vault_fingerprint.h"
#include "design/vault_finish.h"
#include "design/vault_panel.h"
#include "design/vault_press_button.h"
#include "design/vault_toggle.h"
#include "design/vault_type.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace kv::gallery {

namespace {

// Margin left round a sample inside its cell, so that shadows and outlines have somewhere to go. A
// cell of 150 by 92 leaves a shape of 102 by 44.
constexpr double pad = 24;
// Height of the caption strip above the cells. cellRect() and renderSheet() both count on it.
constexpr double labelHeight = 22;
// Windows are shown here, and the pointer rests far away from any of them between states.
const QPoint windowAt(120, 80);
const QPoint pointerParked(-4000, -4000);

// The sample texts: English left to right, Arabic right to left.
QString say(const Look& look, const QString& english, const QString& arabic) { return look.rtl ? arabic : english; }

// Paints a raised shape without any widget: the state is turned into the flags and opacity that
// the finish code takes. The opacity is set between save and restore, so it ends with this cell.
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

} // namespace

// One object for the whole process, made on the first call, so the reference stays good.
// liveCell() settles it before rendering a widget.
LandingTime& instant() {
    static LandingTime time;
    return time;
}

namespace {

// Moves the real pointer, then handles the events waiting, so that widgets can react to an enter
// or leave before the next step.
void movePointer(QPoint global) {
    QCursor::setPos(global);
    QCoreApplication::processEvents();
}

// A widget shown live in a window and driven into a state.
struct Live {
    // Called afresh for every state with a new widget expected each time, since liveCell()
    // destroys what it gets. The state is passed for widgets whose content depends on it, as the
    // text field's does.
    std::function<QWidget*(const Look&, State)> make;
    // The part that takes the pointer, the press and the focus (a chooser's option, a header
    // band's button); the made widget itself when empty.
    std::function<QWidget*(QWidget* made)> target;
    // Where over the target the pointer rests while hovering; its centre when empty.
    std::function<QPointF(QWidget* target)> hoverAt;
};

// Shows the widget centred in a window the size of the cell, puts it in the state, renders the
// window (with whatever the widget's look spills around it), and throws it away.
void liveCell(QPainter& p, const QRectF& cell, State state, const Look& look, const Live& live) {
    movePointer(pointerParked); // the rest state is really without the pointer
    // Lives on the stack and becomes the parent of the made widget through the layout, so both are
    // gone when the function returns. The make function must therefore hand over a heap widget
    // that nobody else owns.
    QWidget host;
    host.setLayoutDirection(look.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* made = live.make(look, state);
    layout->addWidget(made, 0, Qt::AlignCenter);
    // The window matches the cell in logical pixels, so the rendered image fits the cell without
    // scaling.
    host.resize(cell.size().toSize());
    host.move(windowAt);
    host.show();
    host.activateWindow();
    // Activation is up to the window system and arrives later. This waits for it for up to 50
    // rounds of at most 10 ms, about half a second, and then goes on even if the window is still
    // inactive.
    for (int i = 0; i < 50 && !host.isActiveWindow(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    // Looked up only after the widget is built and shown, because the choice may depend on its
    // content, such as which option is selected.
    QWidget* target = live.target ? live.target(made) : made;
    // The window hands its first focusable widget the focus as it opens; only the focus state
    // keeps any.
    if (state != State::focus && host.focusWidget()) host.focusWidget()->clearFocus();
    // Disables the made widget rather than the target, so a composite goes grey as a whole: Qt
    // passes the disabled state down to its children.
    if (state == State::disabled) made->setEnabled(false);
    // A pressed control also has the pointer over it, as it would under a real mouse.
    if (state == State::hover || state == State::pressed) {
        const QPointF at = live.hoverAt ? live.hoverAt(target) : QRectF(target->rect()).center();
        movePointer(target->mapToGlobal(at.toPoint()));
    }
    if (state == State::pressed) {
        // hoverAt shifts only the resting pointer; the press itself is placed at the centre of the
        // target.
        const QPointF at = QRectF(target->rect()).center();
        // No release follows, so the target is still held down when it is rendered. sendEvent
        // delivers at once and takes no ownership, which is why the event can live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
    if (state == State::focus) {
        target->clearFocus(); // focus that arrived with the window came from no key
        // Setting focus on a widget that already has it sends no new focus event, hence the
        // clearing just before. The Tab reason is what tells the widget that the keyboard brought
        // the focus.
        target->setFocus(Qt::TabFocusReason);
    }
    // Comes before the event round below, so that updates it may post are handled before the
    // window is rendered.
    instant().settle();
    QCoreApplication::processEvents();
    // Sized in device pixels: a cell of 240 by 92 at scale 2 becomes 480 by 184. The device pixel
    // ratio then lets it be drawn in logical units.
    QImage image((cell.size() * look.env.displayScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.env.displayScale);
    // A new QImage holds undefined pixels, and whatever the widget leaves unpainted has to stay
    // see-through.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves out the window's own background, so what is
    // already on the sheet shows around the widget.
    host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    p.drawImage(cell.topLeft(), image);
    host.hide();
    // Parks the pointer again so that it does not stay over the spot where the next window opens.
    movePointer(pointerParked);
}

// The first text of an entry is its identity, the same in both languages, and is what
// setSelection() is given. The second is the label shown, the third a symbol name. The column
// sample relies on Dark being at index 2.
QList<VaultChoices::Choice> appearances(const Look& look) {
    return {{QStringLiteral("System"), say(look, QStringLiteral("System"), QStringLiteral("النظام")),
             QStringLiteral("circle.lefthalf.filled")},
            {QStringLiteral("Light"), say(look, QStringLiteral("Light"), QStringLiteral("فاتح")), QStringLiteral("sun.max")},
            {QStringLiteral("Dark"), say(look, QStringLiteral("Dark"), QStringLiteral("داكن")), QStringLiteral("moon")}};
}

// The first option not selected: the one a pointer, a press or Tab would meet as a key.
QWidget* firstUnselected(QWidget* made) {
    // The cast is unchecked, so this may serve as a target only for specs that make a
    // VaultChoices. If every option were checked, the chooser itself would be the target.
    for (VaultChoiceOption* option : static_cast<VaultChoices*>(made)->options()) {
        if (!option->isChecked()) return option;
    }
    return made;
}

} // namespace

// The switch has no default, so compilers can warn when a state is added without a name. A value
// outside the enum gives an empty string.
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

// Returns the samples in the order they are added here. Many of the stored functions keep a
// reference to the theme, so it must outlive the list. Nothing is painted or built until a
// component's paint function is called.
QList<Component> components(const Theme& theme) {
    QList<Component> list;
    // Adds a raised shape. The helper itself works by reference, but the stored function copies
    // the metal, face and shape, because these parameters are gone once the helper returns.
    const auto raised = [&](QString name, VaultMetal metal, VaultRaisedFace face, VaultShape shape, QSizeF cell) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const Look& look) {
                          raisedCell(p, c, s, look.env, metal, face, shape);
                      }});
    };
    raised("raised-key-button", VaultMetal::key, VaultRaisedFace::button, VaultShape::roundedRectangle(7), {150, 92});
    raised("raised-gold-button", VaultMetal::gold, VaultRaisedFace::button, VaultShape::roundedRectangle(12), {150, 92});
    raised("raised-enamel-button", VaultMetal::enamel, VaultRaisedFace::button, VaultShape::roundedRectangle(12), {150, 92});
    raised("raised-key-artwork", VaultMetal::key, VaultRaisedFace::artwork, VaultShape::roundedRectangle(18), {130, 130});
    raised("raised-gold-circle", VaultMetal::gold, VaultRaisedFace::button, VaultShape::circle(), {90, 90});
    raised("raised-key-panel", VaultMetal::key, VaultRaisedFace::panel, VaultShape::roundedRectangle(16), {220, 150});

    // Adds a sunken shape. Hover and pressed look like rest here, as only focus and disabled
    // change what is painted.
    const auto well = [&](QString name, bool softEdge, VaultShape shape, QSizeF cell) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const Look& look) {
                          const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                          p.save();
                          if (s == State::disabled) p.setOpacity(0.48);
                          VaultFinish::paintWell(p, rect, shape,
                                                 FinishParams::well(s == State::focus, std::nullopt,
                                                                    VaultPalette::keyRim(), softEdge, look.env),
                                                 look.env.displayScale);
                          p.restore();
                      }});
    };
    well("well", false, VaultShape::roundedRectangle(10), {200, 92});
    well("well-quiet-capsule", true, VaultShape::capsule(), {110, 74});

    // Adds a sample backed by a real widget. The spec is copied into the stored function and used
    // again for every state.
    const auto live = [&](QString name, QSizeF cell, Live spec) {
        list.append({name, cell, [=](QPainter& p, const QRectF& c, State s, const Look& look) {
                          liveCell(p, c, s, look, spec);
                      }});
    };
    // Rest shows the placeholder, the other states typed text.
    const auto fieldSpec = [&theme](bool loginList) {
        // Captures the theme by reference and the flag by value, since the flag is a parameter of
        // the surrounding helper and does not outlive it.
        return Live{[&theme, loginList](const Look& look, State state) {
                        auto* made = new VaultField(theme);
                        // 192 plus the padding of 24 on both sides fills the cell width of 240.
                        // The panels below are sized by the same sum.
                        made->setFixedWidth(192);
                        if (loginList) {
                            made->setTint(VaultPalette::loginListWell());
                            made->setRim(VaultPalette::loginListRim());
                        }
                        made->lineEdit()->setPlaceholderText(say(look, QStringLiteral("Search"), QStringLiteral("بحث")));
                        if (state != State::rest) {
                            made->lineEdit()->setText(loginList ? QStringLiteral("example.org")
                                                                : QStringLiteral("owner@example.org"));
                        }
                        return made;
                    },
                    {},
                    {}};
    };
    live("field", {240, 92}, fieldSpec(false));
    live("field-login-list", {240, 92}, fieldSpec(true));
    live("panel", {220, 150}, {[&theme](const Look&, State) {
                                   auto* panel = new VaultPanel(theme);
                                   panel->setFixedSize(172, 102);
                                   return panel;
                               },
                               {},
                               {}});
    live("lit-panel", {260, 170}, {[&theme](const Look&, State) {
                                       auto* panel = new LitPanel(theme);
                                       panel->setFixedSize(212, 122);
                                       return panel;
                                   },
                                   {},
                                   // The pointer a third of the way in.
                                   [](QWidget* panel) { return QPointF(panel->width() / 3.0, panel->height() / 3.0); }});
    // The five columns are five different surfaces here, not states of one: rest is the backdrop,
    // hover the pane, pressed the enamel, focus the grain and disabled a line of body text. The
    // captions still show the state names.
    list.append({"surfaces", {200, 150}, [](QPainter& p, const QRectF& c, State s, const Look& look) {
                     const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                     const DesignEnv& env = look.env;
                     switch (s) {
                     case State::rest: VaultFinish::paintBackdrop(p, rect, env.dark); break;
                     case State::hover: VaultFinish::paintPane(p, rect, env.dark); break;
                     case State::pressed: VaultFinish::paintEnamel(p, rect); break;
                     // The grain is laid over plain white so that it can be seen by itself.
                     case State::focus: p.fillRect(rect, Qt::white); VaultFinish::paintGrain(p, rect); break;
                     case State::disabled: {
                         VaultFinish::paintBackdrop(p, rect, env.dark);
                         p.setFont(VaultType::body());
                         p.setPen(VaultPalette::ink().resolve(env.dark));
                         p.drawText(rect, Qt::AlignCenter, say(look, QStringLiteral("Body 16"), QStringLiteral("نص ١٦")));
                         break;
                     }
                     }
                 }});

    // Shared by both toggles. Their functions copy it, because this local is gone by the time they
    // run.
    const auto soundEffects = [](const Look& look) {
        return say(look, QStringLiteral("Sound effects"), QStringLiteral("المؤثرات الصوتية"));
    };
    live("toggle-off", {230, 92},
         {[=, &theme](const Look& look, State) { return new VaultToggle(theme, soundEffects(look)); }, {}, {}});
    live("toggle-on", {230, 92}, {[=, &theme](const Look& look, State) {
                                      auto* toggle = new VaultToggle(theme, soundEffects(look));
                                      toggle->setChecked(true);
                                      return toggle;
                                  },
                                  {},
                                  {}});
    live("choices-row", {360, 140}, {[&theme](const Look& look, State) {
                                         auto* choices = new VaultChoices(
                                             theme, say(look, QStringLiteral("Appearance"), QStringLiteral("المظهر")),
                                             appearances(look));
                                         // Chosen by identity, not by label, so the same call
                                         // works for the Arabic sheet.
                                         choices->setSelection(QStringLiteral("Light"));
                                         choices->setFixedWidth(300);
                                         return choices;
                                     },
                                     firstUnselected,
                                     {}});
    live("choices-column", {190, 360}, {[&theme](const Look& look, State) {
                                            // A copy of the usual entries with a long label for
                                            // Dark, which has to wrap in a column only 130 wide.
                                            QList<VaultChoices::Choice> long_ = appearances(look);
                                            long_[2].label = say(look, QStringLiteral("Dark, always, whatever the desktop says"),
                                                                 QStringLiteral("داكن دائمًا، أيًّا كان إعداد سطح المكتب"));
                                            auto* choices = new VaultChoices(
                                                theme, say(look, QStringLiteral("Appearance"), QStringLiteral("المظهر")),
                                                long_);
                                            choices->setSelection(QStringLiteral("Dark"));
                                            choices->setFixedWidth(130);
                                            // The height depends on how the labels wrap, so it is
                                            // asked for at the very width fixed above. Change both
                                            // numbers together.
                                            choices->setFixedHeight(choices->heightForWidth(130));
                                            return choices;
                                        },
                                        firstUnselected,
                                        {}});
    live("press-prominent", {200, 92}, {[&theme](const Look& look, State) {
                                            auto* button = new VaultPressButton(
                                                theme, say(look, QStringLiteral("Unlock"), QStringLiteral("فتح القفل")),
                                                true);
                                            button->setGlyph(new VaultGlyph(theme, QStringLiteral("key"), -30, 0, 2));
                                            return button;
                                        },
                                        {},
                                        {}});
    live("press-quiet", {200, 92}, {[&theme](const Look& look, State) {
                                        auto* button = new VaultPressButton(
                                            theme, say(look, QStringLiteral("Generate"), QStringLiteral("إنشاء")), false);
                                        button->setGlyph(new VaultGlyph(theme, QStringLiteral("dice"), 20, -1, 0));
                                        return button;
                                    },
                                    {},
                                    {}});
    // One sample per button kind, all with the same label, so that the sheets differ only in the
    // kind. The onHeader kind is added separately below because it needs a header behind it.
    const std::pair<const char*, VaultButton::Kind> kinds[] = {
        {"button-primary", VaultButton::Kind::primary}, {"button-secondary", VaultButton::Kind::secondary},
        {"button-quiet", VaultButton::Kind::quiet},     {"button-inline", VaultButton::Kind::inline_},
        {"button-danger", VaultButton::Kind::danger}};
    for (const auto& [name, kind] : kinds) {
        // A plain copy for the lambda to capture; C++17 does not allow capturing a structured
        // binding.
        const auto k = kind;
        live(name, {220, 100}, {[&theme, k](const Look& look, State) {
                                   return new VaultButton(
                                       theme, say(look, QStringLiteral("Save Login"), QStringLiteral("حفظ بيانات الدخول")), k);
                               },
                               {},
                               {}});
    }
    list.append({"button-onHeader", {220, 100}, [&theme](QPainter& p, const QRectF& c, State s, const Look& look) {
                     // Painted first, so that it shows through the transparent surroundings of the
                     // live button drawn over it.
                     HeaderSurface::paint(p, c.adjusted(8, 8, -8, -8), look.env.dark);
                     liveCell(p, c, s, look,
                              {[&theme](const Look& l, State) {
                                   return new VaultButton(theme, say(l, QStringLiteral("Done"), QStringLiteral("تم")),
                                                          VaultButton::Kind::onHeader);
                               },
                               {},
                               {}});
                 }});
    live("key-button", {120, 120}, {[&theme](const Look&, State) {
                                        auto* button = new KeyButton(
                                            theme, [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, r); });
                                        button->setFixedSize(64, 64);
                                        return button;
                                    },
                                    {},
                                    {}});
    live("key-tile", {120, 120}, {[&theme](const Look&, State) { return new KeyTile(theme, 64); }, {}, {}});
    // The band's states are its button's: pointer over it, pressed, focused by Tab.
    live("header-band", {420, 124}, {[&theme](const Look& look, State) {
                                         auto* band = new HeaderBand(
                                             theme,
                                             say(look, QStringLiteral("Import Logins"), QStringLiteral("استيراد بيانات الدخول")),
                                             new VaultButton(theme, say(look, QStringLiteral("Done"), QStringLiteral("تم")),
                                                             VaultButton::Kind::onHeader));
                                         band->setFixedWidth(372);
                                         return band;
                                     },
                                     [](QWidget* made) {
                                         // The search covers the band's descendants, so it depends
                                         // on the band having taken the button as its child. The
                                         // target must not be null when a state is driven.
                                         return static_cast<QWidget*>(made->findChild<VaultButton*>());
                                     },
                                     {}});
    // The state is ignored, so the five columns are alike.
    list.append({"rule-and-bar-light", {220, 110}, [&theme](QPainter& p, const QRectF& c, State, const Look& look) {
                     // Uses plain coordinates from 0 instead of the cell's corner, which works
                     // because renderSheet() moves the origin to the cell. The bar spans 24 to 60
                     // in height.
                     const QRectF bar(pad, pad, c.width() - 2 * pad, 36);
                     HeaderSurface::paint(p, bar, look.env.dark);
                     BarLight::paint(p, bar, look.env.dark);
                     // The strip for the rule starts at 44 and is 49 high, which centres the rule
                     // at 68.5, just below the bar.
                     liveCell(p, QRectF(0, 44, c.width(), 49), State::rest, look, {[&theme](const Look&, State) {
                                                                                    auto* rule = new Rule(theme);
                                                                                    rule->setFixedWidth(150);
                                                                                    return rule;
                                                                                },
                                                                                {},
                                                                                {}});
                 }});
    list.append({"mark-fingerprint-icon", {160, 160}, [](QPainter& p, const QRectF& c, State s, const Look& look) {
                     const QRectF rect = c.adjusted(pad, pad, -pad, -pad);
                     p.save();
                     p.setRenderHint(QPainter::Antialiasing);
                     // The columns again stand for different drawings: the bare mark, the icon
                     // tile at full size, the tile at the app icon's own rectangle, the tile at 32
                     // pixels, and the faded tile.
                     switch (s) {
                     case State::rest: p.fillPath(KeyMark().path(rect), VaultFingerprint::ink(look.env.dark)); break;
                     case State::hover: PasswordIconTile::paint(p, rect); break;
                     // The tile rectangle is worked out from the width alone, then moved to the
                     // sample's corner.
                     case State::pressed: PasswordIconTile::paint(p, AppIcon::tileRect(rect.width()).translated(rect.topLeft())); break;
                     case State::focus: PasswordIconTile::paint(p, QRectF(rect.topLeft(), QSizeF(32, 32))); break;
                     case State::disabled: p.setOpacity(AppIcon::disabledOpacity); PasswordIconTile::paint(p, rect); break;
                     }
                     p.restore();
                 }});
    // Every symbol in each column: as body text, as a quiet button's accent, in the heavy weight
    // of the check marks, in the focus colour, and faded as on a disabled control.
    list.append({"symbols", {330, 208}, [](QPainter& p, const QRectF& c, State s, const Look& look) {
                     const QStringList names = Symbols::names();
                     const DesignEnv& env = look.env;
                     QColor ink = VaultPalette::ink().resolve(env.dark);
                     double weight = 1.0;
                     switch (s) {
                     case State::rest: break;
                     case State::hover: ink = VaultPalette::accent().resolve(env.dark); break;
                     case State::pressed: weight = 1.4; break;
                     case State::focus: ink = VaultPalette::focusRing().resolve(env.dark); break;
                     case State::disabled: ink.setAlphaF(0.48f); break;
                     }
                     // Eight steps of 38 plus the left margin of 14 make 318, inside the cell's
                     // 330. The height of 208 holds five rows, so more than 40 symbols would need
                     // a taller cell.
                     const int perRow = 8;
                     for (int i = 0; i < names.size(); ++i) {
                         // Right to left, the columns are mirrored and the rows stay. Symbol 10
                         // sits in row 1, in column 2 left to right and in column 5 right to left.
                         const int column = look.rtl ? perRow - 1 - i % perRow : i % perRow;
                         const QRectF box(c.left() + 14 + column * 38, c.top() + 10 + (i / perRow) * 38, 24, 24);
                         Symbols::paint(p, names[i], box, ink, weight);
                     }
                 }});
    return list;
}

// The numeric value of the state is the column, so the enum must count up from zero without gaps.
// With a cell width of 150, a value of 2 starts at 300. The caption strip pushes the cells down.
QRectF cellRect(const Component& component, State state) {
    return QRectF(component.cell.width() * int(state), labelHeight, component.cell.width(), component.cell.height());
}

QImage renderSheet(const Component& component, const Look& look) {
    // Decides which states are drawn and how wide the sheet is. It has to agree with the enum
    // values that cellRect() uses.
    const QList<State> states{State::rest, State::hover, State::pressed, State::focus, State::disabled};
    // In logical pixels: a cell of 150 by 92 gives a sheet of 750 by 114, which at scale 2 is
    // stored as 1500 by 228.
    const QSizeF size(component.cell.width() * states.size(), component.cell.height() + labelHeight);
    QImage sheet((size * look.env.displayScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(look.env.displayScale);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(look.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    // Comes before the cells, as live samples are drawn as images with transparent surroundings.
    VaultFinish::paintBackdrop(painter, QRectF(QPointF(0, 0), size), look.env.dark);
    QFont caption = VaultType::body();
    caption.setPixelSize(11);
    for (State state : states) {
        const QRectF cell = cellRect(component, state);
        painter.save();
        // Component functions paint in a rectangle starting at 0, 0. The save and restore also
        // keep fonts, pens and opacity set by one cell from reaching its caption or the next cell.
        painter.translate(cell.topLeft());
        component.paint(painter, QRectF(QPointF(0, 0), cell.size()), state, look);
        painter.restore();
        painter.setFont(caption);
        painter.setPen(VaultPalette::muted().resolve(look.env.dark));
        // Back in sheet coordinates, the caption takes the strip from 4 to 22 above the cell. It
        // is drawn after the cell, so it lies over anything that spills upwards.
        painter.drawText(QRectF(cell.left(), 4, cell.width(), labelHeight - 4), Qt::AlignCenter, stateName(state));
    }
    // The painter has to let go of the image before the image is handed to the caller.
    painter.end();
    return sheet;
}

} // namespace kv::gallery
