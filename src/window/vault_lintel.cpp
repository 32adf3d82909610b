/*
 * Draws the header band with its mark and title, hosts the settings bar at its edge, and paints
 * the shadow below. Stage changes drive two tweens: one fades the title by repainting, the other
 * emits slideChanged, on which the parent must move the band, since it does not move itself. The
 * width decides the title's wording and whether the settings bar shows icons only. Painting and
 * the reported text runs share titleLayout(), so both use the same font.
 */
#include "window/vault_lintel.h"

#include "design/header_band.h"
#include "design/motion.h"
#include "design/password_mark.h"
#include "design/text_line.h"
#include "design/theme.h"
#include "design/vault_fingerprint.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "window/settings/preferences_bar.h"
#include "window/parts/vault_stage_geometry.h"
#include "window/model/vault_view.h"
#include "window/parts/view_motion.h"

#include <QApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kv {

namespace G = VaultStageGeometry;

VaultLintel::VaultLintel(VaultView& view, Preferences& center, QWidget* parent)
    : QWidget(parent), m_view(view), m_center(center) {
    setObjectName(QStringLiteral("vault-lintel"));
    setFixedHeight(int(G::bandHeight));
    // The tweens start at the hidden end, title at 0 and band 60 up; stageMoved() at the end of
    // the constructor then applies the current stage.
    m_titleFade = new Tween(view.needs().theme.motion(), 0, this);
    m_slide = new Tween(view.needs().theme.motion(), 60, this);
    connect(m_titleFade, &Tween::changed, this, qOverload<>(&QWidget::update));
    connect(m_slide, &Tween::changed, this, &VaultLintel::slideChanged);
    connect(&view, &VaultView::stageChanged, this, &VaultLintel::stageMoved);
    connect(&view.words(), &Copy::selectionChanged, this, qOverload<>(&QWidget::update));
    connect(&view.needs().theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    rebuildSettings();
    stageMoved();
}

VaultLintel::~VaultLintel() = default;

QSize VaultLintel::sizeHint() const { return QSize(G::minimumWidth, int(G::bandHeight)); }

double VaultLintel::slide() const { return m_slide->value(); }
// Clamped because the value goes to the painter as an opacity, which must lie within 0 to 1.
double VaultLintel::titleOpacity() const { return std::clamp(m_titleFade->value(), 0.0, 1.0); }
double VaultLintel::titleInset() const { return G::bandTitleInset(width()); }

// The key is looked up in the interface language only where the geometry marks it as translated;
// otherwise the key itself is the title.
QString VaultLintel::titleText() const {
    const QString key = G::bandTitleKey(width());
    return G::bandTitleTranslated(width()) ? m_view.words()(key) : key;
}

// A stage change may concern neither flag, so each is compared with its last value; otherwise
// unrelated changes would start the animations again. With reduced motion the targets are the same
// but carry no curve.
void VaultLintel::stageMoved() {
    const VaultView::Stage& s = m_view.stage();
    const bool reduced = m_view.needs().theme.reduceMotion();
    if (s.formed != m_formed) {
        m_formed = s.formed;
        m_titleFade->animateTo(s.formed ? 1 : 0, reduced ? ViewCurve::none() : ViewCurve::easeInOut(0.3));
    }
    if (s.arrived != m_arrived) {
        m_arrived = s.arrived;
        m_slide->animateTo(s.arrived ? 0 : 60, reduced ? ViewCurve::none() : ViewCurve::spring(0.5, 0.82));
    }
}

// Replaces the settings bar when the width crosses the compact limit, as its form is fixed at
// construction. It runs on every resize, so the early return keeps the existing bar while the form
// is unchanged.
void VaultLintel::rebuildSettings() {
    const bool iconOnly = G::bandCompact(width());
    if (m_settings && iconOnly == m_iconOnly) return;
    // Read before dismiss() closes the old bar, so that the new one can be opened again in its
    // place.
    const bool wasOpen = m_settings && m_settings->isOpen();
    if (m_settings) {
        m_settings->dismiss();
        // deleteLater() waits for the event loop, so the old bar is hidden now to keep it from
        // showing beside the new one.
        m_settings->hide();
        m_settings->deleteLater();
    }
    m_iconOnly = iconOnly;
    m_settings = new PreferencesBar(iconOnly, m_view.needs(), m_center, this);
    // The bar is laid out in the interface language's direction.
    m_settings->setLayoutDirection(m_view.layoutDirection());
    m_settings->show();
    if (wasOpen) m_settings->toggle();
    placeSettings();
}

// Centres the bar vertically, 12 from the edge. In a band 800 wide, a bar 100 wide goes to x =
// 688, or to x = 12 when the system reads right to left.
void VaultLintel::placeSettings() {
    if (!m_settings) return;
    const QSize size = m_settings->sizeHint();
    const int y = (height() - size.height()) / 2;
    // At the trailing edge of the system's direction.
    const bool systemRtl = QApplication::layoutDirection() == Qt::RightToLeft;
    const int x = systemRtl ? 12 : width() - 12 - size.width();
    m_settings->setGeometry(QRect(QPoint(x, y), size));
}

void VaultLintel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    rebuildSettings();
    // Needed although rebuildSettings() places a new bar: it returns early when the form is
    // unchanged, and the edge has still moved.
    placeSettings();
}

bool VaultLintel::event(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange && m_settings) {
        // The bar was given its direction explicitly, so Qt no longer passes the parent's on to
        // it.
        m_settings->setLayoutDirection(layoutDirection());
        placeSettings();
    }
    // The button asks for a new size (its title in another language): it is placed by hand.
    if (event->type() == QEvent::LayoutRequest) placeSettings();
    return QWidget::event(event);
}

void VaultLintel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Theme& theme = m_view.needs().theme;
    const bool dark = theme.isDark();
    const QRectF band(rect());
    HeaderSurface::paint(painter, band, dark);
    // The bottom edge: a jewel line over a shade line in the dark scheme, a line in the light.
    if (dark) {
        QColor jewel = VaultPalette::jewel().resolve(true);
        jewel.setAlphaF(0.85f);
        QColor shade = VaultPalette::shade().resolve(true);
        shade.setAlphaF(0.8f);
        painter.fillRect(QRectF(0, band.height() - 2, band.width(), 1), jewel);
        painter.fillRect(QRectF(0, band.height() - 1, band.width(), 1), shade);
    } else {
        painter.fillRect(QRectF(0, band.height() - 1, band.width(), 1), VaultPalette::line().resolve(false));
    }

    const double opacity = titleOpacity();
    // The mark fades with the title, so at zero both are skipped and only the band is painted.
    if (opacity <= 0) return;
    painter.setOpacity(opacity);
    const TitleLayout layout = titleLayout();
    painter.fillPath(KeyMark().path(layout.mark), VaultFingerprint::ink(dark));
    painter.setFont(layout.font);
    // The extra half pixel keeps rounding from eliding a title that just fits.
    const QString line = TextLine::elided(titleText(), QFontMetricsF(layout.font), layout.text.width() + 0.5);
    if (dark) {
        QColor shade = VaultPalette::shade().resolve(true);
        shade.setAlphaF(0.6f);
        painter.setPen(shade);
        // The shade copy goes one pixel lower and is drawn first, so the ink title covers all but
        // its lower edge.
        TextLine::draw(painter, layout.text.translated(0, 1), Qt::AlignVCenter | Qt::AlignLeft, line);
    }
    painter.setPen(VaultPalette::ink().resolve(dark));
    TextLine::draw(painter, layout.text, Qt::AlignVCenter | Qt::AlignLeft, line);
}

VaultLintel::TitleLayout VaultLintel::titleLayout() const {
    const QRectF band(rect());
    const double inset = titleInset();
    const QRectF room = band.adjusted(inset, 0, -inset, 0);
    QFont font = VaultType::action();
    const QString title = titleText();
    const double markSide = 22, spacing = 9;
    double textWidth = QFontMetricsF(font).horizontalAdvance(title);
    // One line, shrinking to 85 % before it is cut.
    const double available = std::max(0.0, room.width() - markSide - spacing);
    if (textWidth > available && textWidth > 0) {
        const double factor = std::max(0.85, available / textWidth);
        // Rounded down so the title does not grow past the room again, and kept at 1 or more
        // because Qt refuses a pixel size of zero.
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * factor))));
        textWidth = QFontMetricsF(font).horizontalAdvance(title);
    }
    const double shown = std::min(textWidth, available);
    const double total = markSide + spacing + shown;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double left = room.center().x() - total / 2;
    // Right to left, the mark takes the group's right end and the text its left. With the centre
    // at 400 and 169 of text the group spans 300 to 500: the mark starts at 300 left to right, at
    // 478 right to left.
    const QRectF mark(rtl ? left + total - markSide : left, room.center().y() - markSide / 2, markSide, markSide);
    const QRectF text(rtl ? left : left + markSide + spacing, room.top(), shown, room.height());
    // The whole width the title may use, not just the part it fills; textRuns() reports this one.
    const QRectF textRoom(rtl ? room.left() : room.left() + markSide + spacing, room.top(), available, room.height());
    return {font, mark, text, textRoom};
}

// Reports the full title, not the elided line, and nothing while the title is invisible, in step
// with paintEvent().
QList<TextRun> VaultLintel::textRuns() const {
    if (titleOpacity() <= 0) return {};
    const TitleLayout layout = titleLayout();
    return {TextRun{titleText(), layout.font, layout.room, false, false}};
}

VaultLintelShadow::VaultLintelShadow(VaultView& view, QWidget* parent) : QWidget(parent), m_view(view) {
    // The shadow lies over the top of the stage, so mouse events must pass through to what is
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedHeight(reach);
    connect(&view.needs().theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultLintelShadow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = m_view.needs().theme.isDark();
    // The band's shadow: shade at 0.34 (dark) or 0.08 (light), radius 5, 2 down.
    QColor shade = VaultPalette::shade().resolve(dark);
    const double strength = dark ? 0.34 : 0.08;
    QLinearGradient fall(0, 0, 0, height());
    QColor top = shade;
    // The fall starts at 0.7 of the strength, about 0.24 in the dark scheme and 0.06 in the light,
    // and reaches zero at the bottom, so the shadow ends without an edge.
    top.setAlphaF(float(strength * 0.7));
    QColor bottom = shade;
    bottom.setAlphaF(0);
    fall.setColorAt(0, top);
    fall.setColorAt(1, bottom);
    painter.fillRect(rect(), fall);
}

} // namespace kv
