#include "window/vault_stage.h"

#include "icons/mac_icon_disk.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_store.h"
#include "platform/crypto.h"
#include "platform/user_defaults.h"
#include "sound/vault_cue.h"
#include "vault/vault.h"
#include "window/door_sounds.h"
#include "window/vault_model.h"
#include "window/vault_stage_geometry.h"

#include <QPointer>

namespace kv {
namespace {

const QString websiteIconsKey = QStringLiteral("vaultWebsiteIcons");

// Only a stored Boolean false switches website icons off.
bool websiteIconsOn(const UserDefaults& defaults) {
    const QVariant stored = defaults.value(websiteIconsKey);
    return !(stored.metaType() == QMetaType::fromType<bool>() && !stored.toBool());
}

} // namespace

StageIconCaches StageIconCaches::over(WebsiteIconMemo& memo, const MacIconDisk& disk, WebsiteIconStore& store) {
    return StageIconCaches{
        .forgetMemory = [&memo] { memo.forget(); },
        .attachDisk = [&memo, &disk](const QByteArray& key) { memo.attach(disk.open(key)); },
        .eraseDisk = [&disk] { disk.erase(); },
        .clearStore = [&store] { store.clear(); },
    };
}

VaultStage::VaultStage(Vault& vault, VaultModel& model, Services services, QObject* parent)
    : QObject(parent), m_vault(vault), m_model(model), m_services(std::move(services)) {
    m_websiteIcons = websiteIconsOn(m_services.defaults);
    m_unlocked = m_vault.isUnlocked();
    // A view made over an already open vault starts inside: its door would otherwise stand
    // closed over an open vault with an unlock control that can do nothing.
    if (m_unlocked) m_inside = m_formed = true;
    connect(&m_vault, &Vault::isUnlockedChanged, this, &VaultStage::unlockedChanged);
    connect(&m_services.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == websiteIconsKey) followWebsiteIcons();
    });
}

VaultStage::~VaultStage() { m_arrivalWait.cancel(); }

bool VaultStage::reduceMotion() const { return m_services.reduceMotion && m_services.reduceMotion(); }

bool VaultStage::showsLayout() const { return m_vault.isUnlocked() || m_leaving; }

bool VaultStage::showsDoor() const { return !(m_inside && m_vault.isUnlocked()); }

void VaultStage::flags(std::initializer_list<std::pair<bool*, bool>> changes) {
    bool moved = false;
    for (const auto& [flag, value] : changes) {
        if (*flag == value) continue;
        *flag = value;
        moved = true;
    }
    if (moved) emit flagsChanged();
}

void VaultStage::setCompactShowsDetail(bool shows) {
    if (m_compactShowsDetail == shows) return;
    m_compactShowsDetail = shows;
    emit compactShowsDetailChanged();
}

void VaultStage::setShowSync(bool shows) {
    if (m_showSync == shows) return;
    m_showSync = shows;
    emit showSyncChanged();
}

void VaultStage::hover(std::optional<QPointF> pointer, QSizeF stage) {
    if (reduceMotion()) return;
    const QPointF next = VaultStageGeometry::gaze(pointer, stage);
    if (next == m_gaze) return;
    m_gaze = next;
    emit gazeChanged();
}

// The landing. Steps: 1 start, 2 landed, 3 the landing cue and the welcome's unlock request,
// 4 the unlock. A view that leaves the screen runs what is left at once.
void VaultStage::appeared() {
    if (m_arrivalStep != 0 || m_arrived) return;
    if (reduceMotion()) {
        flags({{&m_arrived, true}});
        return;
    }
    m_arrivalStep = 2;
    const QPointer<VaultStage> self(this);
    m_arrivalWait = m_services.scheduler.after(arrivalLanding, [self] {
        if (self) self->arrivalStep();
    });
}

void VaultStage::disappeared() {
    while (m_arrivalStep != 0) {
        m_arrivalWait.cancel();
        arrivalStep();
    }
}

void VaultStage::arrivalStep() {
    const QPointer<VaultStage> self(this);
    auto next = [this, self](int step, std::chrono::milliseconds wait) {
        m_arrivalStep = step;
        m_arrivalWait = m_services.scheduler.after(wait, [self] {
            if (self) self->arrivalStep();
        });
    };
    switch (m_arrivalStep) {
    case 2:
        flags({{&m_arrived, true}});
        next(3, arrivalCue);
        return;
    case 3:
        if (!m_vault.isUnlocked()) m_services.sounds.play(VaultCue::land);
        if (m_model.unlockAfterWelcome()) {
            m_model.setUnlockAfterWelcome(false);
            next(4, arrivalUnlock);
            return;
        }
        m_arrivalStep = 0;
        return;
    case 4:
        m_arrivalStep = 0;
        if (!m_vault.isUnlocked()) m_model.unlock();
        return;
    default:
        m_arrivalStep = 0;
        return;
    }
}

void VaultStage::unlockedChanged(bool unlocked) {
    // The vault reports every assignment; only a change starts a sequence.
    if (unlocked == m_unlocked) return;
    m_unlocked = unlocked;
    if (unlocked) {
        open();
    } else {
        shut();
    }
}

void VaultStage::runSteps(int run, std::shared_ptr<const std::vector<Step>> steps, std::size_t index) {
    if (index >= steps->size()) return;
    const QPointer<VaultStage> self(this);
    m_services.scheduler.after((*steps)[index].wait, [self, run, steps, index] {
        if (!self || self->m_run != run) return;
        (*steps)[index].act();
        self->runSteps(run, steps, index + 1);
    });
}

void VaultStage::open() {
    const int r = ++m_run;
    flags({{&m_closing, false}, {&m_leaving, false}});
    m_model.forgetGhost();
    m_services.sounds.openDoor();
    if (reduceMotion()) {
        flags({{&m_inside, true}, {&m_formed, true}});
        return;
    }
    flags({{&m_opening, true}, {&m_ajar, true}});
    DoorSounds& sounds = m_services.sounds;
    auto steps = std::make_shared<const std::vector<Step>>(std::vector<Step>{
        {openDive, [this, &sounds] {
             flags({{&m_diving, true}});
             sounds.enterVault();
         }},
        {openForm, [this] { flags({{&m_formed, true}}); }},
        {openCue, [&sounds] { sounds.playMenuCue(VaultCue::form); }},
        {openInside, [this] { flags({{&m_inside, true}}); }},
    });
    runSteps(r, steps, 0);
}

void VaultStage::shut() {
    setCompactShowsDetail(false);
    setShowSync(false);
    if (m_services.icons.forgetMemory) m_services.icons.forgetMemory();
    if (m_services.icons.clearStore) m_services.icons.clearStore();
    const int r = ++m_run;
    if (!m_inside || reduceMotion()) {
        flags({{&m_inside, false}, {&m_opening, false}, {&m_diving, false}, {&m_formed, false},
               {&m_ajar, false}, {&m_closing, false}, {&m_leaving, false}});
        m_model.forgetGhost();
        return;
    }
    flags({{&m_leaving, true}, {&m_closing, true}, {&m_formed, false}, {&m_inside, false}});
    DoorSounds& sounds = m_services.sounds;
    auto steps = std::make_shared<const std::vector<Step>>(std::vector<Step>{
        {shutBackOut, [this, &sounds] {
             flags({{&m_diving, false}});
             sounds.leaveVault();
         }},
        {shutSwing, [this, &sounds] {
             flags({{&m_opening, false}});
             sounds.swingShut();
         }},
        {shutLock, [&sounds] { sounds.closeDoor(); }},
        {shutClosed, [this] {
             flags({{&m_ajar, false}, {&m_leaving, false}, {&m_closing, false}});
             m_model.forgetGhost();
         }},
    });
    runSteps(r, steps, 0);
}

void VaultStage::followWebsiteIcons() {
    const bool on = websiteIconsOn(m_services.defaults);
    if (on == m_websiteIcons) return;
    m_websiteIcons = on;
    emit websiteIconsChanged();
    if (on) {
        std::optional<QByteArray> key;
        try {
            key = m_vault.iconCacheKey();
        } catch (...) {
            return;
        }
        if (!key) return;
        try {
            if (m_services.icons.attachDisk) m_services.icons.attachDisk(*key);
        } catch (...) {
            // Icons stay in memory only.
        }
        crypto::wipe(*key);
        return;
    }
    if (m_services.icons.forgetMemory) m_services.icons.forgetMemory();
    if (m_services.icons.eraseDisk) m_services.icons.eraseDisk();
    if (m_services.icons.clearStore) m_services.icons.clearStore();
}

} // namespace kv
