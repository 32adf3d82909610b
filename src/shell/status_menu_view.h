#pragma once

#include "shell/status_menu_action.h"
#include "shell/status_menu_row.h"
#include "text/copy.h"
#include "vault/login.h"

#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace kv {

class DeviceLocale;

class StatusMenuNavigation;
class Theme;
class UserDefaults;
class Vault;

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
                   const DeviceLocale& device, Perform perform, CopyLogin copy, QWidget* parent = nullptr);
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
