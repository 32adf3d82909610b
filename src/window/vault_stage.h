#pragma once

#include "platform/clock.h"
#include "window/door/door_hover.h"
#include "window/model/vault_view.h"

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class DoorSounds;
class IconDisk;
class UserDefaults;
class Vault;
class VaultModel;
class WebsiteIconMemo;
class WebsiteIconStore;

// What the stage does to the website-icon caches when the vault locks or the owner switches
// icons on or off. Empty hooks do nothing.
struct StageIconCaches {
    // Empties the tile memory and detaches the disk cache.
    std::function<void()> forgetMemory;
    // Opens the encrypted icon folder for this key and attaches it to the tile memory.
    std::function<void(const QByteArray& key)> attachDisk;
    // Removes the encrypted icon folder.
    std::function<void()> eraseDisk;
    // Forgets the icon store's results and stops its lookups.
    std::function<void()> clearStore;

    // The hooks over the process's memory, icon folder and store (each must outlive the stage).
    static StageIconCaches over(WebsiteIconMemo& memo, const IconDisk& disk, WebsiteIconStore& store);
};

// The timed sequences of the vault view's door and layout: the door landing when the view
// appears, opening and diving in when the vault unlocks, backing out and swinging shut when it
// locks, and the website-icons switch. It is the one writer of the view's door flags (kept by
// VaultView with the rest of the view's shared state) and paints nothing; the door, the stage
// and the layouts read the flags and animate towards them. Main thread only.
class VaultStage : public QObject, public DoorHover {
    Q_OBJECT
public:
    // The moments of the sequences, from the step before.
    static constexpr std::chrono::milliseconds arrivalLanding{120};
    static constexpr std::chrono::milliseconds arrivalCue{520};
    static constexpr std::chrono::milliseconds arrivalUnlock{260};
    static constexpr std::chrono::milliseconds openDive{450};
    static constexpr std::chrono::milliseconds openForm{140};
    static constexpr std::chrono::milliseconds openCue{360};
    static constexpr std::chrono::milliseconds openInside{480};
    static constexpr std::chrono::milliseconds shutBackOut{120};
    static constexpr std::chrono::milliseconds shutSwing{550};
    static constexpr std::chrono::milliseconds shutLock{540};
    static constexpr std::chrono::milliseconds shutClosed{90};

    // The view and the sounds must outlive the stage. Waits run on the view's scheduler, and
    // reduce motion is the view's theme's.
    VaultStage(VaultView& view, DoorSounds& sounds, StageIconCaches icons, QObject* parent = nullptr);
    ~VaultStage() override;

    VaultView& view() const { return m_view; }
    DoorSounds& sounds() const { return m_sounds; }
    bool reduceMotion() const;

    // Whether the unlocked layout is on the stage, and whether the door group is.
    bool showsLayout() const;
    bool showsDoor() const;

    // The view came on screen: the door lands (once per view).
    void appeared();
    // The view left the screen: a landing still under way finishes at once.
    void disappeared();

    // The pointer moved over the door group (nothing: it left). Ignored under reduce motion.
    void hover(std::optional<QPointF> pointer, QSizeF stage) override;

private:
    struct Step {
        std::chrono::milliseconds wait;
        std::function<void()> act;
    };

    void unlockedChanged(bool unlocked);
    void open();
    void shut();
    void runSteps(int run, std::shared_ptr<const std::vector<Step>> steps, std::size_t index);
    void arrivalStep();
    void followWebsiteIcons();
    // The disk cache under the vault's icon key, once the key is made (it may be written first).
    QCoro::Task<void> attachDiskIcons();
    // Changes some flags of the view at once.
    void update(const std::function<void(VaultView::Stage&)>& change);

    VaultView& m_view;
    DoorSounds& m_sounds;
    StageIconCaches m_icons;
    bool m_websiteIcons = true;
    bool m_unlocked = false;

    // The landing: which step comes next (0: none running) and its pending wait.
    int m_arrivalStep = 0;
    ScheduledCall m_arrivalWait;
};

} // namespace kv
