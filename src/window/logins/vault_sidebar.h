#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QLabel;

namespace kv {

class ArrivalBox;
class FirstThatFits;
class ImportCommands;
class LoginListModel;
class LoginListView;
class VaultButton;
class InkLabel;
class Tween;
class VaultField;
class VaultView;

// The login list column of the unlocked vault window: a header with the search field and the
// add and import buttons, the list of logins on its well, and a footer with the sync and lock
// buttons. While the vault is locked (the door shutting) it shows the model's ghost list.
class VaultSidebar : public QWidget {
    Q_OBJECT
public:
    // imports may be absent: the import button then does nothing.
    VaultSidebar(VaultView& view, ImportCommands* imports, QWidget* parent = nullptr);
    ~VaultSidebar() override;

    void setCompact(bool compact);

    LoginListModel& rows() const { return *m_rows; }
    LoginListView* list() const { return m_list; }
    VaultField* search() const { return m_search; }
    VaultButton* clearButton() const { return m_clear; }
    VaultButton* addButton() const { return m_add; }
    VaultButton* importButton() const { return m_import; }
    VaultButton* syncButton() const { return m_sync; }
    VaultButton* lockButton() const { return m_lock; }
    // "No matches" and its opacity now.
    InkLabel* noMatches() const { return m_noMatches; }
    double noMatchesOpacity() const;

    // Escape in the search field and the clear button: clears a search (focus stays, the clear
    // cue plays), or with nothing typed takes focus out of the field.
    void clearSearch();
    // Puts keyboard focus in the search field or the list.
    void focusSearch();
    void focusList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildFooter();
    void queryMoved();
    void followLock();
    void followEmptiness();
    void placeOverlays();
    void retranslate();

    VaultView& m_view;
    ImportCommands* m_imports;
    LoginListModel* m_rows;
    LoginListView* m_list = nullptr;
    QWidget* m_well = nullptr;
    VaultField* m_search = nullptr;
    VaultButton* m_clear = nullptr;
    VaultButton* m_add = nullptr;
    VaultButton* m_import = nullptr;
    VaultButton* m_sync = nullptr;
    VaultButton* m_lock = nullptr;
    FirstThatFits* m_footerButtons = nullptr;
    InkLabel* m_noMatches = nullptr;
    QGraphicsOpacityEffect* m_noMatchesEffect = nullptr;
    Tween* m_noMatchesFade = nullptr;
    ArrivalBox* m_header = nullptr;
    ArrivalBox* m_footer = nullptr;
    bool m_settingQuery = false;
};

} // namespace kv
