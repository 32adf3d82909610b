/*
 * Draws the decorative parts of windows and headers, and brings panes in with a short fade and
 * slide. Colours are looked up from the theme at paint time, and a theme change leads to a
 * repaint. The static paint functions hold the drawing itself, so one widget can reuse another's
 * surface, as the header band does with the header surface. The widgets keep references to the
 * theme, which must therefore outlive them.
 */
#include "design/window_components.h"

#include "design/accessible_roles.h"
#include "design/vault_button.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace kv {

namespace {
// The widget is the connection's context object, so Qt drops the connection when the widget is
// destroyed.
void followTheme(const Theme& theme, QWidget* widget) {
    QObject::connect(&theme, &Theme::changed, widget, qOverload<>(&QWidget::update));
}
} // namespace

VaultFingerprint::VaultFingerprint(const Theme& theme, double size, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedSize(QSizeF(size, size).toSize());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

void VaultFingerprint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(KeyMark().path(rect()), ink(m_theme.isDark()));
}

HeaderSurface::HeaderSurface(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    followTheme(m_theme, this);
}

void HeaderSurface::paint(QPainter& painter, const QRectF& rect, bool dark) {
    if (dark) {
        VaultFinish::paintEnamel(painter, rect);
        return;
    }
    painter.fillRect(rect, VaultPalette::gold().resolve(rect, dark));
    // The gradient ends at half height. Below that its last colour, fully transparent, carries on,
    // so the sheen lightens only the upper half.
    QLinearGradient sheen(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
    QColor white(255, 255, 255);
    white.setAlphaF(0.3f);
    sheen.setColorAt(0, white);
    white.setAlphaF(0);
    sheen.setColorAt(1, white);
    painter.fillRect(rect, sheen);
    VaultFinish::paintGrain(painter, rect);
}

void HeaderSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection()); // the enamel turns with it
    paint(painter, rect(), m_theme.isDark());
}

AppIcon::AppIcon(double size, QWidget* parent) : QWidget(parent), m_size(size) {
    setFixedSize(QSizeF(size, size).toSize());
}

void AppIcon::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(disabledOpacity);
    PasswordIconTile::paint(painter, tileRect(m_size));
}

KeyTile::KeyTile(const Theme& theme, double size, QWidget* parent)
    : QWidget(parent), m_response(new ArtResponse(this, theme, true)) {
    setFixedSize(QSizeF(size, size).toSize());
    // The room outside the rectangle is worked out from the pressed and the hovered pose, and the
    // same reach is used on all four sides. The overflow draws through paintLook as well, so the
    // parts inside and outside the rectangle show the same picture.
    m_overflow = new VaultOverflow(
        this, theme,
        [size] {
            const auto pressed = ArtResponse::effects(true, false, true, false);
            const auto hovered = ArtResponse::effects(true, false, false, true);
            const double reach =
                poseSpill(size, {{pressed.rotation, pressed.scale}, {hovered.rotation, hovered.scale}});
            return QMarginsF(reach, reach, reach, reach);
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void KeyTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
    // The pose outside the rectangle follows what was just painted; only a change repaints it.
    const ArtResponse::Effects now = m_response->current();
    if (!(now == m_spillPainted)) {
        m_spillPainted = now;
        m_overflow->update();
    }
}

void KeyTile::paintLook(QPainter& painter) {
    // Multiplies instead of setting, because the painter may be handed in by the overflow and can
    // already carry an opacity that has to be kept.
    if (!isEnabled()) painter.setOpacity(painter.opacity() * AppIcon::disabledOpacity);
    m_response->paint(painter, rect(), [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, r); });
}

Rule::Rule(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

std::pair<double, double> Rule::line(double displayScale, bool usesSoftEdges) {
    if (!usesSoftEdges) return {1.0, 1.0};
    // At a display scale of 2 the line is 0.5 high, which is one device pixel. A scale below 1
    // counts as 1, so the line is never higher than the widget's fixed height of 1.
    return {1.0 / (displayScale >= 1 ? displayScale : 1.0), 0.58};
}

void Rule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Theme& theme = m_theme;
    const auto [height, opacity] = line(VaultFinish::deviceScale(painter), theme.usesSoftEdges());
    QColor color = VaultPalette::line().resolve(theme.isDark());
    color.setAlphaF(float(opacity));
    painter.fillRect(QRectF(0, 0, width(), height), color);
}

BarLight::BarLight(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

void BarLight::paint(QPainter& painter, const QRectF& bar, bool dark) {
    const double k = strength(dark);
    const auto white = [](double opacity) {
        QColor c(255, 255, 255);
        // The clamp keeps alpha valid whatever the strength. In the light scheme the strongest
        // stop is 0.6 × 1.6 = 0.96, just under the limit.
        c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
        return c;
    };
    painter.save();
    painter.setClipRect(bar);
    // An ellipse 0.9 w × 2 h centred on the bar's top edge.
    const QRectF ellipse(bar.center().x() - 0.45 * bar.width(), bar.top() - bar.height(), 0.9 * bar.width(),
                         2 * bar.height());
    // An empty bar would give a scale of zero, a transform that cannot be inverted.
    if (ellipse.width() > 0 && ellipse.height() > 0) {
        // A radial gradient is circular, so it is defined on a unit circle and the painter's scale
        // stretches it into the ellipse.
        QRadialGradient glow(QPointF(0, 0), 1);
        glow.setColorAt(0, white(0.17 * k));
        glow.setColorAt(0.45, white(0.07 * k));
        glow.setColorAt(1, white(0));
        painter.translate(ellipse.center());
        painter.scale(ellipse.width() / 2, ellipse.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(0, 0), 1, 1);
        painter.resetTransform();
    }
    painter.restore();
    QLinearGradient rim(bar.topLeft(), bar.topRight());
    rim.setColorAt(0, white(0.08 * k));
    rim.setColorAt(0.5, white(0.6 * k));
    rim.setColorAt(1, white(0.08 * k));
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1), rim);
}

void BarLight::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), m_theme.isDark());
}

// The tile and title are created without a parent; adding them to the row makes them children of
// the band, which then owns them. The same holds for trailing when one is given.
HeaderBand::HeaderBand(const Theme& theme, const QString& title, QWidget* trailing, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_tile(new KeyTile(theme, 36)), m_title(new VaultHeading(title)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 14, 20, 14);
    row->setSpacing(12);
    m_title->setFont(VaultType::heading());
    m_title->setWordWrap(true);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);
    row->addWidget(m_title, 0, Qt::AlignVCenter);
    // A flexible space of at least 8 with the row's spacing of 12 on its far side too: Qt puts
    // no spacing next to a spacer, so the spacer carries it.
    row->addSpacerItem(new QSpacerItem(8 + 12, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    if (trailing) row->addWidget(trailing, 0, Qt::AlignVCenter);
    // The label paints itself from its palette, so a plain repaint would keep the old colour. The
    // theme's ink has to be written into the palette again on each change.
    const auto recolour = [this] {
        QPalette palette = m_title->palette();
        palette.setColor(QPalette::WindowText, VaultPalette::ink().resolve(m_theme.isDark()));
        m_title->setPalette(palette);
        update();
    };
    recolour();
    connect(&m_theme, &Theme::changed, this, recolour);
}

void HeaderBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection()); // the enamel turns with it
    const bool dark = m_theme.isDark();
    HeaderSurface::paint(painter, rect(), dark);
    // Painted last, so that the strip covers the lowest 3 pixels of the surface.
    painter.fillRect(QRectF(0, height() - 3, width(), 3), VaultPalette::jewel().resolve(dark));
}

// Takes over content as a child. One progress value from 0 to 1 drives both the opacity and the
// vertical offset, so the two stay in step.
PaneArrival::PaneArrival(const Theme& theme, QWidget* content, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_content(content) {
    content->setParent(this);
    QSizePolicy policy = content->sizePolicy();
    // The content may get its height-for-width behaviour from its layout and not from its policy,
    // so the flag is set from what the content reports.
    policy.setHeightForWidth(content->hasHeightForWidth());
    setSizePolicy(policy);
    connect(&m_progress, &Animated::valueChanged, this, [this](double value) {
        if (m_fade) m_fade->setOpacity(value);
        place();
        // At full opacity the effect has no more use. Since removing it deletes it, m_fade has to
        // be cleared with it, or the next value would reach a deleted object.
        if (value >= 1 && m_fade) {
            m_content->setGraphicsEffect(nullptr); // deletes the effect
            m_fade = nullptr;
        }
    });
    if (m_theme.reduceMotion()) {
        m_progress.jumpTo(1); // never hidden, never moved
    } else {
        m_fade = new QGraphicsOpacityEffect(content);
        m_fade->setOpacity(0);
        content->setGraphicsEffect(m_fade);
    }
}

QSize PaneArrival::sizeHint() const { return m_content->sizeHint(); }
QSize PaneArrival::minimumSizeHint() const {
    // A content whose height follows its width has its least height from heightForWidth at the
    // width it gets: its own least height counts it at its least width, where it is tallest.
    const QSize least = m_content->minimumSizeHint();
    return m_content->hasHeightForWidth() ? QSize(least.width(), 0) : least;
}

void PaneArrival::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A pane that is hidden and shown again stays where it is; only the first show starts the
    // arrival.
    if (m_landed) return;
    m_landed = true;
    const bool reduced = m_theme.reduceMotion();
    // Reduce motion may have been switched on between construction and the first show. The fade
    // made earlier is then removed before the progress changes.
    if (reduced && m_fade) {
        m_content->setGraphicsEffect(nullptr);
        m_fade = nullptr;
    }
    m_progress.animateTo(1, MotionCurve::easeOut(0.24), reduced);
    place();
}

void PaneArrival::resizeEvent(QResizeEvent*) { place(); }

bool PaneArrival::event(QEvent* event) {
    // The content asks for another size: whoever lays this out asks again.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
}

void PaneArrival::place() {
    // Progress 0 puts the content 6 down, 0.5 puts it 3 down and 1 puts it at the top. It keeps
    // the pane's full size throughout, so its lower edge is cut off by the pane while it slides.
    const double offset = 6 * (1 - m_progress.value());
    m_content->setGeometry(QRect(QPoint(0, int(std::lround(offset))), size()));
}

} // namespace kv
