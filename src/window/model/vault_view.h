#pragma once

#include "design/vault_button.h"
#include "text/copy.h"
#include "window/model/vault_view_needs.h"

#include <QPointer>
#include <QSizeF>
#include <QUuid>
#include <QWidget>

#include <optional>

namespace kv {

class VaultKeychain;
class Vault;
class VaultModel;

// The vault window's content: the door, the unlocked layout, the list, the detail pane and
// their sheets. This class holds what those parts share: one door and one layout described by
// a handful of flags, the pointer's place, the compact layout's choice, the website-icon
// setting, and the lock button that several of them place.
class VaultView : public QWidget {
    Q_OBJECT
public:
    // The door and the layout. Every flag starts false and run at 0.
    struct Stage {
        bool arrived = false;  // the door has landed after the window appeared (never cleared)
        bool opening = false;  // the door stands (or swings) open
        bool diving = false;   // the stage is zoomed through the doorway
        bool ajar = false;     // the doorway is cut open and the jamb shows
        bool closing = false;  // the shutting sequence runs
        bool leaving = false;  // the unlocked layout stays on screen although the vault is locked
        int run = 0;           // sequence generation, raised by every change of the unlocked flag
        bool inside = false;   // the unlocked layout is fully active and the door is gone
        bool formed = false;   // the unlocked layout has formed (sidebar, detail, header title)
        bool operator==(const Stage&) const = default;
    };

    // The model, the vault and the keychain must outlive the view.
    VaultView(VaultModel& model, Vault& vault, VaultKeychain& keychain, const VaultViewNeeds& needs,
              QWidget* parent = nullptr);
    ~VaultView() override;

    VaultModel& model() const { return m_model; }
    Vault& vault() const { return m_vault; }
    VaultKeychain& keychain() const { return m_keychain; }
    const VaultViewNeeds& needs() const { return m_needs; }
    const Copy& words() const { return m_words; }

    const Stage& stage() const { return m_stage; }
    // Replaces the flags; arrived, once set, stays set.
    void setStage(const Stage& stage);

    bool showSync() const { return m_showSync; }
    void setShowSync(bool showing);
    const std::optional<QUuid>& hoveredLogin() const { return m_hoveredLogin; }
    void setHoveredLogin(std::optional<QUuid> id);
    // The pointer relative to the door centre, each component within -1...1.
    QSizeF gaze() const { return m_gaze; }
    void setGaze(QSizeF gaze);
    bool compactShowsDetail() const { return m_compactShowsDetail; }
    void setCompactShowsDetail(bool detail);
    // Website icons on ("vaultWebsiteIcons", WebsiteIconsSetting::on); followed as it is written.
    bool websiteIcons() const;

    // A new lock button in the placer's kind: "Lock" with the lock symbol; it plays the lock
    // cue and locks through the model.
    VaultButton* lockButton(VaultButton::Kind kind, QWidget* parent = nullptr);

signals:
    void stageChanged();
    void showSyncChanged();
    void hoveredLoginChanged();
    void gazeChanged();
    void compactShowsDetailChanged();
    void websiteIconsChanged();

private:
    VaultModel& m_model;
    Vault& m_vault;
    VaultKeychain& m_keychain;
    VaultViewNeeds m_needs;
    Copy m_words;
    Stage m_stage;
    bool m_showSync = false;
    std::optional<QUuid> m_hoveredLogin;
    QSizeF m_gaze{0, 0};
    bool m_compactShowsDetail = false;
};

} // namespace kv
