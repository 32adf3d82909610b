#pragma once

#include "window/parts/vault_door_art.h"

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;

namespace kv {

class Theme;

// One widget entering with an Arrival: while away it is transparent and moved by (slide, rise)
// inside the box (towards the leading edge for a negative slide, so mirrored right to left);
// arriving springs it into place after the delay, leaving springs it out at once.
class ArrivalBox : public QWidget {
    Q_OBJECT
public:
    ArrivalBox(Theme& theme, QWidget* content, double delay, double rise, double slide, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    Arrival& arrival() const { return *m_arrival; }
    void setArrived(bool arrived) { m_arrival->setArrived(arrived); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();

    QPointer<QWidget> m_content;
    Arrival* m_arrival;
    QGraphicsOpacityEffect* m_opacity;
};

} // namespace kv
