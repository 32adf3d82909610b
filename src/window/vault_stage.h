#pragma once

#include "platform/clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace kv {

class DoorSounds;
class MacIconDisk;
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
    static StageIconCaches over(WebsiteIconMemo& memo, const MacIconDisk& disk, WebsiteIconStore& store);
};

// The vault view's door and layout flags and the timed sequences that drive them: the door
// landing when the view appears, opening and diving in when the vault unlocks, backing out and
// swinging shut when it locks, and the website-icons switch. It paints nothing; the door, the
// stage and the layouts read the flags and animate towards them. Main thread only.
class VaultStage : public QObject {
    Q_OBJECT
public:
    struct Services {
        Scheduler& scheduler;
        DoorSounds& sounds;
        // "vaultWebsiteIcons" is followed here.
        UserDefaults& defaults;
        // The reduce-motion wish, read at every step.
        std::function<bool()> reduceMotion;
        StageIconCaches icons;
    };

    // The moments of the sequences, from the step that starts them.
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

    // The vault and the model must outlive the stage.
    VaultStage(Vault& vault, VaultModel& model, Services services, QObject* parent = nullptr);
    ~VaultStage() override;

    bool arrived() const { return m_arrived; }
    bool opening() const { return m_opening; }
    bool ajar() const { return m_ajar; }
    bool diving() const { return m_diving; }
    bool formed() const { return m_formed; }
    bool inside() const { return m_inside; }
    bool closing() const { return m_closing; }
    bool leaving() const { return m_leaving; }
    int run() const { return m_run; }
    QPointF gaze() const { return m_gaze; }
    bool compactShowsDetail() const { return m_compactShowsDetail; }
    bool showSync() const { return m_showSync; }
    bool websiteIcons() const { return m_websiteIcons; }
    bool reduceMotion() const;

    // Whether the unlocked layout is on the stage, and whether the door group is.
    bool showsLayout() const;
    bool showsDoor() const;

    // The view came on screen: the door lands (once per stage).
    void appeared();
    // The view left the screen: a landing still under way finishes at once.
    void disappeared();

    // The pointer moved over the door group (nothing: it left). Ignored under reduce motion.
    void hover(std::optional<QPointF> pointer, QSizeF stage);

    void setCompactShowsDetail(bool shows);
    void setShowSync(bool shows);

signals:
    // Any door or layout flag changed; emitted once per step.
    void flagsChanged();
    void gazeChanged();
    void compactShowsDetailChanged();
    void showSyncChanged();
    void websiteIconsChanged();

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
    void flags(std::initializer_list<std::pair<bool*, bool>> changes);

    Vault& m_vault;
    VaultModel& m_model;
    Services m_services;

    bool m_arrived = false;
    bool m_opening = false;
    bool m_ajar = false;
    bool m_diving = false;
    bool m_formed = false;
    bool m_inside = false;
    bool m_closing = false;
    bool m_leaving = false;
    int m_run = 0;
    QPointF m_gaze{0, 0};
    bool m_compactShowsDetail = false;
    bool m_showSync = false;
    bool m_websiteIcons = true;
    bool m_unlocked = false;

    // The landing: which step comes next (0: none running) and its pending wait.
    int m_arrivalStep = 0;
    ScheduledCall m_arrivalWait;
};

} // namespace kv
