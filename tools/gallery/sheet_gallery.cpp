/*
 * Photographs the sync sheet and the import guide in many states and five looks, and saves each
 * shot as a PNG at twice its logical size. For each sync state renderSheets builds a new vault,
 * stores and sheet, drives the panel through its public calls, and lets settle run events and
 * motions before the shot. Gates decide whether authentication, a sync or an import finishes at
 * once or hangs, which is how the waiting states hold still. A gate has to outlive what waits on
 * it, so the widgets go first, then the gates are released, then events run once more.
 */
#include "sheet_gallery.h"

#include "gallery_sheets.h"

#include "design/theme.h"
#include "design/vault_button.h"
#include "platform/device_locale.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "sync/sync_connection.h"
#include "sync/sync_failure.h"
#include "vault/vault.h"
#include "vault/vault_limits.h"
#include "vault/vault_record.h"
#include "window/sheets/import_guide.h"
#include "window/sheets/import_logos.h"
#include "window/sheets/sync_panel_sheet.h"
#include "window/sheets/vault_alert.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <coroutine>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace kv::gallery {

namespace {

// Suspends until released; every waiter is released before the gallery ends, so no coroutine
// is left behind.
class Gate {
public:
    // Awaiting an open gate goes straight on, while a closed one stores the handle until release.
    // await_resume runs in both cases, so a gate left failing throws Cancelled even in a coroutine
    // that did not suspend.
    struct Wait {
        Gate* gate;
        bool await_ready() const noexcept { return gate->m_open; }
        void await_suspend(std::coroutine_handle<> h) { gate->m_waiting.push_back(h); }
        void await_resume() const {
            if (gate->m_failing) throw Cancelled();
        }
    };
    Wait wait() { return Wait{this}; }
    // Lets every waiter go on, failing them when failing is set.
    void release(bool failing) {
        // Both flags are set before anything resumes: await_resume reads m_failing at once, and a
        // coroutine that waits a second time must find the gate open instead of queueing again.
        m_open = true;
        m_failing = failing;
        // The list is moved out because resumed coroutines run inside the loop below, and one that
        // added itself to m_waiting would invalidate the iteration.
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto h : waiting) h.resume();
    }
    // Holds up later waits only; m_failing keeps its value.
    void close() { m_open = false; }

private:
    // Open from the start, so a gate that is not closed delays nobody.
    bool m_open = true;
    bool m_failing = false;
    // Handles are not destroyed along with the gate, so a waiter that is still in here then would
    // never finish.
    std::vector<std::coroutine_handle<>> m_waiting;
};

// Keeps the stored bytes in a public field, so a shot can plant a record before the vault or sheet
// reads it. No value means nothing was ever stored, and erase returns to that state.
class MemoryStore : public ErasableSecretStore {
public:
    std::optional<QByteArray> read() override { return data; }
    void write(const QByteArray& bytes) override { data = bytes; }
    void erase() override { data.reset(); }
    std::optional<QByteArray> data;
};

// Authentication succeeds at once while the gate is open and stays pending while it is closed;
// releasing the gate as failing turns the pending request into Cancelled.
class GalleryOwner : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString) override { co_await gate.wait(); }
    void invalidate() override {}
    Gate gate;
};

// Reports two browsers as installed whatever the machine really has, so the guide looks the same
// everywhere. Opening one claims success and starts nothing.
class GalleryApplications : public DesktopApplications {
public:
    std::optional<InstalledApplication> find(const QString& desktopID) const override {
        if (desktopID == QLatin1String("google-chrome") || desktopID == QLatin1String("org.mozilla.firefox")) {
            return InstalledApplication{QStringLiteral("/usr/share/applications/") + desktopID + ".desktop", QString()};
        }
        return std::nullopt;
    }
    bool open(const InstalledApplication&) const override { return true; }
};

// Spends 150 ms of real time on the event loop, because the system scheduler and the work pool do
// not follow the landing time. Motions are landed after that, and the last call delivers the
// events they posted.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The theme's motions run on the gallery's landing time: they land before the shot, as a
    // chosen option's well does once it has slid under it.
    instant().settle();
    QCoreApplication::processEvents();
}

QImage shot(QWidget& sheet) {
    settle();
    // The size is in logical pixels: a sheet of 500 by 600 gives an image of 1000 by 1200. The
    // ratio of 2 lets painting go on in logical coordinates.
    QImage image(sheet.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves the sheet's own window background out, so
    // whatever the children do not cover stays transparent.
    sheet.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The sheet with its confirmation over it, centred as the window places it.
QImage shotWithAlert(QWidget& sheet, QWidget* alert) {
    // The sheet is settled and drawn first, and the alert is painted on top of that image. A null
    // alert gives the plain shot.
    QImage image = shot(sheet);
    if (!alert) return image;
    QPainter painter(&image);
    // Logical coordinates, as the image carries the ratio. An alert of 300 by 200 over a sheet of
    // 500 by 600 lands at (100, 200); one taller than the sheet starts at 0, so its top is not cut
    // off.
    const QPoint at((sheet.width() - alert->width()) / 2, std::max(0, (sheet.height() - alert->height()) / 2));
    alert->render(&painter, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

const QString kKey = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");

} // namespace

// The theme has to run on the gallery's instant() time, since that is the time settle lands. Each
// look changes the colour scheme in the shared settings, and the last one set remains after the
// return.
int renderSheets(const QString& out, Theme& theme, DesktopSettings& settings) {
    const QString folder = out + QStringLiteral("/sheets");
    if (!QDir().mkpath(folder)) return -1;
    QTemporaryDir scratch;
    // The sync folder must really exist before a connection names it. It lies in the temporary
    // directory, which is removed with its contents on return.
    if (!scratch.isValid() || !QDir().mkpath(scratch.path() + "/Nextcloud/Passwords")) return -1;
    const QString syncFolder = scratch.path() + "/Nextcloud/Passwords";
    UserDefaults defaults(scratch.path() + "/defaults.json", Clock::system());
    const DeviceLocale device(DeviceLocale::fromEnvironment());
    Clipboard clipboard(nullptr, Scheduler::system());
    WorkPool pool{1};
    ImportLogos logos;
    GalleryApplications applications;

    int written = 0;
    // Counts a file only once it is on disk; the callers turn false into -1 and stop at the first
    // failure.
    const auto save = [&](const QImage& image, const QString& name) {
        if (!image.save(folder + "/" + name + ".png")) return false;
        ++written;
        return true;
    };

    // The name ends the file name, so "sync-new" in the "rtl" look becomes sync-new_rtl.png.
    // Direction and language are set separately.
    struct SheetLook {
        const char* name;
        bool dark;
        Qt::LayoutDirection direction;
        const char* language;
    };
    // "rtl" mirrors English text, which shows layout faults apart from translation, while "arabic"
    // changes both language and direction.
    const SheetLook looks[] = {{"light", false, Qt::LeftToRight, "en"}, {"dark", true, Qt::LeftToRight, "en"},
                          {"rtl", false, Qt::RightToLeft, "en"},   {"german", false, Qt::LeftToRight, "de"},
                          {"arabic", true, Qt::RightToLeft, "ar"}};

    for (const SheetLook& look : looks) {
        settings.setColorScheme(look.dark ? DesktopSettings::ColorScheme::Dark : DesktopSettings::ColorScheme::Light);
        defaults.setValue(QStringLiteral("vaultLanguage"), QString::fromLatin1(look.language));

        // --- The sync sheet ---------------------------------------------------------------------
        // "synced" and "failed" keep the sheet's own height over a window of the default size,
        // where the column is longer than its view and the outcome is its last line.
        enum class SyncState { opening, fresh, key, saved, replacing, working, synced, failed, confirmFresh, confirmDisconnect };
        // Pairs each state with the first part of its file name; a state left out of this table is
        // not rendered.
        const std::pair<SyncState, const char*> syncStates[] = {{SyncState::opening, "sync-opening"},
                                                                 {SyncState::fresh, "sync-new"},
                                                                 {SyncState::key, "sync-new-key"},
                                                                 {SyncState::saved, "sync-saved"},
                                                                 {SyncState::replacing, "sync-replacing"},
                                                                 {SyncState::working, "sync-working"},
                                                                 {SyncState::synced, "sync-synced"},
                                                                 {SyncState::failed, "sync-failed"},
                                                                 {SyncState::confirmFresh, "sync-confirm-fresh"},
                                                                 {SyncState::confirmDisconnect, "sync-confirm-disconnect"}};
        for (const auto& [state, name] : syncStates) {
            MemoryStore vaultStore;
            Login login;
            login.id = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
            login.website = QStringLiteral("bank.example");
            login.username = QStringLiteral("alice");
            login.password = QStringLiteral("gallery-password");
            // Planted before the vault is built, so that unlocking finds one login and the sync
            // has something to hand over.
            vaultStore.data = VaultRecord::encode(VaultRecord::File{1, {login}, std::nullopt});
            GalleryOwner owner;
            // The opening shot asks for the owner again at once; the others are within the
            // grace period of the unlock.
            Vault vault(vaultStore, owner,
                        state == SyncState::opening ? std::chrono::milliseconds(0)
                                                    : std::chrono::milliseconds(VaultLimits::reauthenticateAfter),
                        Clock::system(), device);
            {
                // The owner's gate is still open here, so the unlock goes through. Closing it any
                // earlier would leave the vault locked in the opening shot.
                auto unlock = vault.unlock();
                settle();
            }
            MemoryStore folderStore;
            MemoryStore accountStore;
            if (state == SyncState::saved || state == SyncState::working || state == SyncState::synced ||
                state == SyncState::failed || state == SyncState::confirmDisconnect) {
                // A connection to the folder without a token, already holding a vault id: the
                // sheet opens as one that has been set up before.
                folderStore.data = SyncConnection{kKey, std::nullopt, syncFolder.toUtf8(), {}, QUuid::createUuid()}.encoded();
            }
            if (state == SyncState::replacing || state == SyncState::confirmFresh) {
                // Never synced (no vault id): a new token asks for a fresh merge.
                const std::optional<QUuid> vaultID =
                    state == SyncState::replacing ? std::optional(QUuid::createUuid()) : std::nullopt;
                // A connection to the account, with a token and no folder. Replacing has a vault
                // id and confirmFresh has none, which is what separates the two states.
                accountStore.data =
                    SyncConnection{kKey, QStringLiteral("device-token"), std::nullopt, {}, vaultID}.encoded();
            }
            const bool wrongKey = state == SyncState::failed;
            // Declared ahead of needs and the sheet because the sync function captures it by
            // reference.
            Gate engine;
            SyncPanelSheet::Needs needs{theme, defaults, device, clipboard, pool, Scheduler::system(), {}, {}, {},
                                           [](const QUrl&) {}};
            // Nothing is merged or sent: the local logins come back as the result's records under
            // a new vault id. In the failed state it throws cannotOpen instead, as for a key that
            // does not fit.
            needs.sync = [&engine, wrongKey](QList<SyncLogin> local, SyncBaseline, QString, SyncDestination,
                                                std::optional<QUuid>, CancelToken) -> QCoro::Task<SyncResult> {
                co_await engine.wait();
                if (wrongKey) throw SyncFailure(SyncFailure::Kind::cannotOpen);
                SyncResult result;
                result.vaultID = QUuid::createUuid();
                result.records = local;
                co_return result;
            };
            {
                SyncPanelSheet sheet(vault, folderStore, accountStore, needs);
                sheet.setLayoutDirection(look.direction);
                // Closed after the unlock and before the sheet is shown, so the request made on
                // opening stays pending through the shot.
                if (state == SyncState::opening) owner.gate.close();
                sheet.show();
                // The tallest the sheet may be, so that more of the column shows.
                if (state != SyncState::synced && state != SyncState::failed) {
                    sheet.resize(sheet.width(), SyncPanelSheet::highest);
                }
                // Lets the sheet finish its opening work before the panel is driven.
                settle();
                SyncPanel& panel = sheet.panel();
                switch (state) {
                case SyncState::opening: break;
                case SyncState::fresh: panel.setProvider(SyncProvider::account); break;
                case SyncState::key: panel.createRecoveryKey(); break;
                // Runs the same sync as the synced state; the two shots differ in the sheet's
                // height.
                case SyncState::saved: panel.syncNow(); break;
                case SyncState::replacing:
                    panel.setProvider(SyncProvider::account);
                    // Events run between the two steps so that work queued by the change of
                    // provider is done before the destination changes.
                    settle();
                    panel.changeDestination();
                    break;
                case SyncState::working:
                    // Closed before the sync starts, so the engine suspends and the shot catches
                    // it under way.
                    engine.close();
                    panel.syncNow();
                    break;
                case SyncState::synced:
                case SyncState::failed: panel.syncNow(); break;
                case SyncState::confirmFresh:
                    panel.setProvider(SyncProvider::account);
                    settle();
                    panel.changeDestination();
                    panel.setToken(QStringLiteral("new-device-token"));
                    panel.syncNow();
                    break;
                case SyncState::confirmDisconnect: panel.askDisconnect(); break;
                }
                settle();
                // Asked for after settling, when a confirmation raised by the last step is up; it
                // is null in states that raise none.
                VaultAlert* alert = sheet.confirmation();
                if (alert) alert->setLayoutDirection(look.direction);
                if (!save(shotWithAlert(sheet, alert), QStringLiteral("%1_%2").arg(name, look.name))) return -1;
                sheet.hide();
            }
            // The sheet is gone by now. Failing makes a suspended sync throw at its co_await
            // instead of going on to build a result, and the settle below lets the coroutines
            // unwind while the vault and stores still exist.
            engine.release(true);
            owner.gate.release(true);
            settle();
        }

        // --- The import guide -------------------------------------------------------------------
        enum class GuideState { file, trouble, working };
        const std::pair<GuideState, const char*> guideStates[] = {
            {GuideState::file, "import-guide-file"}, {GuideState::trouble, "import-guide-direct"},
            {GuideState::working, "import-guide-working"}};
        for (const auto& [state, name] : guideStates) {
            // One gate for each guide, closed only for the working state.
            Gate importing;
            ImportGuide::Actions actions;
            actions.close = [] {};
            actions.chooseFile = [] { return false; };
            const bool readable = state != GuideState::file;
            // Without a readable browser the guide falls back to choosing a file. In the other two
            // states one source alone is readable.
            actions.readable = [readable](const ImportSource& source) -> std::optional<BrowserImport::Browser> {
                if (!readable || source.id != QLatin1String("chrome")) return std::nullopt;
                return BrowserImport::browsers().first();
            };
            actions.importDirectly = [&importing](BrowserImport::Browser) -> QCoro::Task<BrowserImportOutcome> {
                co_await importing.wait();
                co_return BrowserImportOutcome::empty;
            };
            {
                ImportGuide guide(actions, ImportGuide::Needs{applications, logos, theme, defaults, device, {}});
                guide.setLayoutDirection(look.direction);
                guide.show();
                settle();
                // Closed before the main action starts the import, so that it hangs in the working
                // shot. In the trouble state the gate is open and the import ends at once with the
                // empty outcome.
                if (state == GuideState::working) importing.close();
                if (state != GuideState::file) guide.activateMain();
                if (!save(shot(guide), QStringLiteral("%1_%2").arg(name, look.name))) return -1;
                guide.hide();
            }
            // Not failing, so a held import runs on to its empty outcome; after the wait it
            // touches nothing it captured.
            importing.release(false);
            settle();
        }
    }
    // Five looks of ten sync states and three guide states make 65 files when all goes well.
    std::printf("%d sheets in %s\n", written, qPrintable(folder));
    return written;
}

} // namespace kv::gallery
