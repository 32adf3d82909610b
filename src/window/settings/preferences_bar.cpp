/*
 * Provides the header button for the settings and the panel it drops down over the window, with
 * language, appearance, sound and relay address. The controls mostly just write preferences; a
 * change of appearance comes back to the button through the store's signal, and the button applies
 * it to the theme even while no panel exists. Each opening builds a new panel, and until it is
 * dismissed an application-wide event filter watches for presses outside and for window resizes.
 * The relay address is the exception to writing at once: it is normalized and stored on saving,
 * and the problem, the check mark and the Save button's state follow from that. The panel is in no
 * layout, so it works out its own geometry whenever the window or its content changes.
 */
#include "window/settings/preferences_bar.h"

#include "design/header_band.h"
#include "design/language_environment.h"
#include "design/pane_arrival.h"
#include "design/preferences.h"
#include "design/rule.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "design/vault_panel.h"
#include "design/vault_toggle.h"
#include "design/vault_type.h"
#include "platform/user_defaults.h"
#include "window/parts/first_that_fits.h"
#include "window/settings/password_language_picker.h"
#include "window/parts/scroll_areas.h"
#include "window/parts/symbol_view.h"
#include "window/parts/ink_label.h"
#include "window/parts/view_accessibility.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// These names are what the settings are stored under; with another name a stored value would no
// longer be found and the default would apply.
const QString effectsKey = QStringLiteral("vaultEffects");
const QString relayKey = QStringLiteral("relayOrigin");

// The symbols of the section rows: 14 points, medium, accent, in a 22 × 22 frame.
SymbolView* rowSymbol(Theme& theme, const QString& symbol) {
    return new SymbolView(theme, symbol, VaultPalette::accent(), QSize(22, 22), 15, 1.1);
}

QString appearanceSymbol(VaultAppearance appearance) {
    switch (appearance) {
    case VaultAppearance::system: return QStringLiteral("circle.lefthalf.filled");
    case VaultAppearance::light: return QStringLiteral("sun.max");
    case VaultAppearance::dark: return QStringLiteral("moon");
    }
    // Reached only by a value outside the three cases.
    return {};
}

VaultCue appearanceCue(VaultAppearance appearance) {
    switch (appearance) {
    case VaultAppearance::system: return VaultCue::systemTheme;
    case VaultAppearance::light: return VaultCue::lightTheme;
    case VaultAppearance::dark: return VaultCue::darkTheme;
    }
    return VaultCue::systemTheme;
}

// The relay's Save: "Save" and a check mark in the same place, swapped while saved.
class SaveCheckButton : public VaultButton {
public:
    explicit SaveCheckButton(Theme& theme) : VaultButton(theme, QString(), Kind::secondary), m_theme(theme) {
        setMinimumWidth(48);
        // Each step of the animation repaints the label, which reads the current value.
        connect(&m_saved, &Animated::valueChanged, this, &SaveCheckButton::refresh);
    }
    // Runs towards 1 for the check mark and 0 for the word, starting from wherever an unfinished
    // fade stands.
    void setSaved(bool saved) { m_saved.animateTo(saved ? 1 : 0, MotionCurve::easeOut(0.2), m_theme.reduceMotion()); }
    double savedLook() const { return m_saved.value(); }

protected:
    QSizeF labelSize() const override {
        // A short word still gets 48 - 28 = 20. The check mark is not counted, since it shares the
        // word's place, and so the swap does not change the button's size.
        return QSizeF(std::max(48.0 - 2 * 14, textAdvance(text())), fontMetrics().height());
    }
    void paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) override {
        // The two are cross-faded: at 0.25 the word is drawn at 75 percent and the check mark at
        // 25. The clamp keeps both opacities within 0 and 1, and multiplying by the painter's own
        // opacity keeps any fading set from outside.
        const double shown = std::clamp(m_saved.value(), 0.0, 1.0);
        painter.save();
        painter.setOpacity(painter.opacity() * (1 - shown));
        painter.setPen(ink);
        painter.drawText(area, Qt::AlignCenter, text());
        painter.restore();
        if (shown <= 0) return;
        painter.save();
        painter.setOpacity(painter.opacity() * shown);
        const double side = symbolSide();
        Symbols::paint(painter, QStringLiteral("checkmark"),
                       QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), ink, 1.3);
        painter.restore();
    }

private:
    // Must stay declared before m_saved, whose initializer reads it: members are initialized in
    // the order of declaration.
    Theme& m_theme;
    Animated m_saved{m_theme.motion(), 0};
};

} // namespace

// The button -------------------------------------------------------------------------------

int PreferencesBar::panelMaximumHeight(std::optional<int> screenVisibleHeight) {
    // With a screen 900 high the panel may take 800; with one 300 high it still gets 260, not 200.
    // Without a known screen the limit is 600.
    if (!screenVisibleHeight) return 600;
    return std::max(260, *screenVisibleHeight - 100);
}

PreferencesBar::PreferencesBar(bool iconOnly, const VaultViewNeeds& needs, Preferences& center,
                                     QWidget* parent)
    : VaultButton(needs.theme, QString(), Kind::onHeader, parent), m_iconOnly(iconOnly), m_needs(needs),
      m_words(needs.defaults, needs.device, nullptr, needs.strings),
      m_appearance(VaultAppearances::stored(needs.defaults)) {
    setObjectName(QStringLiteral("vault-settings"));
    setSymbol(QStringLiteral("slider.horizontal.3"));
    connect(this, &QAbstractButton::clicked, this, &PreferencesBar::toggle);
    connect(&center, &Preferences::openSettings, this, &PreferencesBar::openFromMenu);
    // The appearance is watched here, so it applies whether or not the panel is open.
    connect(&m_needs.defaults, &UserDefaults::changed, this, &PreferencesBar::appearanceStored);
    connect(&m_words, &Copy::selectionChanged, this, &PreferencesBar::retranslate);
    retranslate();
}

// The cast holds because open() is where m_panel is set, and it stores a SettingsPanel there. Null
// while the panel is closed.
SettingsPanel* PreferencesBar::panel() const { return static_cast<SettingsPanel*>(m_panel.data()); }

// The panel is a child of the window and keeps a reference to this button, so it must not outlive
// it.
PreferencesBar::~PreferencesBar() {
    if (m_panel) delete m_panel.data();
}

void PreferencesBar::retranslate() {
    const QString title = m_words("Settings");
    // An icon-only button shows no title, but the accessible name and the tooltip still carry it.
    setText(m_iconOnly ? QString() : title);
    setAccessibleName(title);
    setToolTip(title);
    updateGeometry();
}

void PreferencesBar::toggle() {
    // The cue sounds for opening and for closing by the button; a dismissal by an outside press or
    // Escape stays silent.
    if (m_needs.play) m_needs.play(VaultCue::settings);
    if (isOpen()) {
        dismiss();
    } else {
        open();
    }
}

// The menu command opens and does not toggle: with the panel already up it does nothing and plays
// no cue.
void PreferencesBar::openFromMenu() {
    if (isOpen()) return;
    if (m_needs.play) m_needs.play(VaultCue::settings);
    open();
}

void PreferencesBar::open() {
    if (m_panel || !window()) return;
    auto* panel = new SettingsPanel(*this, window());
    m_panel = panel;
    // Placed before it is shown, so it does not appear at a default position first, and raised
    // because it is a sibling of the window's other content and has to lie over it.
    panel->place();
    panel->show();
    panel->raise();
    // Installed on the application, since a press outside the panel goes to some other widget and
    // would not reach the panel.
    qApp->installEventFilter(this);
}

void PreferencesBar::dismiss() {
    // Harmless when no panel is open: the filter is removed and the next line returns.
    qApp->removeEventFilter(this);
    if (!m_panel) return;
    QWidget* panel = m_panel;
    // Cleared before hiding, so that anything run by the hiding already finds the panel closed.
    // The deletion waits for the event loop because the call can come from the panel's own key
    // handler.
    m_panel = nullptr;
    panel->hide();
    panel->deleteLater();
}

bool PreferencesBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && m_panel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The button counts as inside. If a press on it dismissed the panel, the click that
        // follows would find it closed and open it again.
        const bool inside = widget && (widget == m_panel || m_panel->isAncestorOf(widget) || widget == this ||
                                       isAncestorOf(widget));
        // A press in a window the panel opened (the language sheet) is not outside it.
        const bool otherWindow = widget && widget->window() != window();
        // The application filter also sees events sent to objects that are not widgets; the cast
        // gives null for those and they are ignored. The press is not swallowed, so the widget
        // under it still reacts.
        if (widget && !inside && !otherWindow) dismiss();
    }
    // No layout moves the panel, so it is placed again by hand when the window changes size.
    if (event->type() == QEvent::Resize && watched == window() && m_panel) panel()->place();
    return VaultButton::eventFilter(watched, event);
}

void PreferencesBar::appearanceStored(const QString& key) {
    if (key != VaultAppearances::preferenceKey) return;
    const VaultAppearance next = VaultAppearances::stored(m_needs.defaults);
    // A write that leaves the appearance as it was neither sets the theme again nor repeats the
    // cue. m_appearance starts as the stored value, so the comparison works from the first write
    // on.
    if (next == m_appearance) return;
    m_appearance = next;
    m_needs.theme.setAppearance(next);
    if (m_needs.play) m_needs.play(appearanceCue(next));
}

// The panel --------------------------------------------------------------------------------

SettingsPanel::SettingsPanel(PreferencesBar& bar, QWidget* window)
    : QWidget(window), m_bar(bar), m_words(bar.needs().defaults, bar.needs().device, nullptr, bar.needs().strings) {
    setObjectName(QStringLiteral("settings-panel"));
    setAutoFillBackground(false);
    languageEnvironment(this, bar.needs().defaults, bar.needs().device);
    build();
    // The controls are built without their words, which are filled in here and again whenever the
    // language changes.
    retranslate();
    // Each opening starts untouched: the stored origin, no problem, no check mark.
    std::optional<QString> normalized;
    // If the stored address cannot be normalized, the value stays empty and the field shows the
    // hosted relay. That text then differs from the stored one, which leaves Save enabled.
    try {
        normalized = RelayURL::normalize(storedRelay());
    } catch (...) {
    }
    // Setting the text emits textChanged just as typing does; the flag tells relayEdited that this
    // is not an edit by the user.
    m_settingText = true;
    m_relay->lineEdit()->setText(normalized.value_or(RelayURL::hosted()));
    m_settingText = false;
    setProblem(std::nullopt);
    setSaved(false);
    connect(&m_words, &Copy::selectionChanged, this, &SettingsPanel::retranslate);
    connect(&bar.needs().theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

SettingsPanel::~SettingsPanel() = default;

QString SettingsPanel::storedRelay() const {
    return m_bar.needs().defaults.stringValue(relayKey, RelayURL::hosted());
}

// Stacks a header band over a scroll area that holds the sections and the footer. Stored values
// are put into the controls before their signals are connected, so filling the panel does not
// write preferences back.
void SettingsPanel::build() {
    const VaultViewNeeds& needs = m_bar.needs();
    Theme& theme = needs.theme;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* band = new HeaderBand(theme, QString());
    m_headerBand = band;
    m_title = band->titleLabel();
    column->addWidget(band);

    auto* controls = new QWidget;
    m_controls = controls;
    controls->setObjectName(QStringLiteral("settings-controls"));
    auto* outer = new QVBoxLayout(controls);
    outer->setContentsMargins(controlsInset, controlsInset, controlsInset, controlsInset);
    outer->setSpacing(2);
    auto* sections = new QVBoxLayout;
    sections->setSpacing(10);
    outer->addLayout(sections);
    // Each call adds one framed section below the last and hands back its layout to be filled.
    const auto section = [&] {
        auto* panel = new VaultPanel(theme);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(sectionInset, sectionInset, sectionInset, sectionInset);
        sections->addWidget(panel);
        return layout;
    };

    // Language and appearance.
    {
        QVBoxLayout* layout = section();
        layout->setSpacing(12);
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(rowSymbol(theme, QStringLiteral("globe")));
        m_languageTitle = new InkLabel(theme, VaultPalette::ink(), VaultType::body());
        // The picker beside it already has this word as its accessible name, so a screen reader
        // would otherwise read it twice.
        ViewAccessibility::hide(m_languageTitle);
        row->addWidget(m_languageTitle, 1);
        m_picker = new PasswordLanguagePicker(needs, VaultButton::Kind::secondary);
        row->addWidget(m_picker);
        layout->addLayout(row);
        layout->addWidget(new Rule(theme));
        QList<VaultChoices::Choice> choices;
        // The options are added without titles. The retranslation matches them to allCases by
        // position, so the order here has to stay the same as there.
        for (VaultAppearance appearance : VaultAppearances::allCases()) {
            choices.append({VaultAppearances::rawValue(appearance), QString(), appearanceSymbol(appearance)});
        }
        m_appearance = new VaultChoices(theme, QString(), choices);
        m_appearance->setObjectName(QStringLiteral("settings-appearance"));
        m_appearance->setSelection(VaultAppearances::rawValue(VaultAppearances::stored(needs.defaults)));
        // Stores the choice and stops there; appearanceStored in the button hears of it, changes
        // the theme and plays the cue.
        connect(m_appearance, &VaultChoices::selectionChanged, this, [this](const QVariant& value) {
            m_bar.needs().defaults.setValue(VaultAppearances::preferenceKey, value.toString());
        });
        layout->addWidget(m_appearance);
    }

    // Sound.
    {
        QVBoxLayout* layout = section();
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        row->addWidget(rowSymbol(theme, QStringLiteral("speaker.wave.2")));
        m_effects = new VaultToggle(theme);
        m_effects->setObjectName(QStringLiteral("settings-effects"));
        // Effects count as on until the user has stored something else.
        m_effects->setChecked(needs.defaults.boolValue(effectsKey, true));
        // Only the setting is written; the window root plays the cue and updates the sound.
        connect(m_effects, &QAbstractButton::toggled, this,
                [this](bool on) { m_bar.needs().defaults.setValue(effectsKey, on); });
        row->addWidget(m_effects, 1);
        layout->addLayout(row);
    }

    // Relay.
    {
        QVBoxLayout* layout = section();
        layout->setSpacing(12);
        auto* heading = new QHBoxLayout;
        heading->setSpacing(10);
        heading->addWidget(rowSymbol(theme, QStringLiteral("link")));
        m_relayTitle = new InkLabel(theme, VaultPalette::ink(), VaultType::body());
        // Hidden for the same reason as the language title: the field below has the same
        // accessible name.
        ViewAccessibility::hide(m_relayTitle);
        heading->addWidget(m_relayTitle, 1);
        layout->addLayout(heading);

        m_relay = new VaultField(theme);
        m_relay->setObjectName(QStringLiteral("settings-relay"));
        // An address reads from left to right even when the interface runs from right to left.
        m_relay->setLayoutDirection(Qt::LeftToRight);
        QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        mono.setPixelSize(VaultType::callout().pixelSize());
        m_relay->lineEdit()->setFont(mono);
        m_relay->lineEdit()->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase | Qt::ImhUrlCharactersOnly);
        // This signal also fires when code sets the text, which is why m_settingText exists.
        connect(m_relay->lineEdit(), &QLineEdit::textChanged, this, &SettingsPanel::relayEdited);
        connect(m_relay->lineEdit(), &QLineEdit::returnPressed, this, &SettingsPanel::saveRelay);
        layout->addWidget(m_relay);

        // The symbol and the text share one widget, so that showing or hiding it moves both and
        // leaves no gap when there is no problem.
        m_problemLine = new QWidget;
        m_problemLine->setObjectName(QStringLiteral("settings-relay-problem"));
        auto* problem = new QHBoxLayout(m_problemLine);
        problem->setContentsMargins(0, 0, 0, 0);
        problem->setSpacing(6);
        problem->addWidget(new SymbolView(theme, QStringLiteral("exclamationmark.circle"), VaultPalette::dangerInk(),
                                          QSize(16, 18), 14),
                           0, Qt::AlignTop);
        m_problemText = new InkLabel(theme, VaultPalette::dangerInk(), VaultType::callout(QFont::Normal), true);
        problem->addWidget(m_problemText, 1);
        layout->addWidget(m_problemLine);

        m_local = new VaultButton(theme, QString(), VaultButton::Kind::quiet);
        m_local->setSymbol(QStringLiteral("desktopcomputer"));
        m_local->setObjectName(QStringLiteral("settings-local-relay"));
        connect(m_local, &QAbstractButton::clicked, this, &SettingsPanel::useLocalRelay);
        m_save = new SaveCheckButton(theme);
        m_save->setObjectName(QStringLiteral("settings-relay-save"));
        connect(m_save, &QAbstractButton::clicked, this, &SettingsPanel::saveRelay);
        // In a row while both titles fit the panel, else Save goes under "Use Local Relay".
        m_relayButtons = new FirstThatFits(
            FirstThatFits::Row{{{m_local, 0, false}, {nullptr, 8, false}, {m_save, 0, false}}, 0},
            FirstThatFits::Column{{m_local, m_save}, 8, false});
        layout->addWidget(m_relayButtons);
    }

    m_footer = new InkLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::Normal));
    m_footer->setObjectName(QStringLiteral("settings-footer"));
    m_footer->setAlignment(Qt::AlignCenter);
    // The product line is not translated.
    m_footer->setText(QStringLiteral("Kestravond\u00AE Password ") + QCoreApplication::applicationVersion());
    outer->addWidget(m_footer);

    // The sheets' thin bar: a panel taller than a short window scrolls in their look.
    controls->setAutoFillBackground(false);
    m_scroll = clearScrollArea(theme, new PaneArrival(theme, controls));
    m_scroll->setObjectName(QStringLiteral("settings-scroll"));
    m_scroll->widget()->installEventFilter(this);
    // The panel grows for the relay's problem line where the window has room; where it has
    // none, the controls scroll to show the line, Save and the footer under them. The scroll
    // range settles over several layout passes, so each change of it is answered once the pass
    // is done.
    connect(m_scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        // Without the flag, every change of the range, such as one after a window resize, would
        // scroll the controls even with no problem to show.
        if (m_revealProblem) QMetaObject::invokeMethod(this, &SettingsPanel::revealProblem, Qt::QueuedConnection);
    });
    column->addWidget(m_scroll, 1);
}

void SettingsPanel::retranslate() {
    m_title->setText(m_words("Settings"));
    m_languageTitle->setText(m_words("Language"));
    const QList<VaultAppearance>& cases = VaultAppearances::allCases();
    m_appearance->titleLabel()->setText(m_words("Appearance"));
    // Bounded by both lists, so a difference in their lengths cannot read past the end of either.
    for (int i = 0; i < m_appearance->options().size() && i < cases.size(); ++i)
        m_appearance->options()[i]->setText(m_words(VaultAppearances::rawValue(cases[i])));
    m_appearance->updateGeometry();
    m_effects->setText(m_words("Sound effects"));
    m_relayTitle->setText(m_words("Relay URL"));
    m_relay->lineEdit()->setAccessibleName(m_words("Relay URL"));
    m_local->setText(m_words("Use Local Relay"));
    m_save->setText(m_words("Save"));
    // The problem is kept as a value and not as text, so a message already on show can be put into
    // the new language.
    if (m_relayProblem) m_problemText->setText(m_words(m_relayProblem->message()));
}

// An edit makes the last result out of date, so both the problem and the check mark go.
void SettingsPanel::relayEdited() {
    if (m_settingText) return;
    setProblem(std::nullopt);
    setSaved(false);
}

void SettingsPanel::setSaved(bool saved) {
    // Set before refreshSave, which reads it.
    m_relaySaved = saved;
    static_cast<SaveCheckButton*>(m_save)->setSaved(saved);
    refreshSave();
}

void SettingsPanel::setProblem(std::optional<RelayURL::Invalid> problem) {
    m_relayProblem = problem;
    // Clearing the problem also drops a pending scroll to it. Asking for the scroll is left to
    // saveRelay, so showing a problem does not by itself move the controls.
    if (!problem) m_revealProblem = false;
    m_problemLine->setVisible(problem.has_value());
    m_problemText->setText(problem ? m_words(problem->message()) : QString());
}

void SettingsPanel::refreshSave() {
    // Save is disabled only when the text equals the stored address and was not just saved. Right
    // after a save the two are equal, but the button stays enabled while it shows the check mark;
    // typing a change and then taking it back disables it.
    m_save->setEnabled(!(m_relay->lineEdit()->text() == storedRelay() && !m_relaySaved));
}

// Normalizes the typed address and stores the result; on failure nothing is stored and the typed
// text stays for correction. If normalizing altered the text, the last step counts as an edit: the
// check mark is withdrawn, and Save is disabled once the field equals the stored address.
void SettingsPanel::saveRelay() {
    const VaultViewNeeds& needs = m_bar.needs();
    const QString typed = m_relay->lineEdit()->text();
    QString origin;
    try {
        origin = RelayURL::normalize(typed);
    } catch (const RelayURL::Invalid& invalid) {
        setProblem(invalid);
        refreshSave();
        m_revealProblem = true;
        if (needs.play) needs.play(VaultCue::error);
        return;
    } catch (...) {
        setProblem(RelayURL::Invalid(RelayURL::Invalid::Kind::unreadable));
        refreshSave();
        m_revealProblem = true;
        if (needs.play) needs.play(VaultCue::error);
        return;
    }
    // Stored before setSaved, because refreshSave compares the field with the stored address.
    needs.defaults.setValue(relayKey, origin);
    m_settingText = true;
    m_relay->lineEdit()->setText(origin);
    m_settingText = false;
    setProblem(std::nullopt);
    setSaved(true);
    if (needs.play) needs.play(VaultCue::saveHost);
    // Replacing the typed text is itself an edit of the field, seen after the save.
    if (origin != typed) relayEdited();
}

void SettingsPanel::revealProblem() {
    // The call was queued, and the problem may have been cleared by an edit in the meantime.
    if (!m_revealProblem) return;
    // The footer comes first to bring Save and everything else under the problem into view. The
    // problem line comes second, so it wins when the viewport is too low for both.
    m_scroll->ensureWidgetVisible(m_footer, 0, 0);
    m_scroll->ensureWidgetVisible(m_problemLine, 0, 0);
}

void SettingsPanel::useLocalRelay() {
    // Replaces whatever was typed, then takes the same path as a typed address, with the same
    // checks and cues.
    m_relay->lineEdit()->setText(RelayURL::localDefault);
    saveRelay();
}

void SettingsPanel::place() {
    QWidget* window = parentWidget();
    if (!window) return;
    QScreen* screen = window->screen();
    const int maxHeight = PreferencesBar::panelMaximumHeight(
        screen ? std::optional<int>(screen->availableGeometry().height()) : std::nullopt);
    const int margin = 8;
    // Leaves 8 free on each side where it can: a wish for 360 in a window 350 wide becomes 334,
    // unless the panel's minimum is larger. The minimum itself gives way to a window narrower than
    // it.
    const auto fit = [&](int wanted) {
        return std::clamp(std::min(wanted, window->width() - 2 * margin),
                          std::min(PreferencesBar::panelMinimumWidth, window->width()),
                          PreferencesBar::panelMaximumWidth);
    };
    // Ideally 360, wider (up to the most) where a language's titles need it, and where the
    // appearance options need it to stand in one row.
    const int content = std::max({PreferencesBar::panelIdealWidth, m_controls->minimumSizeHint().width(),
                                  m_appearance->sizeHint().width() + 2 * (controlsInset + sectionInset)});
    const QRect button(m_bar.mapTo(window, QPoint(0, 0)), m_bar.size());
    // QRect::bottom() is the last row inside the button, hence the 1; the 6 is the gap. A button
    // at 10 with a height of 30 has its bottom at 39, and the panel starts at 46.
    const int top = button.bottom() + 1 + 6;
    // The height depends on the width, as wrapped text grows taller in a narrow panel. A widget
    // that has no such relation falls back to its size hint.
    const auto natural = [&](int width) {
        const int controls = m_controls->hasHeightForWidth() ? m_controls->heightForWidth(width)
                                                             : m_controls->sizeHint().height();
        const int band = m_headerBand->heightForWidth(width);
        return (band > 0 ? band : m_headerBand->sizeHint().height()) + controls;
    };
    // The controls scroll when the window or the screen leaves less room than they need; the
    // scroll bar then stands beside them rather than taking their width.
    const int room = std::max(120, std::min(maxHeight, window->height() - top - margin));
    // First tried without a scroll bar. In a window 700 high with the panel's top at 46, the room
    // is 700 - 46 - 8 = 646, if the screen allows as much.
    int width = fit(content);
    int height = natural(width);
    if (height > room) {
        width = fit(content + m_scroll->verticalScrollBar()->sizeHint().width());
        height = room;
    }
    // Centred under the button, then pushed back inside the margins: a panel 360 wide under a
    // button centred at 780 in a window 800 wide would start at 600 and is moved to 432. The inner
    // max keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    const int left = std::clamp(button.center().x() - width / 2, margin, std::max(margin, window->width() - width - margin));
    setGeometry(left, top, width, height);
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event) {
    // The controls ask for another size (the relay's problem shown or gone): the panel follows
    // them. Their requests stop at the scroll area, so they are heard here.
    if (event->type() == QEvent::LayoutRequest && watched == m_scroll->widget()) place();
    return QWidget::eventFilter(watched, event);
}

bool SettingsPanel::event(QEvent* event) {
    // The base class goes first and its answer is returned, so placing the panel does not alter
    // whether the event counts as handled.
    const bool handled = QWidget::event(event);
    // Its content asks for another size (a change of language): the panel's size follows it.
    if (event->type() == QEvent::LayoutRequest) place();
    return handled;
}

void SettingsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = m_bar.needs().theme.isDark();
    painter.fillRect(rect(), VaultPalette::canvas().resolve(dark));
    QPen rim(VaultPalette::line().resolve(dark), 1);
    painter.setPen(rim);
    // Moved in by half a pixel so that the line, one pixel wide, covers whole pixels: at a width
    // of 360 it runs from 0.5 to 359.5 and is not cut off at the edge.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void SettingsPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape dismisses, like a click outside: no cue.
        m_bar.setFocus(Qt::OtherFocusReason);
        // Focus has already moved to the button, so it is not lost with the panel's focused field.
        // The panel lives on until the event loop runs, which lets this handler finish.
        m_bar.dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kv
