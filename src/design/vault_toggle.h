#pragma once

#include "design/motion.h"

#include <QAbstractButton>

namespace kv {

// The design's switch: label, flexible space, a well track with a raised knob that springs
// from end to end (jumps under reduce motion).
class VaultToggle : public QAbstractButton {
    Q_OBJECT
public:
    explicit VaultToggle(const QString& label = {}, QWidget* parent = nullptr);

    static constexpr double trackWidth = 46;
    static constexpr double trackHeight = 26;
    static constexpr double knobSize = 20;
    // Least room between label and track: the row's spacing of 12 on both sides of a flexible
    // space of at least 8.
    static constexpr int labelGap = 12 + 8 + 12;

    // 0 at the leading end, 1 at the trailing end; moves with the spring.
    double knobPosition() const { return m_knob.value(); }
    QRectF trackRect() const;
    QRectF knobRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void follow(bool on);
    Animated m_knob{0};
};

} // namespace kv
