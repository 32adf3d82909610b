#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "design/text_runs.h"
#include "shell/status_menu_action.h"
#include "vault/login.h"

#include <QAbstractButton>
#include <QUuid>

namespace kv {

class StatusMenuNavigation;
class Theme;

// The panel's accessibility: command rows read as selectable buttons; artwork marked with
// hideFromAccessibility is left out. Installed once; harmless to call again.
void installRowAccessibility();
void hideFromAccessibility(QWidget* widget);

// One command of the status panel: icon, title and, for the inbox and quit, the key that runs
// it. Never takes the focus (the keys work through the panel's key rules); hovering selects it.
class StatusMenuRow : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    StatusMenuRow(StatusMenuAction action, StatusMenuNavigation& navigation, Theme& theme,
                  QWidget* parent = nullptr);

    StatusMenuAction action() const { return m_action; }
    // "Lock Vault" is enabled only while the vault is unlocked; it also shows which padlock.
    void setUnlocked(bool unlocked);
    bool unlocked() const { return m_unlocked; }

    // Selected as drawn: enabled and the navigation's selection.
    bool isSelectedRow() const;
    // The ring drawn while selected: 3 points for a keyboard selection, 1 for the pointer.
    double ringWidth() const;
    // 1 while pressed, 0.58 while selected, else 0 (its animated value: progress()).
    double pressure() const;
    double progress() const { return m_progress.value(); }
    // The shortcut shown at the trailing end, empty for rows without one.
    QString keyHint() const;
    // The symbol drawn as the icon; empty for the open command, which draws the key mark.
    QString symbolName() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<TextRun> textRuns() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;

private:
    struct Metrics;
    Metrics metrics(int width) const;
    void stateMoved();

    StatusMenuAction m_action;
    StatusMenuNavigation& m_navigation;
    Theme& m_theme;
    bool m_unlocked = false;
    Animated m_progress{m_theme.motion(), 0};
    Animated m_selected{m_theme.motion(), 0};
};

// One search result: a login's title and user name; a click copies its password.
class StatusMenuLoginRow : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    StatusMenuLoginRow(const LoginSummary& login, const QString& accessibleLabel, Theme& theme,
                       QWidget* parent = nullptr);

    QUuid id() const { return m_id; }
    QString title() const { return m_title; }
    // The user name, else the email address, else nothing.
    QString subtitle() const { return m_subtitle; }
    bool showsHover() const { return m_hovered; }
    void setShowsHover(bool hovered);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    QList<TextRun> textRuns() const override;

signals:
    void hoverEntered(QUuid id);
    void hoverLeft(QUuid id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QUuid m_id;
    QString m_title;
    QString m_subtitle;
    Theme& m_theme;
    bool m_hovered = false;
    Animated m_hover{m_theme.motion(), 0};

    // Where title, user name and "Copy" go at the current width.
    struct Layout {
        QRectF title;
        QRectF subtitle;
        QRectF copy;
    };
    Layout layout() const;
};

} // namespace kv
