#pragma once

#include "design/motion.h"
#include "design/text_runs.h"
#include "shell/status_menu_action.h"
#include "text/copy.h"
#include "vault/login.h"

#include <QAbstractButton>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kv {

class StatusMenuNavigation;
class Theme;
class UserDefaults;
class Vault;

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
    Animated m_progress{0};
    Animated m_selected{0};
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
    Animated m_hover{0};

    // Where title, user name and "Copy" go at the current width.
    struct Layout {
        QRectF title;
        QRectF subtitle;
        QRectF copy;
    };
    Layout layout() const;
};

// The status panel's card: a header that shows whether the vault is locked, the four
// commands and, while the vault is unlocked and holds logins, a search field with the first
// four matches. Built anew on every opening; follows the vault, the navigation, the theme and
// the chosen language while it lives.
class StatusMenuView : public QWidget {
    Q_OBJECT
public:
    using Perform = std::function<void(StatusMenuAction)>;
    using CopyLogin = std::function<void(QUuid)>;

    static constexpr int cardWidth = 344;
    static constexpr int maxResults = 4;
    static constexpr double cornerRadius = 14;

    StatusMenuView(Vault& vault, StatusMenuNavigation& navigation, Theme& theme, UserDefaults& defaults,
                   Perform perform, CopyLogin copy, QWidget* parent = nullptr);
    ~StatusMenuView() override;

    // The lock state the card shows.
    bool showsUnlocked() const { return m_unlocked; }
    QString query() const;
    std::optional<QUuid> hovered() const { return m_hovered; }

    QLineEdit* searchField() const { return m_search; }
    StatusMenuRow* row(StatusMenuAction action) const;
    QList<StatusMenuLoginRow*> results() const;
    // The text under the title: "Vault unlocked" or "Vault locked", in the chosen language.
    QString statusText() const;

    // The card's whole size: 344 wide and as tall as its content.
    QSize idealSize() const;

signals:
    // The ideal size changed (content came or went); reported after the layout settled.
    void idealSizeChanged(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    void retranslate();
    void recolour();
    void alignToLayout();
    void unlockedWillChange(bool unlocked);
    void refreshLogins();
    void rebuildResults(bool force = false);
    void setHovered(std::optional<QUuid> id);
    void copyFirst();
    void focusSearch();
    void reportSize();

    Vault& m_vault;
    StatusMenuNavigation& m_navigation;
    Theme& m_theme;
    Copy m_words;
    Perform m_perform;
    CopyLogin m_copy;
    bool m_unlocked = false;
    std::optional<QUuid> m_hovered;
    QList<LoginSummary> m_shown;
    QSize m_reported;

    QWidget* m_header = nullptr;
    QWidget* m_titleLabel = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_badge = nullptr;
    QAbstractButton* m_appIcon = nullptr;
    QWidget* m_logins = nullptr;
    QVBoxLayout* m_resultsLayout = nullptr;
    QLineEdit* m_search = nullptr;
    QList<QPointer<StatusMenuLoginRow>> m_results;
    QWidget* m_border = nullptr;
    StatusMenuRow* m_rows[4] = {};
};

} // namespace kv
