#pragma once

#include "design/motion.h"
#include "design/text_runs.h"
#include "design/theme.h"

#include <QAbstractButton>

namespace kv {

class VaultOverflow;

// The design's switch: label, flexible space, a well track with a raised knob that springs
// from end to end (jumps under reduce motion). Reads in the layout direction: under
// right-to-left the label is on the right, the track on the left, and "on" is the left end.
// The label starts at the row's edge, so the focus ring goes around the row, outside it (see
// VaultOverflow for that room).
class VaultToggle : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    // Drawn with theme, repainted on its changes.
    explicit VaultToggle(const Theme& theme, const QString& label = {}, QWidget* parent = nullptr);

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
    QRectF labelRect() const;
    double drawOpacity() const { return isEnabled() ? 1.0 : disabledOpacity; }
    static constexpr double disabledOpacity = 0.48;

    // The off track's outline, so that an off switch stands out from what it sits on by 3:1:
    // the secondary text colour, a hairline at standard contrast and 1 pt under increased
    // contrast. Its colour and width for these surroundings.
    struct OffOutline {
        QColor color;
        double width;
    };
    static OffOutline offOutline(bool dark, bool usesSoftEdges, double displayScale);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<TextRun> textRuns() const override {
        return {TextRun{text(), font(), labelRect(), false, false}};
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    void follow(bool on);
    void paintLook(QPainter& painter);
    void paintRow(QPainter& painter, const DesignEnv& env);
    const Theme& m_theme;
    Animated m_knob{m_theme.motion(), 0};
    VaultOverflow* m_overflow = nullptr;
};

} // namespace kv
