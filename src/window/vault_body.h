#pragma once

#include "window/vault_stage.h"
#include "window/vault_unlocked_layout.h"

#include <QDBusConnection>
#include <QPointer>
#include <QWidget>

namespace kv {

class DoorSounds;
class Preferences;
class Tween;
class VaultDoorGroup;
class VaultLintel;
class VaultLintelShadow;
class VaultView;

// What the vault view's body reaches besides the view's own needs.
struct VaultBodyNeeds {
    DoorSounds& sounds;
    // The settings bar listens here for the menu's "Settings".
    Preferences& center;
    StageIconCaches icons;
    VaultLayoutNeeds layout;
};

// The stage under the header band: the unlocked layout (while the vault is open, and while the
// door shuts over it), a dim layer over it, and the door group on top, whose doorway shows the
// layout beneath. The layout takes input and is seen by assistive technologies only while
// inside; the door group goes away once inside.
class VaultStageView : public QWidget {
    Q_OBJECT
public:
    VaultStageView(VaultView& view, VaultStage& stage, VaultLayoutNeeds layout, QWidget* parent = nullptr);

    VaultUnlockedLayout* layout() const { return m_layout; }
    VaultDoorGroup* door() const { return m_door; }
    // The dim layer's opacity now (0.3 over a layout that is not yet or no longer in use).
    double dim() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();

    VaultView& m_view;
    VaultStage& m_stage;
    VaultUnlockedLayout* m_layout;
    QWidget* m_dim;
    VaultDoorGroup* m_door;
    Tween* m_dimming;
    bool m_lastDiving = false;
    bool m_layoutActive = true;
};

// The whole vault view: the header band over the stage, on the backdrop, running the door's
// sequences. It fills the VaultView it is made for.
class VaultBody : public QWidget {
    Q_OBJECT
public:
    VaultBody(VaultView& view, VaultBodyNeeds needs);
    ~VaultBody() override;

    VaultStage& stage() const { return *m_stage; }
    VaultStageView* stageView() const { return m_stageView; }
    VaultLintel* lintel() const { return m_lintel; }
    VaultDoorGroup* door() const;
    VaultUnlockedLayout* layout() const;

    // Whether the owner check can use a fingerprint here (the door's wording).
    void setFingerprint(bool fingerprint);
    // Asks fprintd on this bus whether the user has an enrolled finger, and words the door
    // after the answer (the password wording until then, and on any failure).
    void probeFingerprint(QDBusConnection bus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();

    VaultView& m_view;
    VaultStage* m_stage;
    VaultLintel* m_lintel;
    VaultLintelShadow* m_shadow;
    VaultStageView* m_stageView;
};

} // namespace kv
