#pragma once

#include <QList>
#include <QMargins>
#include <QMarginsF>
#include <QObject>
#include <QPointer>

#include <functional>

class QPainter;
class QWidget;

namespace kv {

class Theme;

// Room outside a widget's rectangle for what its look spills past it: the drop shadows of a
// raised face, a focus ring drawn outside the content, artwork that turns or grows on hover.
//
// Qt clips a widget to its rectangle. So the widget keeps exactly its face (layouts size, place
// and align the face like any other widget, and it takes pointer events only there), and the
// spill is painted by thin layers stacked just under it: one under the widget in its parent, and
// where the spill reaches past the parent, one under the parent in the grandparent, and so on.
// The climb stops at the window, at a scroll area's viewport and at a widget with a graphics
// effect (a widget with an effect of its own shows no spill); the spill is cut there. The layers
// take no pointer events, no focus, and are not in the accessibility tree.
//
// A view lays out raised widgets like any other. Where it wants a shadow shown in full, it keeps
// margins() of room between the face and the window's edge (or a scroll viewport's edge);
// neighbours may sit closer, the shadow then lies on them, as later siblings lie on earlier ones.
class VaultOverflow : public QObject {
    Q_OBJECT
public:
    // The spill on each side in points; may change with the theme or the widget's state (call
    // sync() when it does).
    using Margins = std::function<QMarginsF()>;
    // Paints the widget's whole look in its own coordinates; what falls outside its rectangle is
    // what the layers show.
    using Paint = std::function<void(QPainter&)>;

    // The margins are asked for again, and the spill repainted, when theme changes.
    VaultOverflow(QWidget* owner, const Theme& theme, Margins margins, Paint paint);
    ~VaultOverflow() override;

    // The room the look takes outside the rectangle now, in whole points.
    QMargins margins() const { return m_margins; }
    // The same for any widget: none for widgets whose look stays inside them.
    static QMargins margins(const QWidget* widget);
    // The widget's rectangle grown by its spill, in its own coordinates.
    QRectF lookBounds() const;

    // Repaints the spill; owners call it with every change of their look.
    void update();
    // Recomputes the margins and places the layers (done on its own when the widget resizes
    // and when its theme changes; the layers follow the widget and its ancestors on their own).
    void sync();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Layer;
    void place();
    void watch(const QList<QWidget*>& widgets);

    QWidget* m_owner;
    Margins m_marginsOf;
    Paint m_paint;
    QMargins m_margins;
    QList<QPointer<Layer>> m_layers;
    QList<QPointer<QWidget>> m_watched;
    bool m_syncing = false;
};

// Whole points on each side, rounded up.
QMargins roundedOut(const QMarginsF& margins);

} // namespace kv
