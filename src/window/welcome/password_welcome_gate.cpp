/*
 * Puts a short tour in front of the window's content and swaps in the content when the tour ends;
 * if the tour is already completed or this visit has already entered, the content is placed at
 * once. Showing the gate starts a timed intro, whose stages set targets for a group of animated
 * values. Their changes are gathered into one arrange() per motion step, which writes the
 * opacities and has Screen place the parts. The door and the main button both call advance(),
 * which turns the page, finishes the tour or, once completion has been recorded elsewhere, opens
 * the door. Those endings meet in enter(), which discards the screen. retranslate() rebuilds texts
 * and visibility from the step, the completion setting and m_opened, so it follows each change to
 * them.
 */
#include "window/welcome/password_welcome_gate.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_press_button.h"
#include "design/vault_type.h"
#include "platform/user_defaults.h"
#include "sound/vault_feedback.h"
#include "text/format.h"
#include "text/password_language.h"
#include "window/parts/ink_label.h"
#include "window/welcome/welcome_door.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadialGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace std::chrono_literals;

namespace kv {

// These strings are also the keys passed to words(), so changing one here changes what is looked
// up for each language. The constructor takes rows from the top: a two-page tour drops the last
// one.
const PasswordWelcomeGate::Page PasswordWelcomeGate::pageTable[3] = {
    {"Your password vault",
     "Save your website logins here. Open your vault with your device when you need them."},
    {"You approve each sign-in",
     "When an assistant asks to sign in, review the website, account and task before you decide."},
    {"Save your first login",
     "Open your vault and choose Add Login. You can enter a password or generate one as you save."},
};

WelcomeSound WelcomeSound::of(VaultFeedback& feedback) {
    // Each closure holds its own guarded copy of the pointer, so a call made after the feedback
    // object is gone does nothing.
    QPointer<VaultFeedback> player(&feedback);
    return WelcomeSound{
        .play = [player](VaultCue cue) { if (player) player->play(cue); },
        .startTourMusic = [player] { if (player) player->startTourMusic(); },
        .finishTourMusic = [player] { if (player) player->finishTourMusic(); },
        .openDoor = [player] { if (player) player->openDoor(); },
    };
}

namespace {

// A small bar: value of total filled in the accent colour.
class ProgressLine : public QWidget {
public:
    explicit ProgressLine(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
        setFixedSize(130, 4);
        setAccessibleName(QString());
    }
    void setValue(int value, int total) {
        m_value = value;
        // At least 1, because paintEvent() divides by it.
        m_total = std::max(1, total);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool dark = m_theme.isDark();
        QColor track = VaultPalette::muted().resolve(dark);
        track.setAlphaF(0.25f);
        const QRectF bar(rect());
        p.setPen(Qt::NoPen);
        p.setBrush(track);
        p.drawRoundedRect(bar, 2, 2);
        QRectF filled = bar;
        // Step 2 of 3 fills about 86.7 of the 130 points. The clamp keeps a value beyond the total
        // inside the track.
        filled.setWidth(bar.width() * std::clamp(double(m_value) / m_total, 0.0, 1.0));
        // The fill grows from the leading edge, so right-to-left text starts it at the right.
        if (layoutDirection() == Qt::RightToLeft) filled.moveRight(bar.right());
        p.setBrush(VaultPalette::accent().resolve(dark));
        p.drawRoundedRect(filled, 2, 2);
    }

private:
    Theme& m_theme;
    int m_value = 1;
    int m_total = 1;
};

// Starts a part invisible, so nothing shows before the first arrange(). The widget owns the
// effect, and setOpacity() may delete it later, so the returned pointer should not be kept.
QGraphicsOpacityEffect* fader(QWidget* widget) {
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0);
    widget->setGraphicsEffect(effect);
    return effect;
}

double opacityOf(const QWidget* widget) {
    if (!widget) return 0;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    // The counterpart of setOpacity(): a widget without an effect is one that has been fully
    // shown.
    return effect ? effect->opacity() : 1.0;
}

// A fully shown part carries no effect at all: effects cost a layer per paint and do not render
// into images of another pixel ratio in place.
void setOpacity(QWidget* widget, double opacity) {
    if (!widget) return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (opacity >= 1) {
        if (effect) widget->setGraphicsEffect(nullptr);
        return;
    }
    // A part that was fully shown has lost its effect, so fading it again, as a page turn does
    // with the title, needs a new one.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    // A spring can swing below 0; values of 1 and above have already been dealt with.
    effect->setOpacity(std::max(0.0, opacity));
}

} // namespace

// The tour's column: top bar, door, progress, page text, main button and navigation, stacked
// in the middle (spacing 18, padding 24, at most 490 wide, at least as high as the view), each
// moved by its arrival offset. The backdrop and the door's glow are painted behind.
class PasswordWelcomeGate::Screen : public QWidget {
public:
    Screen(PasswordWelcomeGate& gate, QWidget* parent) : QWidget(parent), m_gate(gate) {}

    // The order here is the order from top to bottom. A null or hidden part is skipped by the
    // callers and leaves no gap.
    QList<QWidget*> parts() const {
        return {m_gate.m_topBar, m_gate.m_door, m_gate.m_progressBlock, m_gate.m_pageText, m_gate.m_notice,
                m_gate.m_main, m_gate.m_navigation};
    }

    // The height of the visible area around the column.
    int viewHeight() const { return parentWidget() ? parentWidget()->height() : 560; }
    // 23 % of the visible height: 560 gives 129. The limits take over at a height of 400 or less
    // (92) and from about 678 upwards (156).
    int doorSide() const { return std::clamp(int(std::lround(0.23 * viewHeight())), 92, 156); }

    int columnHeight(int width) const {
        int total = 0;
        int count = 0;
        for (QWidget* part : parts()) {
            if (!part || part->isHidden()) continue;
            total += partHeight(part, width);
            ++count;
        }
        // 18 between neighbouring parts and 24 of padding above and below. Five parts add 4 * 18 +
        // 48 = 120 to their own heights.
        return total + std::max(0, count - 1) * 18 + 48;
    }

    int partHeight(QWidget* part, int width) const {
        // The door's side follows the visible height, not the column's width, so its own size hint
        // is passed over. Wrapped texts are measured for the width they will really get.
        if (part == m_gate.m_door) return doorSide();
        if (part->hasHeightForWidth()) return part->heightForWidth(width);
        return part->sizeHint().height();
    }

    void relayout() {
        // A width of 600 gives the full 490 column with 55 on each side; a width of 400 gives 352
        // with 24 on each side.
        const int column = std::min(490, std::max(0, width() - 48));
        const int left = (width() - column) / 2;
        const int needed = columnHeight(column);
        // The needed height already includes both paddings, so 24 is added back to reach the first
        // part: 700 high with 500 needed starts at 124. When the column is too tall, it starts at
        // 24 and the rest is scrolled to.
        int y = std::max(24, (height() - needed) / 2 + 24);
        const PasswordWelcomeGate& g = m_gate;
        // Going forward the page text starts 7 points low, going back 7 points high, and both
        // reach 0 as the page arrives.
        const double pageShift = 7 * (1 - g.m_pageArrival.value()) * (g.m_forward ? 1 : -1);
        for (QWidget* part : parts()) {
            if (!part || part->isHidden()) continue;
            const int h = partHeight(part, column);
            double shift = 0;
            int x = left;
            int w = column;
            if (part == g.m_door) {
                shift = -90 * (1 - g.m_doorLanded.value());
                w = h;
                x = left + (column - h) / 2;
                // This is the resting centre, without the landing shift. glowCentre() adds the
                // same -90 offset itself, so including it here would move the glow twice.
                m_doorCentre = QPointF(x + w / 2.0, y + h / 2.0);
            } else if (part == g.m_pageText) {
                shift = pageShift + 14 * (1 - g.m_titleShown.value());
            } else if (part == g.m_notice) {
                shift = 10 * (1 - g.m_detailShown.value());
            } else if (part == g.m_main) {
                shift = 12 * (1 - g.m_mainShown.value());
            } else if (part == g.m_progressBlock) {
                // Keeps its natural width and is centred; the other parts, apart from the door,
                // span the column.
                w = std::min(column, part->sizeHint().width());
                x = left + (column - w) / 2;
            }
            part->setGeometry(x, y + int(std::lround(shift)), w, h);
            // Advances by the height alone. The animated shift is left out, so one part's movement
            // does not push those beneath it.
            y += h + 18;
        }
        // The parts repaint themselves where they move or fade; the screen's own picture changes
        // only where the glow was and is.
        const QRect glow = glowReach();
        const double opacity = m_gate.m_glowOpacity.value();
        // Opacity is compared too, because the glow can fade without moving. Both the old and the
        // new area are repainted, so no trace of the old glow remains.
        if (glow != m_glowPainted || opacity != m_glowOpacity) {
            update(m_glowPainted);
            update(glow);
            m_glowPainted = glow;
            m_glowOpacity = opacity;
        }
    }

    // 442 is the full 490 less the two paddings of 24.
    QSize sizeHint() const override { return QSize(490, columnHeight(442)); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // At least as high as the visible area, so a short column can be centred in it; a taller
        // one makes the scroll area scroll.
        return std::max(viewHeight(), columnHeight(std::min(490, std::max(0, width - 48))));
    }

protected:
    void resizeEvent(QResizeEvent*) override { relayout(); }
    // Return presses the main button (the default action), wherever the focus is on the screen.
    void keyPressEvent(QKeyEvent* event) override {
        // Key events that a focused child does not accept travel up to this widget. A disabled
        // main button lets the key pass on.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_gate.m_main &&
            m_gate.m_main->isEnabled()) {
            m_gate.m_main->click();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool dark = m_gate.m_needs.theme.isDark();
        VaultFinish::paintBackdrop(p, QRectF(rect()), dark);
        // The glow behind the door: action fill at 55 % through the jewel at 22 % to nothing.
        const double opacity = m_gate.m_glowOpacity.value();
        if (opacity <= 0) return;
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = glowCentre();
        const double radius = glowRadius();
        // A gradient needs a radius above zero. The radius is 170 times the scale, so the landing
        // burst at 1.25 reaches 212.5.
        QRadialGradient glow(centre, std::max(1e-3, radius));
        QColor inner = VaultPalette::actionFill().resolve(dark);
        inner.setAlphaF(0.55f);
        QColor middle = VaultPalette::jewel().resolve(dark);
        middle.setAlphaF(0.22f);
        QColor outer = VaultPalette::jewel().resolve(dark);
        outer.setAlphaF(0);
        glow.setColorAt(0, inner);
        glow.setColorAt(0.5, middle);
        glow.setColorAt(1, outer);
        p.setOpacity(std::clamp(opacity, 0.0, 1.0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, radius, radius);
    }

private:
    QPointF glowCentre() const { return m_doorCentre + QPointF(0, -90 * (1 - m_gate.m_doorLanded.value())); }
    double glowRadius() const { return 170 * m_gate.m_glowScale.value(); }
    // Where the glow paints now, its antialiased rim included; empty while it is not shown.
    QRect glowReach() const {
        if (m_gate.m_glowOpacity.value() <= 0) return {};
        const double r = std::max(1e-3, glowRadius());
        const QPointF c = glowCentre();
        return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect().adjusted(-2, -2, 2, 2);
    }

    PasswordWelcomeGate& m_gate;
    // Written by relayout() and read when painting, so the glow follows the door's latest layout.
    QPointF m_doorCentre;
    QRect m_glowPainted;
    double m_glowOpacity = 0;
};

PasswordWelcomeGate::PasswordWelcomeGate(int pages, std::function<void()> onFinish, Content content,
                                         WelcomeNeeds needs, QWidget* parent)
    : QWidget(parent), m_needs(std::move(needs)), m_onFinish(std::move(onFinish)),
      m_makeContent(std::move(content)) {
    // Keeps the count within the table: 0 gives one page and 7 gives three.
    const int n = std::min(3, std::max(1, pages));
    for (int i = 0; i < n; ++i) {
        m_titles.append(QString::fromUtf8(pageTable[i].title));
        m_details.append(QString::fromUtf8(pageTable[i].detail));
    }
    // The baseline that completionMoved() compares with, so a notification that leaves completion
    // as it was does nothing.
    m_wasCompleted = completed();
    m_entered = m_needs.visit.entered || m_wasCompleted;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    connect(&m_needs.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        // Settings are the one route for these changes: toggleAudio() writes the values, and the
        // button's picture follows from the change signal.
        if (key == PasswordLanguage::preferenceKey) retranslate();
        else if (key == musicKey || key == effectsKey) audioMoved();
        else if (key == completedKey) completionMoved();
    });
    connect(&m_needs.theme, &Theme::changed, this, [this] { if (m_screen) m_screen->update(); });

    for (Animated* value : {&m_topBarShown, &m_progressShown, &m_titleShown, &m_detailShown, &m_mainShown,
                            &m_navigationShown, &m_doorLanded, &m_glowScale, &m_glowOpacity, &m_pageArrival}) {
        connect(value, &Animated::valueChanged, this, [this] {
            // Several of these values can change in one motion step. The first to do so books an
            // arrange() for after the step and the rest find it pending, so the layout runs once
            // with all the new values. The guarded pointer covers a gate destroyed before then.
            if (m_arrangePending) return;
            m_arrangePending = true;
            m_needs.theme.motion().afterStep([self = QPointer<PasswordWelcomeGate>(this)] {
                if (self) self->arrange();
            });
        });
    }

    if (m_entered) placeContent();
    else buildScreen();
}

void PasswordWelcomeGate::arrange() {
    // Cleared before the early return as well; if it stayed set, no later change would book an
    // arrange().
    m_arrangePending = false;
    // A call booked earlier can still arrive after enter() has discarded the screen.
    if (!m_screen) return;
    setOpacity(m_topBar, m_topBarShown.value());
    setOpacity(m_door, m_doorLanded.value());
    if (m_door) m_door->setLanding(m_doorLanded.value());
    setOpacity(m_progressBlock, m_progressShown.value());
    // Two fades multiplied: the intro's arrival and the page turn. With the intro done and a page
    // halfway in, that is 1 * 0.5. The notice leaves out the page factor and so stays put when
    // pages turn.
    setOpacity(m_title, m_titleShown.value() * m_pageArrival.value());
    setOpacity(m_detail, m_detailShown.value() * m_pageArrival.value());
    setOpacity(m_notice, m_detailShown.value());
    setOpacity(m_main, m_mainShown.value());
    setOpacity(m_navigation, m_navigationShown.value());
    m_screen->relayout();
}

PasswordWelcomeGate::~PasswordWelcomeGate() {
    // Hidden while whole: the buttons' overflow layers cannot follow a hide from inside the
    // window's own destructor.
    if (isWindow() && isVisible()) hide();
    // The scheduled steps capture this gate as a plain pointer, so none of them may run after it
    // is gone.
    m_intro.cancel();
    m_openedWait.cancel();
    m_navigationDelay.cancel();
}

bool PasswordWelcomeGate::completed() const { return m_needs.defaults.boolValue(completedKey, false); }
bool PasswordWelcomeGate::reduced() const { return m_needs.theme.reduceMotion(); }

QString PasswordWelcomeGate::current() const {
    // A stored preference is resolved together with the device's languages; with nothing stored,
    // the system choice is the starting point.
    return PasswordLanguage::resolve(
        m_needs.defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system),
        m_needs.device.preferredLanguages());
}

QString PasswordWelcomeGate::words(const QString& key) const {
    return PasswordLanguage::welcomeCopy(key, current(), m_needs.strings);
}

QString PasswordWelcomeGate::progress() const {
    const QLocale locale = PasswordLanguage::locale(current());
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString pattern = words(QStringLiteral("Step %1$@ of %2$@"));
    // The step counts from zero, so the first of three pages reads as step 1 of 3, in the
    // language's own digits.
    const QList<FormatArg> arguments{numbers.toString(m_step + 1), numbers.toString(pageCount())};
    // If the translated pattern cannot be applied, the English one is tried, and if that fails too
    // the bare pattern is shown, so the label is not left empty.
    return Format::apply(pattern, arguments, locale)
        .value_or(Format::apply(QStringLiteral("Step %1$@ of %2$@"), arguments, locale).value_or(pattern));
}

double PasswordWelcomeGate::topBarOpacity() const { return m_topBar ? opacityOf(m_topBar) : 0; }
double PasswordWelcomeGate::mainButtonOpacity() const { return m_main ? opacityOf(m_main) : 0; }

// Creates the parts without most of their texts and at opacity 0. retranslate() fills them in at
// the end and gives up early without m_screen, so that pointer is set first.
void PasswordWelcomeGate::buildScreen() {
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Lets the scroll area resize the screen to its viewport, which is what makes Screen's height
    // for a width take effect.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    auto* screen = new Screen(*this, nullptr);
    m_screen = screen;
    Theme& theme = m_needs.theme;

    // Top bar: the language picker, room, the audio button.
    m_topBar = new QWidget(screen);
    auto* bar = new QHBoxLayout(m_topBar);
    bar->setContentsMargins(0, 0, 0, 0);
    if (m_needs.languagePicker) m_picker = m_needs.languagePicker(m_topBar);
    // Without a picker maker, or when it returns none, a plain button takes the place, so that
    // m_picker is usable in either case.
    if (!m_picker) {
        auto* placeholder = new VaultPressButton(m_needs.theme, QString(), false, m_topBar);
        placeholder->setObjectName(QStringLiteral("language-picker"));
        m_picker = placeholder;
    }
    bar->addWidget(m_picker);
    bar->addStretch(1);
    m_audio = new VaultPressButton(m_needs.theme, QString(), false, m_topBar);
    m_audio->setMinimumSize(40, 42);
    bar->addWidget(m_audio);
    connect(m_audio, &QAbstractButton::clicked, this, &PasswordWelcomeGate::toggleAudio);
    fader(m_topBar);

    m_door = new WelcomeDoor(theme, screen);
    m_door->setPage(completed() ? 0 : m_step);
    // The door is a second way to press the main button; advance() decides what a press means.
    connect(m_door, &QAbstractButton::clicked, this, &PasswordWelcomeGate::advance);
    fader(m_door);

    m_progressBlock = new QWidget(screen);
    auto* block = new QVBoxLayout(m_progressBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(7);
    block->setAlignment(Qt::AlignHCenter);
    m_progressText = new QLabel(m_progressBlock);
    m_progressText->setAlignment(Qt::AlignCenter);
    m_progressText->setFont(VaultType::caption(QFont::DemiBold));
    auto* line = new ProgressLine(theme, m_progressBlock);
    // Stored as a plain widget. retranslate() casts it back to ProgressLine, so nothing else may
    // be put here.
    m_progressBar = line;
    block->addWidget(m_progressText, 0, Qt::AlignHCenter);
    block->addWidget(line, 0, Qt::AlignHCenter);
    fader(m_progressBlock);

    m_pageText = new QWidget(screen);
    auto* text = new QVBoxLayout(m_pageText);
    text->setContentsMargins(0, 0, 0, 0);
    text->setSpacing(10);
    m_title = new QLabel(m_pageText);
    m_title->setFont(VaultType::title());
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    m_title->setAccessibleDescription(QStringLiteral("heading"));
    m_detail = new QLabel(m_pageText);
    m_detail->setFont(VaultType::body());
    m_detail->setAlignment(Qt::AlignCenter);
    m_detail->setWordWrap(true);
    text->addWidget(m_title);
    text->addWidget(m_detail);
    // The two labels fade one by one, not through their container, because title and detail arrive
    // at different stages of the intro.
    fader(m_title);
    fader(m_detail);

    // Arrives with the page's text; the page moving on leaves it in place.
    m_notice = new InkLabel(theme, VaultPalette::dangerInk(), VaultType::callout(QFont::Normal), true, screen);
    m_notice->setObjectName(QStringLiteral("welcome-notice"));
    m_notice->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_notice->setTextFormat(Qt::PlainText);
    // A notice may have been set before this screen was built; its text was kept for this moment.
    m_notice->setText(m_noticeText);
    m_notice->setVisible(!m_noticeText.isEmpty());
    fader(m_notice);

    m_main = new VaultPressButton(m_needs.theme, QString(), true, screen);
    m_main->setFont(VaultType::action());
    m_main->setMinimumHeight(44);
    connect(m_main, &QAbstractButton::clicked, this, &PasswordWelcomeGate::advance);
    fader(m_main);

    m_navigation = new QWidget(screen);
    auto* nav = new QHBoxLayout(m_navigation);
    nav->setContentsMargins(0, 0, 0, 0);
    m_back = new VaultPressButton(m_needs.theme, QString(), false, m_navigation);
    m_back->setObjectName(QStringLiteral("welcome-back"));
    m_skip = new VaultPressButton(m_needs.theme, QString(), false, m_navigation);
    m_skip->setObjectName(QStringLiteral("welcome-skip"));
    nav->addWidget(m_back);
    nav->addStretch(1);
    nav->addWidget(m_skip);
    connect(m_back, &QAbstractButton::clicked, this, [this] { move(-1); });
    connect(m_skip, &QAbstractButton::clicked, this, &PasswordWelcomeGate::finishTour);
    fader(m_navigation);

    // The screen now becomes a child of the scroll area's viewport, and viewHeight() measures that
    // instead of using its fallback.
    m_scroll->setWidget(screen);
    layout()->addWidget(m_scroll);
    retranslate();
    audioMoved();
}

// A full refresh that can be repeated at any time. It runs after a change of language, page or
// completion and when the door opens, and does nothing once the screen is gone.
void PasswordWelcomeGate::retranslate() {
    if (!m_screen) return;
    const bool done = completed();
    // With a single page, or once the tour is completed, there is nothing to step through, so
    // progress and navigation are hidden.
    const bool several = pageCount() >= 2 && !done;
    const QString titleKey = done ? QStringLiteral("Welcome back") : m_titles.value(m_step);
    m_title->setText(words(titleKey));
    m_title->setAccessibleName(m_title->text());
    m_detail->setText(words(m_details.value(m_step)));
    m_detail->setVisible(!done);
    m_progressBlock->setVisible(several);
    m_progressText->setText(progress());
    static_cast<ProgressLine*>(m_progressBar)->setValue(m_step + 1, pageCount());
    const bool last = m_step >= pageCount() - 1;
    // In a three-page tour the first two pages say Continue and the third Open vault. After
    // completion the button opens the door instead.
    m_main->setText(words(done ? QStringLiteral("Open the vault door")
                               : last ? QStringLiteral("Open vault") : QStringLiteral("Continue")));
    // The object name changes with the state, so code that looks the button up by name must expect
    // either one.
    m_main->setObjectName(done ? QStringLiteral("welcome-return") : QStringLiteral("welcome-continue"));
    m_main->setEnabled(!m_opened);
    m_navigation->setVisible(several);
    m_back->setVisible(m_step >= 1);
    m_back->setText(words(QStringLiteral("Back")));
    m_skip->setText(words(QStringLiteral("Skip intro")));
    if (auto* placeholder = qobject_cast<VaultPressButton*>(m_picker); placeholder && !m_needs.languagePicker) {
        const QString code = current();
        placeholder->setText(PasswordLanguage::flag(code, m_needs.device) + u' ' + PasswordLanguage::nativeName(code));
        placeholder->setAccessibleName(words(QStringLiteral("Language")));
    }
    // The audio button's accessible name is translated too, so it has to be set again with the
    // language.
    audioMoved();
    m_door->setEnabled(!m_opened);
    m_door->setPage(done ? 0 : m_step);
    const QColor ink = VaultPalette::ink().resolve(m_needs.theme.isDark());
    const QColor muted = VaultPalette::muted().resolve(m_needs.theme.isDark());
    m_title->setStyleSheet(QStringLiteral("color: %1").arg(ink.name()));
    m_detail->setStyleSheet(QStringLiteral("color: %1").arg(muted.name()));
    m_progressText->setStyleSheet(QStringLiteral("color: %1").arg(muted.name()));
    // Texts and visible parts may have changed, and with them the heights and the centring.
    m_screen->relayout();
}

void PasswordWelcomeGate::setNotice(const QString& text) {
    if (text == m_noticeText) return;
    // Kept even when there is no screen, so buildScreen() can show it.
    m_noticeText = text;
    if (!m_notice) return;
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
    // The column grows by the line: the scroll area sizes the screen again.
    m_screen->updateGeometry();
    m_screen->relayout();
}

void PasswordWelcomeGate::audioMoved() {
    if (!m_audio) return;
    // The button shows sound as on while either setting is on, and both count as on until
    // something has been stored.
    const bool on = m_needs.defaults.boolValue(musicKey, true) || m_needs.defaults.boolValue(effectsKey, true);
    // The button lets go of its glyph before the old ones are deleted, so it does not hold a
    // pointer to a deleted child.
    m_audio->setGlyph(nullptr);
    for (VaultGlyph* glyph : m_audio->findChildren<VaultGlyph*>(QString(), Qt::FindDirectChildrenOnly)) delete glyph;
    m_audio->setGlyph(
        new VaultGlyph(m_needs.theme, on ? QStringLiteral("speaker.wave.2") : QStringLiteral("speaker.slash")));
    m_audio->setAccessibleName(words(on ? QStringLiteral("Mute audio") : QStringLiteral("Enable audio")));
}

void PasswordWelcomeGate::toggleAudio() {
    UserDefaults& defaults = m_needs.defaults;
    const bool music = defaults.boolValue(musicKey, true);
    const bool effects = defaults.boolValue(effectsKey, true);
    if (music || effects) {
        // Remembers the pair, not just that sound was on: music on with effects off comes back the
        // same way at the next press.
        m_previousAudio = {music, effects};
        // Effects first, so that the root never hears "music changed while effects were on".
        defaults.setValue(effectsKey, false);
        defaults.setValue(musicKey, false);
    } else {
        // Music first, so that switching effects back on is the one change that sounds.
        defaults.setValue(musicKey, m_previousAudio.music);
        defaults.setValue(effectsKey, m_previousAudio.effects);
    }
}

void PasswordWelcomeGate::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_screen) m_screen->relayout();
}

void PasswordWelcomeGate::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Showing can happen more than once. After entering there is no screen to animate, and a stage
    // other than 0 means the intro has already begun or been cut short.
    if (m_entered || !m_screen) return;
    if (!completed() && m_needs.sound.startTourMusic) m_needs.sound.startTourMusic();
    if (m_stage == 0) {
        if (reduced()) {
            setStage(4);
        } else {
            runIntro(0);
        }
    }
    // hideEvent() cancels the wait after the door opens, so showing the gate again starts it
    // afresh with its full length.
    if (m_opened) openedTask();
}

void PasswordWelcomeGate::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The screen's tasks end with it: a cut intro shows everything at once.
    if (m_intro.isActive()) {
        // The pending step is cancelled before jumping to the last stage; otherwise it could still
        // fire and set an earlier stage.
        stopIntro();
        setStage(4);
    }
    m_openedWait.cancel();
}

void PasswordWelcomeGate::stopIntro() { m_intro.cancel(); }

// The intro: stage 1 at 0.25 s (the door lands), the land cue at 0.59 s, the shine at 0.85 s,
// the title at 1.07 s, the text at 1.31 s and the rest at 1.61 s.
void PasswordWelcomeGate::runIntro(int index) {
    // Each entry is the gap after the previous step, not a time from the start: 250 + 340 gives
    // the cue at 590 ms, and all six add up to 1610.
    static constexpr std::chrono::milliseconds waits[] = {250ms, 340ms, 260ms, 220ms, 240ms, 300ms};
    if (index >= int(std::size(waits))) return;
    // Each step books the next, so one pending handle stands for the whole chain and cancelling it
    // ends the intro.
    m_intro = m_needs.scheduler.after(waits[index], [this, index] {
        switch (index) {
        case 0: setStage(1); break;
        case 1: if (m_needs.sound.play) m_needs.sound.play(VaultCue::land); break;
        case 2:
            m_shine = true;
            if (m_door) m_door->setShine(true);
            if (m_needs.sound.play) m_needs.sound.play(VaultCue::shine);
            break;
        case 3: setStage(2); break;
        case 4: setStage(3); break;
        case 5: setStage(4); break;
        }
        runIntro(index + 1);
    });
}

void PasswordWelcomeGate::setStage(int stage) {
    if (stage == m_stage) return;
    const int before = m_stage;
    m_stage = stage;
    const bool r = reduced();
    m_topBarShown.animateTo(stage >= 4 ? 1 : 0, MotionCurve::easeOut(0.35), r);
    // The springs are given a new target when their own threshold is crossed, so a running one is
    // not disturbed by later stages. Going from 1 to 2 moves the title alone, while a jump from 0
    // to 4 starts them all.
    if ((before > 0) != (stage > 0)) m_doorLanded.animateTo(stage > 0 ? 1 : 0, MotionCurve::spring(0.62, 0.58), r);
    // The glow goes from small and invisible at stage 0 to a large bright burst as the door lands,
    // then settles at normal size and half that brightness from stage 2.
    const double glowScale = stage == 0 ? 0.2 : stage == 1 ? 1.25 : 1.0;
    const double glowOpacity = stage == 0 ? 0 : stage == 1 ? 0.9 : 0.45;
    m_glowScale.animateTo(glowScale, MotionCurve::easeOut(0.9), r);
    m_glowOpacity.animateTo(glowOpacity, MotionCurve::easeOut(0.9), r);
    m_progressShown.animateTo(stage >= 3 ? 1 : 0, MotionCurve::easeOut(0.4), r);
    if ((before > 1) != (stage > 1)) m_titleShown.animateTo(stage > 1 ? 1 : 0, MotionCurve::spring(0.5, 0.8), r);
    if ((before > 2) != (stage > 2)) m_detailShown.animateTo(stage > 2 ? 1 : 0, MotionCurve::spring(0.5, 0.85), r);
    if ((before > 3) != (stage > 3)) m_mainShown.animateTo(stage > 3 ? 1 : 0, MotionCurve::spring(0.5, 0.8), r);
    // Drops a delayed start from an earlier stage, so that an outdated target cannot arrive after
    // the new one.
    m_navigationDelay.cancel();
    const double navigation = stage >= 4 ? 1 : 0;
    if (r) {
        m_navigationShown.jumpTo(navigation);
    } else {
        m_navigationDelay = m_needs.scheduler.after(100ms, [this, navigation] {
            m_navigationShown.animateTo(navigation, MotionCurve::easeOut(0.4), reduced());
        });
    }
}

void PasswordWelcomeGate::advance() {
    // Once the door is opening, further presses are ignored until enter() runs.
    if (m_entered || m_opened) return;
    if (!completed()) {
        if (m_step < pageCount() - 1) move(+1);
        else finishTour();
    } else {
        openDoor();
    }
}

void PasswordWelcomeGate::move(int offset) {
    if (m_entered || completed()) return;
    const int next = m_step + offset;
    // Pages do not wrap round: a step beyond either end is ignored, without a sound.
    if (next < 0 || next >= pageCount()) return;
    // Set before the animation starts, because relayout() reads it to choose the side the text
    // comes in from.
    m_forward = offset > 0;
    if (m_needs.sound.play) m_needs.sound.play(m_forward ? VaultCue::continueTour : VaultCue::backTour);
    m_step = next;
    // The new page fades in from 7 points below (or above when going back).
    m_pageArrival.jumpTo(0);
    // The jump to 0 above restarts the fade for each turn, even if the previous one is still
    // running.
    m_pageArrival.animateTo(1, MotionCurve::easeOut(0.21), reduced());
    retranslate();
    // Screen readers read the new title.
    if (m_title) {
        // A label takes no keyboard focus by default, so the policy must be set before focus can
        // move to it.
        m_title->setFocusPolicy(Qt::TabFocus);
        m_title->setFocus(Qt::OtherFocusReason);
    }
}

void PasswordWelcomeGate::finishTour() {
    // The last page and Skip intro both lead here, and this check keeps the ending from running
    // twice.
    if (m_entered) return;
    if (m_needs.sound.finishTourMusic) m_needs.sound.finishTourMusic();
    if (m_needs.sound.play) m_needs.sound.play(VaultCue::finishTour);
    // Stored before the callback, so that whatever the callback runs already finds the tour
    // completed. enter() comes last because it takes the screen down.
    m_needs.defaults.setValue(completedKey, true);
    if (m_onFinish) m_onFinish();
    enter();
}

void PasswordWelcomeGate::enter() {
    // Recorded even when this gate has already entered, because the constructor of a gate given
    // this visit checks it.
    m_needs.visit.entered = true;
    if (m_entered) return;
    // Set before the screen goes, so that presses, page turns and the opened wait all stop at
    // their own checks from here on.
    m_entered = true;
    stopIntro();
    m_openedWait.cancel();
    m_navigationDelay.cancel();
    if (m_scroll) {
        m_scroll->hide();
        // The call can come from a click on a button inside this screen, so deletion waits until
        // the click has been handled.
        m_scroll->deleteLater();
        m_scroll = nullptr;
        // The widgets still exist until the event loop runs, but their pointers are cleared now.
        // arrange(), setNotice(), audioMoved() and retranslate() take null to mean that there is
        // no screen.
        m_topBar = m_picker = m_progressBlock = m_progressBar = m_pageText = m_navigation = nullptr;
        m_audio = m_main = m_back = m_skip = nullptr;
        m_door = nullptr;
        m_screen = nullptr;
        m_title = m_detail = m_progressText = m_notice = nullptr;
    }
    placeContent();
}

void PasswordWelcomeGate::placeContent() {
    // Content is made once. If the maker returns none, m_content stays null and the gate remains
    // empty.
    if (m_content || !m_makeContent) return;
    m_content = m_makeContent(this);
    if (!m_content) return;
    layout()->addWidget(m_content);
    // With reduced motion the content appears at full opacity and is given no effect.
    if (!reduced()) {
        // Fades in over 0.18 s.
        auto* effect = new QGraphicsOpacityEffect(m_content);
        effect->setOpacity(0);
        m_content->setGraphicsEffect(effect);
        auto* fade = new Animated(m_needs.theme.motion(), 0, effect);
        connect(fade, &Animated::valueChanged, effect, [effect, fade](double value) {
            effect->setOpacity(value);
            if (value >= 1) {
                fade->deleteLater();
                if (auto* owner = qobject_cast<QWidget*>(effect->parent())) owner->setGraphicsEffect(nullptr);
            }
        });
        fade->animateTo(1, MotionCurve::easeOut(0.18), false);
    }
    m_content->show();
}

void PasswordWelcomeGate::openDoor() {
    if (m_needs.sound.openDoor) m_needs.sound.openDoor();
    // Set before retranslate(), which reads it to disable both the door and the main button.
    m_opened = true;
    if (m_door) m_door->setOpen(true);
    retranslate();
    openedTask();
}

void PasswordWelcomeGate::openedTask() {
    if (!m_opened || m_entered) return;
    // With reduced motion there is no door movement to wait for, so the content comes at once.
    if (reduced()) {
        enter();
        return;
    }
    // This can be reached again when the gate is shown anew, so an earlier wait is dropped and a
    // single one stays pending.
    m_openedWait.cancel();
    m_openedWait = m_needs.scheduler.after(620ms, [this] { enter(); });
}

void PasswordWelcomeGate::completionMoved() {
    // A tour finished elsewhere turns this screen into the returning owner's door.
    if (m_entered || !m_screen) return;
    // Works in both directions: if the setting is cleared while the screen is up, the tour returns
    // at the step it was on.
    if (completed() != m_wasCompleted) {
        m_wasCompleted = completed();
        retranslate();
    }
}

} // namespace kv
