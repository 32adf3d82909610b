/*
 * Shows a strength score as a word and a bar, asking for it once the input has settled. Showing
 * the view or changing its input leads to restart, which schedules run; run awaits the score and
 * passes it to setLevel, which sets the word and animates the fill. A generation counter, raised
 * by cancel, lets late callbacks and results see that they are overtaken. The meter widget only
 * reserves the bar's place, and the view paints it.
 */
#include "window/parts/strength_view.h"

#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_shape.h"
#include "design/vault_type.h"
#include "window/parts/ink_label.h"
#include "window/parts/view_accessibility.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace kv {

StrengthMeter::StrengthMeter(QWidget* parent) : QWidget(parent) {
    setFixedHeight(int(StrengthView::meterHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ViewAccessibility::hide(this);
}

StrengthView::StrengthView(const VaultViewNeeds& needs, Score score, std::function<bool()> live, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_score(std::move(score)), m_live(std::move(live)),
      m_words(needs.defaults, needs.device, nullptr, needs.strings) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_caption = new InkLabel(needs.theme, VaultPalette::muted(), VaultType::callout(QFont::Normal));
    m_word = new InkLabel(needs.theme, VaultPalette::ink(), VaultType::callout(QFont::DemiBold));
    m_caption->setObjectName(QStringLiteral("strength-caption"));
    m_word->setObjectName(QStringLiteral("strength-word"));
    ViewAccessibility::hide(m_caption);
    ViewAccessibility::hide(m_word);
    row->addWidget(m_caption);
    row->addStretch(1);
    row->addWidget(m_word);
    column->addLayout(row);
    m_meter = new StrengthMeter(this);
    m_meter->setObjectName(QStringLiteral("strength-meter"));
    column->addWidget(m_meter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&m_fill, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&needs.theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    connect(&m_words, &Copy::selectionChanged, this, &StrengthView::retranslate);
    retranslate();
}

StrengthView::~StrengthView() { cancel(); }

// Returns the English text; retranslate passes it through m_words before it is shown.
QString StrengthView::word(std::optional<int> level) {
    if (!level) return QStringLiteral("Unrated");
    switch (*level) {
    case 0: return QStringLiteral("Very weak");
    case 1: return QStringLiteral("Weak");
    case 2: return QStringLiteral("Fair");
    case 3: return QStringLiteral("Strong");
    case 4: return QStringLiteral("Very strong");
    default: return QStringLiteral("Unrated");
    }
}

QColor StrengthView::meterInk(std::optional<int> level, bool dark) {
    if (level && (*level == 3 || *level == 4)) return VaultPalette::jewel().resolve(dark);
    if (level && *level == 2) return dark ? QColor::fromRgbF(1.0f, 0.85f, 0.48f) : QColor::fromRgbF(0.44f, 0.26f, 0.0f);
    return VaultPalette::dangerInk().resolve(dark);
}

// Level 0 fills 0.2 of the bar and level 4 all of it, so an empty bar means unrated.
double StrengthView::fillFraction(std::optional<int> level) {
    if (!level) return 0;
    return (*level + 1) / 5.0;
}

void StrengthView::retranslate() {
    m_caption->setText(m_words("Estimated strength"));
    m_word->setText(m_words(word(m_level)));
    // The two labels are hidden from assistive technologies, so the view speaks for both, as in
    // "Estimated strength, Weak" in English.
    setAccessibleName(m_caption->text() + QStringLiteral(", ") + m_word->text());
}

void StrengthView::setInput(const QVariant& input) {
    // The input serves only to detect a change; the score function is called without it. While the
    // view is hidden the input is just stored, and showEvent starts the scoring.
    if (m_started && input == m_input) return;
    m_input = input;
    if (isVisible()) restart();
}

void StrengthView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    restart();
}

void StrengthView::hideEvent(QHideEvent* event) {
    cancel();
    QWidget::hideEvent(event);
}

void StrengthView::cancel() {
    // Cancelling the timer cannot reach a run that is already awaiting its score; the new
    // generation makes that run drop its result.
    ++m_generation;
    m_settle.cancel();
    m_started = false;
}

void StrengthView::restart() {
    cancel();
    m_started = true;
    const int generation = m_generation;
    // Each restart begins the delay again, so a burst of changes leads to one request after the
    // last of them.
    m_settle = m_needs.scheduler.after(settleTime, [this, generation] {
        if (generation != m_generation) return;
        // A QCoro task starts at once and runs on after its Task object is gone, so dropping it
        // here does not stop the run.
        auto task = run(generation);
        Q_UNUSED(task);
    });
}

QCoro::Task<void> StrengthView::run(int generation) {
    const QPointer<StrengthView> self(this);
    // The operation is kept in this frame, so whatever it holds outlives its own await.
    const Score score = m_score;
    const std::function<bool()> live = m_live;
    ++m_requests;
    ++m_inFlight;
    // Stays empty when there is no score function, which shows as unrated.
    std::optional<int> result;
    if (score) result = co_await score();
    // The view may be destroyed during the await, so this test must come before any member is
    // touched.
    if (!self) co_return;
    // Counted down before the generation test, so that overtaken runs are taken off as well.
    --m_inFlight;
    if (generation != m_generation) co_return;
    // A false answer keeps the level shown so far; without a live function the result is accepted.
    if (live && !live()) co_return;
    setLevel(result);
}

void StrengthView::setLevel(std::optional<int> level) {
    // A score outside 0 to 4 is treated as unrated.
    if (level && (*level < 0 || *level > 4)) level.reset();
    // Only the width eases to its new value; the word and the colour follow m_level at once.
    m_fill.animateTo(fillFraction(level), MotionCurve::easeOut(0.24), m_needs.theme.reduceMotion());
    if (m_level == level) return;
    m_level = level;
    retranslate();
}

void StrengthView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = m_needs.theme.isDark();
    // The meter is a direct child, so its geometry is already in this widget's coordinates.
    const QRectF track = QRectF(m_meter->geometry());
    const VaultShape capsule = VaultShape::capsule();
    painter.fillPath(capsule.path(track), VaultPalette::line().resolve(dark));
    const double width = track.width() * std::clamp(m_fill.value(), 0.0, 1.0);
    if (width <= 0) return;
    // Filled from the leading edge.
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Under right-to-left a track 200 wide filled to 0.4 is painted from 120 to its right end.
    const QRectF fill(rtl ? track.right() - width : track.left(), track.top(), width, track.height());
    painter.fillPath(capsule.path(fill), meterInk(m_level, dark));
}

} // namespace kv
