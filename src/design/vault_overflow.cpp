#include "design/vault_overflow.h"

#include "design/theme.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace kv {

QMargins roundedOut(const QMarginsF& m) {
    const auto up = [](double v) { return v > 0 ? int(std::ceil(v - 1e-9)) : 0; };
    return QMargins(up(m.left()), up(m.top()), up(m.right()), up(m.bottom()));
}

// A layer is a focus frame in Qt's sense: a widget drawn outside another widget's paintable
// area, stacked under it, transparent for the pointer and left out of the accessibility tree.
// It never follows a widget through QFocusFrame::setWidget; its owner places it.
class VaultOverflow::Layer : public QFocusFrame {
public:
    explicit Layer(VaultOverflow* source) : QFocusFrame(nullptr), m_source(source) {
        setAttribute(Qt::WA_NoChildEventsForParent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_AcceptDrops, false);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(QStringLiteral("kv_overflow_layer"));
    }

    // hole: the rectangle under which the look lies already (the widget itself, or the ancestor
    // whose own layers paint inside it); origin: the widget's top-left; both in layer coordinates.
    void place(const QRect& hole, const QPoint& origin) {
        if (hole != m_hole || origin != m_origin) QWidget::update();
        m_hole = hole;
        m_origin = origin;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setClipRegion(QRegion(rect()) - m_hole);
        painter.translate(m_origin);
        if (m_source && m_source->m_paint) m_source->m_paint(painter);
    }

private:
    QPointer<VaultOverflow> m_source;
    QRect m_hole;
    QPoint m_origin;
};

VaultOverflow::VaultOverflow(QWidget* owner, const Theme& theme, Margins margins, Paint paint)
    : QObject(owner), m_owner(owner), m_marginsOf(std::move(margins)), m_paint(std::move(paint)) {
    connect(&theme, &Theme::changed, this, [this] {
        sync();
        update();
    });
    sync();
}

void VaultOverflow::sync() {
    // The margins come from the owner's own state; they are asked for only here and on a
    // resize, never while the owner is being torn down (when it hides and leaves its parent).
    m_margins = m_marginsOf ? roundedOut(m_marginsOf()) : QMargins();
    place();
}

VaultOverflow::~VaultOverflow() {
    for (const QPointer<Layer>& layer : m_layers) delete layer.data();
}

QMargins VaultOverflow::margins(const QWidget* widget) {
    if (!widget) return {};
    const auto* overflow = widget->findChild<VaultOverflow*>(QString(), Qt::FindDirectChildrenOnly);
    return overflow ? overflow->margins() : QMargins();
}

QRectF VaultOverflow::lookBounds() const { return QRectF(m_owner->rect().marginsAdded(m_margins)); }

void VaultOverflow::update() {
    for (const QPointer<Layer>& layer : m_layers) {
        if (layer && layer->isVisible()) layer->QWidget::update();
    }
}

namespace {
bool isViewport(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}
} // namespace

void VaultOverflow::place() {
    if (m_syncing) return;
    m_syncing = true;
    QList<QWidget*> watched{m_owner};
    int used = 0;
    // A widget under its own graphics effect is drawn through it; a layer outside would not be.
    if (!m_margins.isNull() && !m_owner->isWindow() && !m_owner->graphicsEffect()) {
        const QRect spill = m_owner->rect().marginsAdded(m_margins);
        QWidget* child = m_owner;
        QWidget* level = m_owner->parentWidget();
        while (level) {
            if (used == m_layers.size()) m_layers.append(new Layer(this));
            Layer* layer = m_layers[used].data();
            if (!layer) m_layers[used] = layer = new Layer(this);
            ++used;
            if (layer->parentWidget() != level) layer->setParent(level);
            const QPoint origin = m_owner->mapTo(level, QPoint(0, 0));
            const QRect mapped = spill.translated(origin);
            const QRect area = mapped & level->rect();
            const QRect hole = child->geometry();
            if (m_owner->isVisibleTo(level) && !(QRegion(area) - hole).isEmpty()) {
                layer->setGeometry(area);
                layer->place(hole.translated(-area.topLeft()), origin - area.topLeft());
                const QObjectList& siblings = level->children();
                const qsizetype at = siblings.indexOf(child);
                if (at <= 0 || siblings.at(at - 1) != layer) layer->stackUnder(child);
                layer->show();
            } else {
                layer->hide();
            }
            watched.append(level);
            if (level->rect().contains(mapped) || level->isWindow() || isViewport(level) || level->graphicsEffect()) {
                break;
            }
            child = level;
            level = level->parentWidget();
        }
    }
    // place() runs inside Qt's show, move and resize paths, which may still be walking a copy of
    // a parent's children: a surplus layer is hidden now and freed once control is back in the
    // event loop, never deleted here.
    while (m_layers.size() > used) {
        if (Layer* surplus = m_layers.takeLast().data()) {
            surplus->hide();
            surplus->deleteLater();
        }
    }
    watch(watched);
    m_syncing = false;
}

void VaultOverflow::watch(const QList<QWidget*>& widgets) {
    for (const QPointer<QWidget>& old : m_watched) {
        if (old && !widgets.contains(old.data())) old->removeEventFilter(this);
    }
    QList<QPointer<QWidget>> now;
    for (QWidget* widget : widgets) {
        bool known = false;
        for (const QPointer<QWidget>& old : m_watched) known = known || old.data() == widget;
        if (!known) widget->installEventFilter(this);
        now.append(widget);
    }
    m_watched = now;
}

bool VaultOverflow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == m_owner) sync();
        else place();
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ParentChange:
    case QEvent::ZOrderChange:
        place();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange:
        if (watched == m_owner) update();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
