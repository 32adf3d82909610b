/*
 * Turns the view's coming and going, the vault's lock state and the icon setting into timed flag
 * changes on the view and into door sounds. The landing advances by its own step counter, so it
 * can be finished early. Opening and shutting are lists of steps tied to a run number kept in the
 * view's stage; raising that number strands a list still waiting. Flags go through update, which
 * hands each group of changes over together.
 */
#include "window/vault_stage.h"

#include "icons/icon_disk.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_store.h"
#include "icons/website_icons_setting.h"
#include "design/theme.h"
#include "platform/crypto.h"
#include "platform/user_defaults.h"
#include "sound/vault_cue.h"
#include "vault/vault.h"
#include "window/door/door_sounds.h"
#include "window/model/vault_model.h"
#include "window/parts/vault_stage_geometry.h"

#include <QPointer>

namespace kv {
namespace {

} // namespace

StageIconCaches StageIconCaches::over(WebsiteIconMemo& memo, const IconDisk& disk, WebsiteIconStore& store) {
    return StageIconCaches{
        .forgetMemory = [&memo] { memo.forget(); },
        .attachDisk = [&memo, &disk](const QByteArray& key) { memo.attach(disk.open(key)); },
        .eraseDisk = [&disk] { disk.erase(); },
        .clearStore = [&store] { store.clear(); },
    };
}

VaultStage::VaultStage(VaultView& view, DoorSounds& sounds, StageIconCaches icons, QObject* parent)
    : QObject(parent), m_view(view), m_sounds(sounds), m_icons(std::move(icons)) {
    // Both starting values are read before the connections below, because followWebsiteIcons and
    // unlockedChanged act on a difference from them. If an open vault began as false here, the
    // next report of true would replay the opening.
    m_websiteIcons = WebsiteIconsSetting::on(m_view.needs().defaults);
    m_unlocked = m_view.vault().isUnlocked();
    // A view made over an already open vault starts inside: its door would otherwise stand
    // closed over an open vault with an unlock control that can do nothing.
    if (m_unlocked) update([](VaultView::Stage& s) { s.inside = s.formed = true; });
    connect(&m_view.vault(), &Vault::isUnlockedChanged, this, &VaultStage::unlockedChanged);
    connect(&m_view.needs().defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == WebsiteIconsSetting::key) followWebsiteIcons();
    });
}

VaultStage::~VaultStage() { m_arrivalWait.cancel(); }

bool VaultStage::reduceMotion() const { return m_view.needs().theme.reduceMotion(); }

// leaving keeps the layout up although the vault is already locked: the animated shut clears it in
// its last step, 120 + 550 + 540 + 90 = 1300 ms after the lock.
bool VaultStage::showsLayout() const { return m_view.vault().isUnlocked() || m_view.stage().leaving; }

bool VaultStage::showsDoor() const { return !(m_view.stage().inside && m_view.vault().isUnlocked()); }

// Works on a copy and sets it once, so the view gets no half-changed group of flags. The change
// must not call update itself, or the outer copy would overwrite the inner result.
void VaultStage::update(const std::function<void(VaultView::Stage&)>& change) {
    VaultView::Stage next = m_view.stage();
    change(next);
    m_view.setStage(next);
}

void VaultStage::hover(std::optional<QPointF> pointer, QSizeF stage) {
    if (reduceMotion()) return;
    const QPointF gaze = VaultStageGeometry::gaze(pointer, stage);
    m_view.setGaze(QSizeF(gaze.x(), gaze.y()));
}

// The landing. Steps: 2 landed, 3 the landing cue and the welcome's unlock request, 4 the
// unlock. A view that leaves the screen runs what is left at once.
void VaultStage::appeared() {
    if (m_arrivalStep != 0 || m_view.stage().arrived) return;
    if (reduceMotion()) {
        update([](VaultView::Stage& s) { s.arrived = true; });
        return;
    }
    m_arrivalStep = 2;
    const QPointer<VaultStage> self(this);
    m_arrivalWait = m_view.needs().scheduler.after(arrivalLanding, [self] {
        if (self) self->arrivalStep();
    });
}

// Each pass cancels the pending wait and runs its step by hand. That step either sets up the next
// one, which the next pass cancels in turn, or puts the counter to 0, so three passes are the most
// a landing needs.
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
        m_arrivalWait = m_view.needs().scheduler.after(wait, [self] {
            if (self) self->arrivalStep();
        });
    };
    VaultModel& model = m_view.model();
    switch (m_arrivalStep) {
    case 2:
        update([](VaultView::Stage& s) { s.arrived = true; });
        next(3, arrivalCue);
        return;
    case 3:
        if (!m_view.vault().isUnlocked()) m_sounds.play(VaultCue::land);
        if (model.unlockAfterWelcome()) {
            model.setUnlockAfterWelcome(false);
            next(4, arrivalUnlock);
            return;
        }
        m_arrivalStep = 0;
        return;
    case 4:
        // Zeroed before unlock(): if that call led back into disappeared, a counter still at 4
        // would run this step again.
        m_arrivalStep = 0;
        if (!m_view.vault().isUnlocked()) model.unlock();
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

// Runs the list one wait at a time; the shared pointer keeps it alive between waits. If opening is
// run 5 and the vault locks during the dive, shut makes the number 6, and the pending step of run
// 5 returns without scheduling another. The actions capture a bare this, so self is checked right
// before each, and again after it in case the action ended the stage.
void VaultStage::runSteps(int run, std::shared_ptr<const std::vector<Step>> steps, std::size_t index) {
    if (index >= steps->size()) return;
    const QPointer<VaultStage> self(this);
    m_view.needs().scheduler.after((*steps)[index].wait, [self, run, steps, index] {
        if (!self || self->m_view.stage().run != run) return;
        (*steps)[index].act();
        if (self) self->runSteps(run, steps, index + 1);
    });
}

void VaultStage::open() {
    int r = 0;
    update([&r](VaultView::Stage& s) {
        // Stops a shutting still under way. Its last step will not run now, so closing and leaving
        // are cleared here and the ghost is forgotten below.
        r = ++s.run;
        s.closing = false;
        s.leaving = false;
    });
    m_view.model().forgetGhost();
    m_sounds.openDoor();
    if (reduceMotion()) {
        update([](VaultView::Stage& s) { s.inside = s.formed = true; });
        return;
    }
    update([](VaultView::Stage& s) { s.opening = s.ajar = true; });
    // Counted from the unlock, the dive comes at 450 ms, the layout at 590, the cue at 950 and
    // inside at 1430, when the door group goes.
    auto steps = std::make_shared<const std::vector<Step>>(std::vector<Step>{
        {openDive, [this] {
             update([](VaultView::Stage& s) { s.diving = true; });
             m_sounds.enterVault();
         }},
        {openForm, [this] { update([](VaultView::Stage& s) { s.formed = true; }); }},
        {openCue, [this] { m_sounds.playMenuCue(VaultCue::form); }},
        {openInside, [this] { update([](VaultView::Stage& s) { s.inside = true; }); }},
    });
    runSteps(r, steps, 0);
}

void VaultStage::shut() {
    m_view.setCompactShowsDetail(false);
    m_view.setShowSync(false);
    // Icons in memory go on every lock; the folder on disk stays, as eraseDisk is called when
    // icons are switched off.
    if (m_icons.forgetMemory) m_icons.forgetMemory();
    if (m_icons.clearStore) m_icons.clearStore();
    int r = 0;
    update([&r](VaultView::Stage& s) { r = ++s.run; });
    // A vault locked before the opening got inside skips the way back. At 600 ms, for example,
    // formed is set but inside is not, and the flags drop to a closed door in one change.
    if (!m_view.stage().inside || reduceMotion()) {
        update([](VaultView::Stage& s) {
            s.inside = s.opening = s.diving = s.formed = s.ajar = s.closing = s.leaving = false;
        });
        m_view.model().forgetGhost();
        return;
    }
    update([](VaultView::Stage& s) {
        s.leaving = s.closing = true;
        s.formed = s.inside = false;
    });
    auto steps = std::make_shared<const std::vector<Step>>(std::vector<Step>{
        {shutBackOut, [this] {
             update([](VaultView::Stage& s) { s.diving = false; });
             m_sounds.leaveVault();
         }},
        {shutSwing, [this] {
             update([](VaultView::Stage& s) { s.opening = false; });
             m_sounds.swingShut();
         }},
        {shutLock, [this] { m_sounds.closeDoor(); }},
        {shutClosed, [this] {
             update([](VaultView::Stage& s) { s.ajar = s.leaving = s.closing = false; });
             m_view.model().forgetGhost();
         }},
    });
    runSteps(r, steps, 0);
}

void VaultStage::followWebsiteIcons() {
    const bool on = WebsiteIconsSetting::on(m_view.needs().defaults);
    if (on == m_websiteIcons) return;
    m_websiteIcons = on;
    if (on) {
        // The task is not awaited. A QCoro task starts at once and runs on after its handle is
        // destroyed, so the coroutine has to guard against the stage ending first.
        auto attaching = attachDiskIcons();
        Q_UNUSED(attaching);
        return;
    }
    // Memory lets go of the folder before the folder is erased.
    if (m_icons.forgetMemory) m_icons.forgetMemory();
    if (m_icons.eraseDisk) m_icons.eraseDisk();
    if (m_icons.clearStore) m_icons.clearStore();
}

QCoro::Task<void> VaultStage::attachDiskIcons() {
    const QPointer<VaultStage> self(this);
    std::optional<QByteArray> key;
    try {
        QCoro::Task<std::optional<QByteArray>> making = m_view.vault().iconCacheKey();
        key = co_await std::move(making);
    } catch (...) {
        co_return;
    }
    if (!key) co_return;
    // Turned off again, or gone, while the key was written: nothing is attached.
    if (self && m_websiteIcons) {
        try {
            if (m_icons.attachDisk) m_icons.attachDisk(*key);
        } catch (...) {
            // Icons stay in memory only.
        }
    }
    // Reached whether or not the key was used, since the catch above keeps a failed attach from
    // skipping it. It touches no member, as the stage may be gone by now.
    crypto::wipe(*key);
}

} // namespace kv
