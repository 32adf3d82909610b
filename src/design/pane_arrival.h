#pragma once

#include "design/motion.h"
#include "design/theme.h"

#include <QWidget>

class QGraphicsOpacityEffect;

namespace kv {

class Theme;

// A pane that arrives once: fades in and slides up 6 pt over 0.24 s the first time it is
// shown; under reduce motion it is simply there.
class PaneArrival : public QWidget {
    Q_OBJECT
public:
    PaneArrival(const Theme& theme, QWidget* content, QWidget* parent = nullptr);
    bool landed() const { return m_landed; }
    // 0 before arrival, 1 once landed.
    double progress() const { return m_progress.value(); }
    QWidget* content() const { return m_content; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The content's height for a width, so that a scroll area gives wrapped lines their room.
    bool hasHeightForWidth() const override { return m_content->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_content->heightForWidth(width); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void place();

    const Theme& m_theme;
    QWidget* m_content;
    QGraphicsOpacityEffect* m_fade = nullptr;
    bool m_landed = false;
    Animated m_progress{m_theme.motion(), 0};
};

} // namespace kv
