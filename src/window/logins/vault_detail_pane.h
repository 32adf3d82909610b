#pragma once

#include "vault/login.h"

#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;

namespace kv {

class BreachView;
class CopyButton;
class EyeButton;
class FirstThatFits;
class ImportCommands;
class LoginIcon;
class VaultButton;
class StrengthEstimator;
class StrengthView;
class InkLabel;
class Tween;
class VaultView;

// One row of the fields panel: a label over a (selectable) value, and the row's buttons beside
// it, or under it when the row is too narrow. At least 44 high.
class VaultValueRow : public QWidget {
    Q_OBJECT
public:
    VaultValueRow(VaultView& view, QString labelKey, bool monospaced, QList<QWidget*> controls,
                  QWidget* parent = nullptr);

    // The value shown and its accessible text.
    void setValue(const QString& text, const QString& spoken);
    InkLabel* label() const { return m_label; }
    InkLabel* value() const { return m_value; }
    FirstThatFits* arrangement() const { return m_fits; }
    void retranslate();

private:
    VaultView& m_view;
    QString m_labelKey;
    InkLabel* m_label;
    InkLabel* m_value;
    FirstThatFits* m_fits;
};

// The detail of one login: its icon and title with the edit and delete buttons, the fields
// panel (username, email address, password, notes, one-time code, each only when the login has
// it) and the health panel (strength and breach check). Secrets show only as the model reveals
// them; otherwise masks.
class VaultLoginDetail : public QWidget {
    Q_OBJECT
public:
    VaultLoginDetail(VaultView& view, StrengthEstimator& estimator, std::function<void(const QUrl&)> openLink,
                     const LoginSummary& login, QWidget* parent = nullptr);

    const LoginSummary& login() const { return m_login; }

    InkLabel* title() const { return m_title; }
    // The website under the title, or none.
    QWidget* website() const { return m_website; }
    FirstThatFits* header() const { return m_header; }
    VaultButton* editButton() const { return m_edit; }
    VaultButton* deleteButton() const { return m_delete; }
    VaultValueRow* usernameRow() const { return m_username; }
    VaultValueRow* emailRow() const { return m_email; }
    VaultValueRow* passwordRow() const { return m_password; }
    VaultValueRow* notesRow() const { return m_notes; }
    VaultValueRow* codeRow() const { return m_code; }
    EyeButton* passwordEye() const { return m_passwordEye; }
    EyeButton* notesEye() const { return m_notesEye; }
    CopyButton* copyButton(const QString& kind) const;
    VaultButton* authenticatorButton() const { return m_authenticator; }
    StrengthView* strength() const { return m_strength; }
    BreachView* breach() const { return m_breach; }
    // The fields panel's rows and rules, top to bottom ("rule" for a rule, else the row's label
    // key).
    QStringList fieldsOrder() const;

    // The masks, shown as they are (never looked up).
    static QString passwordMask() { return QString(12, QChar(0x2022)); }
    static QString notesMask() { return QString(8, QChar(0x2022)); }

    static constexpr int widest = 660;

private:
    void follow();
    void retranslate();

    VaultView& m_view;
    LoginSummary m_login;
    std::function<void(const QUrl&)> m_openLink;
    QWidget* m_fields = nullptr;
    LoginIcon* m_icon = nullptr;
    InkLabel* m_title = nullptr;
    QWidget* m_website = nullptr;
    FirstThatFits* m_header = nullptr;
    VaultButton* m_edit = nullptr;
    VaultButton* m_delete = nullptr;
    VaultValueRow* m_username = nullptr;
    VaultValueRow* m_email = nullptr;
    VaultValueRow* m_password = nullptr;
    VaultValueRow* m_notes = nullptr;
    VaultValueRow* m_code = nullptr;
    EyeButton* m_passwordEye = nullptr;
    EyeButton* m_notesEye = nullptr;
    CopyButton* m_copyUsername = nullptr;
    CopyButton* m_copyEmail = nullptr;
    CopyButton* m_copyPassword = nullptr;
    VaultButton* m_authenticator = nullptr;
    StrengthView* m_strength = nullptr;
    BreachView* m_breach = nullptr;
};

// The right side of the unlocked window: the chosen login's detail in a scroll view, "Choose a
// login" while none is chosen, or the empty-vault view. Contents change with the pane's
// transition (rising 8 points and fading in; none under reduce motion). While the vault is
// locked (the door shutting) it shows the ghost selection.
class VaultDetailPane : public QWidget {
    Q_OBJECT
public:
    enum class Content { none, login, choose, empty };

    // imports may be absent; openLink opens a web page (empty: the desktop's browser).
    VaultDetailPane(VaultView& view, StrengthEstimator& estimator, ImportCommands* imports,
                    std::function<void(const QUrl&)> openLink = {}, QWidget* parent = nullptr);
    ~VaultDetailPane() override;

    Content content() const { return m_content; }
    // The login shown, when it is a login.
    std::optional<QUuid> shownLogin() const { return m_shownID; }
    QWidget* current() const { return m_current; }
    VaultLoginDetail* loginDetail() const;
    QScrollArea* scroller() const { return m_scroll; }
    // The address the one-time code row's button opens.
    static QUrl authenticatorAddress();

    // Chooses the content again (done on every change of the selection, the list and the lock).
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Choice {
        Content content = Content::none;
        std::optional<LoginSummary> login;
    };
    Choice choose() const;
    void show(QWidget* next, Content content, std::optional<QUuid> id);
    void retire(QWidget* old);
    void place();

    VaultView& m_view;
    StrengthEstimator& m_estimator;
    ImportCommands* m_imports;
    std::function<void(const QUrl&)> m_openLink;
    Content m_content = Content::none;
    std::optional<QUuid> m_shownID;
    std::optional<LoginSummary> m_shownLogin;
    QPointer<QWidget> m_current;
    QScrollArea* m_scroll = nullptr;
    QPointer<VaultLoginDetail> m_detail;
};

} // namespace kv
