#pragma once

#include <QWidget>

class QShortcut;

namespace kv {

class ArtFrame;
class ImportCommands;
class VaultButton;
class InkLabel;
class VaultView;

// The detail pane while the vault has logins but none is chosen: the mark, "Choose a login" and
// a line telling where to choose one.
class VaultChooseLogin : public QWidget {
    Q_OBJECT
public:
    explicit VaultChooseLogin(VaultView& view, QWidget* parent = nullptr);
    InkLabel* title() const { return m_title; }
    InkLabel* line() const { return m_line; }

    // The column's widest.
    static constexpr int widest = 380;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void retranslate();
    VaultView& m_view;
    InkLabel* m_title;
    InkLabel* m_line;
};

// The detail pane of an empty vault: the app icon, "Your vault is empty", a line, the add
// button (the window's Return) and the import button; the lock button in the bottom-leading
// corner.
class VaultEmptyVault : public QWidget {
    Q_OBJECT
public:
    // imports may be absent: the import button then does nothing.
    VaultEmptyVault(VaultView& view, ImportCommands* imports, QWidget* parent = nullptr);
    VaultButton* addButton() const { return m_add; }
    VaultButton* importButton() const { return m_import; }
    VaultButton* lockButton() const { return m_lock; }
    InkLabel* title() const { return m_title; }

    // The column's widest.
    static constexpr int widest = 440;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslate();
    void add();

    VaultView& m_view;
    ImportCommands* m_imports;
    InkLabel* m_title;
    InkLabel* m_line;
    VaultButton* m_add;
    VaultButton* m_import;
    VaultButton* m_lock;
    QShortcut* m_return;
    QShortcut* m_enter;
};

} // namespace kv
