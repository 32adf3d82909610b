/*
 * Builds thin vertical scroll bars that follow the theme, in two ways. clearScrollArea restyles
 * the area's own bar, while overlayScrollBar turns that bar off and lays a second one over the
 * content. A helper object copies range and value from the hidden bar to the overlay, and passes
 * the overlay's value back so that dragging it scrolls. The area owns the overlay bar, which owns
 * the helper.
 */
#include "window/parts/scroll_areas.h"

#include "design/theme.h"
#include "design/vault_palette.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace kv {

namespace {

void styleThinBar(const Theme& theme, QScrollBar* bar) {
    const auto restyle = [&theme, bar] {
        QColor handle = VaultPalette::muted().resolve(theme.isDark());
        // The alpha survives because the colour is written into the style sheet in its HexArgb
        // form; the text is fixed once set, so a theme change needs a new sheet.
        handle.setAlphaF(0.4f);
        bar->setStyleSheet(QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }"
                                          "QScrollBar::handle:vertical { background: %1; border-radius: 3px;"
                                          " min-height: 28px; }"
                                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical"
                                          " { height: 0; border: none; }"
                                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical"
                                          " { background: transparent; }")
                               .arg(handle.name(QColor::HexArgb)));
    };
    restyle();
    // With the bar as context, the connection ends when the bar is destroyed.
    QObject::connect(&theme, &Theme::changed, bar, restyle);
}

// Keeps the overlay bar at the trailing edge of its area and in step with the area's own
// (hidden) bar, which wheel and keys still move.
class OverlayBar : public QObject {
public:
    OverlayBar(QScrollArea* area, QScrollBar* bar) : QObject(bar), m_area(area), m_bar(bar) {
        QScrollBar* inner = area->verticalScrollBar();
        connect(inner, &QScrollBar::rangeChanged, this, &OverlayBar::follow);
        // The two connections do not loop: setValue emits only when the value changes, so the echo
        // stops there.
        connect(inner, &QScrollBar::valueChanged, bar, &QScrollBar::setValue);
        connect(bar, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
        area->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) place();
        // The area must still handle the event itself.
        return false;
    }

private:
    void follow() {
        QScrollBar* inner = m_area->verticalScrollBar();
        // The range goes before the value, since setValue clamps: with an old maximum of 100, a
        // value of 250 would be cut to 100.
        m_bar->setRange(inner->minimum(), inner->maximum());
        m_bar->setPageStep(inner->pageStep());
        m_bar->setSingleStep(inner->singleStep());
        m_bar->setValue(inner->value());
        m_bar->setVisible(inner->maximum() > inner->minimum());
        place();
    }
    void place() {
        const int width = 10;
        // The area's own rectangle: its viewport is laid out only after this filter has run.
        const QRect inside = m_area->contentsRect();
        const bool rtl = m_area->layoutDirection() == Qt::RightToLeft;
        // QRect::right() is the last pixel inside, hence the + 1: an area 200 wide from 0 puts the
        // bar at 190.
        m_bar->setGeometry(rtl ? inside.left() : inside.right() + 1 - width, inside.top(), width, inside.height());
        m_bar->raise();
    }

    QScrollArea* m_area;
    QScrollBar* m_bar;
};

} // namespace

QScrollBar* overlayScrollBar(const Theme& theme, QScrollArea* area) {
    // The bar is hidden but keeps its range and value, which the overlay relies on.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* bar = new QScrollBar(Qt::Vertical, area);
    bar->setObjectName(QStringLiteral("overlay-scroll-bar"));
    bar->setFocusPolicy(Qt::NoFocus);
    styleThinBar(theme, bar);
    new OverlayBar(area, bar);
    return bar;
}

QScrollArea* clearScrollArea(const Theme& theme, QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    styleThinBar(theme, area->verticalScrollBar());
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content follows the viewport's width, which matters because there is no horizontal bar
    // to reach anything cut off.
    area->setWidgetResizable(true);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    area->setWidget(content);
    return area;
}

} // namespace kv
