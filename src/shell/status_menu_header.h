#pragma once

#include "design/accessible_roles.h"
#include "design/text_runs.h"

#include <QWidget>

namespace kv {

class Theme;

// The card's title: one line that shrinks to three quarters of its size before it truncates.
// No Q_OBJECT of its own: assistive technologies know it by VaultHeading's class name, as a
// heading.
class StatusTitle : public VaultHeading, public TextRunSource {
public:
    explicit StatusTitle(QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The font the title is drawn in at its current width.
    QFont fittedFont() const;

    QList<TextRun> textRuns() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The padlock badge at the header's trailing end.
class StatusBadge : public QWidget {
public:
    StatusBadge(Theme& theme, QWidget* parent);
    void setLocked(bool locked);
    bool locked() const { return m_locked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
    bool m_locked = true;
};

// The header's band: the header surface clipped to the card's corners, with the jewel bar
// along its bottom edge.
class StatusHeader : public QWidget {
public:
    StatusHeader(Theme& theme, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
};

} // namespace kv
