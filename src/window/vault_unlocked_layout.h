#pragma once

#include "window/sheets/import_guide.h"
#include "window/sheets/sync_panel_sheet.h"
#include "window/sheets/vault_alert.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>


namespace kv {

class ArrivalBox;
class AutoLock;
class ImportCommands;
class Rule;
class VaultButton;
class StrengthEstimator;
class Tween;
class VaultDetailPane;
class VaultSidebar;
class VaultToast;
class VaultView;

// The sheets the open vault presents that are built elsewhere: each maker returns a new
// window-modal dialog over the given window, or none. The sync sheet clears the view's
// showSync when it goes; the import guide calls close() when it is done.
struct VaultSheetMakers {
    std::function<QDialog*(QWidget* window)> sync;
    std::function<QDialog*(QWidget* window, std::function<void()> close)> importGuide;

    // The window's own sheets: the sync sheet over this vault and keyring wrapper, and the
    // import guide calling the shell's commands (absent: the answers of a shell that is not
    // there). The needs are copied into every sheet made; what they refer to must outlive
    // the sheets.
    static VaultSheetMakers standard(Vault& vault, const VaultKeychain& keychain, SyncPanelSheetNeeds sync,
                                     ImportGuide::Needs guide, ImportCommands* commands);
};

// What the open vault's layout reaches besides the view's own needs.
struct VaultLayoutNeeds {
    StrengthEstimator& estimator;
    // The auto-lock for the add/edit sheet; may be absent.
    AutoLock* idleTimer = nullptr;
    // The shell's import commands; may be absent (the import buttons then do nothing).
    ImportCommands* imports = nullptr;
    VaultSheetMakers sheets;
    // Opens a web page; empty: the desktop's browser.
    std::function<void(const QUrl&)> openLink;
};

// The opened vault: the login list column beside the detail column with the status toast, as
// two columns from 720 points wide and one below, and everything it presents: the sync sheet,
// the import guide, the add/edit sheet and the delete confirmation.
class VaultUnlockedLayout : public QWidget {
    Q_OBJECT
public:
    VaultUnlockedLayout(VaultView& view, VaultLayoutNeeds needs, QWidget* parent = nullptr);
    ~VaultUnlockedLayout() override;

    void setCompact(bool compact);
    bool compact() const { return m_compact; }

    // Which columns show now (the layout's table).
    bool showsSidebar() const;
    bool showsDetailColumn() const;
    bool showsHeaderRow() const;
    // Whether any login is listed (the vault's, or the ghost's while locked).
    bool empty() const;

    VaultSidebar* sidebar() const { return m_sidebar; }
    VaultDetailPane* detail() const { return m_detail; }
    VaultToast* toast() const { return m_toast; }
    VaultButton* backButton() const { return m_back; }
    VaultButton* headerLockButton() const { return m_headerLock; }
    QDialog* draftSheet() const { return m_draftSheet; }
    VaultAlert* deleteAlert() const { return m_deleteAlert; }
    QDialog* syncSheet() const { return m_syncSheet; }
    QDialog* importGuide() const { return m_importGuide; }
    // The sidebar's horizontal offset now (-320 before the layout forms).
    double sidebarSlide() const;

    // The compact form's way back from a login to the list.
    void returnToLogins();

    static constexpr int sidebarWidth = 300;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void followColumns();
    void followStage();
    void followSearchRequest();
    void followSync();
    void followImportGuide();
    void followDraft();
    void followDelete();
    void afterYield(std::function<void()> step);
    QWidget* window() const;

    VaultView& m_view;
    VaultLayoutNeeds m_needs;
    bool m_compact = false;
    bool m_formSet = false;
    bool m_lastEmpty = false;

    QWidget* m_sidebarColumn;
    VaultSidebar* m_sidebar;
    QWidget* m_detailColumn;
    ArrivalBox* m_detailBox;
    QWidget* m_headerRow;
    Rule* m_headerRule;
    VaultButton* m_back;
    VaultButton* m_headerLock;
    VaultDetailPane* m_detail;
    VaultToast* m_toast;
    Tween* m_slide;
    Tween* m_sidebarIn;

    QPointer<QDialog> m_draftSheet;
    QPointer<VaultAlert> m_deleteAlert;
    QPointer<QDialog> m_syncSheet;
    QPointer<QDialog> m_importGuide;
};

} // namespace kv
