/*
 * Gives the vault view tests a complete view on top of the model fixture, with its surroundings
 * replaced by controllable ones. The members build on one another from top to bottom: settings and
 * motion feed the theme, the window and copy feed the keychain, and the view takes its needs last.
 * Time comes from the virtual clock and scheduler, so animations move when a test advances it. The
 * sound recorder reads the same clock and turns door calls into strings that a test compares with
 * the times it expects.
 */
#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/desktop_settings.h"
#include "support/design_scopes.h"
#include "text/copy.h"
#include "support/fake_vault_window.h"
#include "support/memory_keychain.h"
#include "sync/sync_connection.h"
#include "vault/vault_keychain.h"
#include "vault_model_fixture.h"
#include "window/door/door_sounds.h"
#include "window/model/vault_view.h"
#include "window/parts/view_accessibility.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace kv::test {

// What the door asked to sound, with the virtual time it asked at ("name@ms" since the mark).
class RecordingDoorSounds : public DoorSounds {
public:
    explicit RecordingDoorSounds(VirtualClock& clock) : m_clock(clock) {}
    void play(VaultCue cue) override { note(QStringLiteral("play:%1").arg(cue.index())); }
    void playMenuCue(VaultCue cue) override { note(QStringLiteral("menu:%1").arg(cue.index())); }
    void openDoor() override { note(QStringLiteral("openDoor")); }
    void enterVault() override { note(QStringLiteral("enterVault")); }
    void leaveVault() override { note(QStringLiteral("leaveVault")); }
    void swingShut() override { note(QStringLiteral("swingShut")); }
    void closeDoor() override { note(QStringLiteral("closeDoor")); }

    // Starts a new measurement: later entries count from this moment and earlier ones are dropped.
    void mark() {
        m_mark = m_clock.steady();
        heard.clear();
    }
    static QString cue(const char* kind, VaultCue c, int ms) {
        return QStringLiteral("%1:%2@%3").arg(QString::fromLatin1(kind)).arg(c.index()).arg(ms);
    }

    QStringList heard;

private:
    // Whole milliseconds since the mark, rounded down: a call 250.9 ms after it is kept as
    // "openDoor@250".
    void note(const QString& what) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.steady() - m_mark).count();
        heard.append(QStringLiteral("%1@%2").arg(what).arg(ms));
    }
    VirtualClock& m_clock;
    std::chrono::nanoseconds m_mark{0};
};

// The vault window's views over the model fixture: a light theme of their own, animations and
// waits on the virtual scheduler, cues recorded, the keyring in memory, and one VaultView.
class VaultViewFixture : public VaultModelFixture {
protected:
    VaultViewFixture() {
        installViewAccessibility();
        sounds.mark();
    }

    VaultViewNeeds viewNeeds() { return viewNeedsDrawnWith(theme); }

    VaultKeychain makeKeychain() {
        // The owner check answers yes at once, so keychain work that asks for the owner does not
        // wait for a prompt.
        auto owner = std::make_shared<DeviceOwner>(
            DeviceOwner::KeychainItems::unprotected, window.function(), [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; },
            FakeVaultWindowSystem::make(), copy);
        return VaultKeychain(std::make_shared<MemoryKeychain>(), std::move(owner), &SyncConnection::checkStored);
    }

    // Lets animations land.
    void settle() { scheduler.advance(std::chrono::seconds(3)); }

    // Declaration order is construction order here: makeKeychain() reads window and copy, and
    // viewNeeds() reads theme, so those must stay above the members that call them.
    DesktopSettings desktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    MotionTime motion{clock, scheduler};
    Theme theme{desktop, motion};
    ApplicationThemeScope themeScope{theme};
    Copy copy{defaults, device};
    FakeVaultWindow window;
    VaultKeychain keychain = makeKeychain();
    RecordingDoorSounds sounds{clock};
    VaultViewNeeds viewKit = viewNeeds();
    VaultView view{model, vault, keychain, viewKit};
};

} // namespace kv::test
