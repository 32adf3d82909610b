// The vault window on screen, posed on virtual time and photographed.
#include "design/motion.h"
#include "design/language_environment.h"
#include "design/preferences.h"
#include "design/owner_prompt_dialog.h"
#include "design/theme.h"
#include "platform/device_locale.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "platform/keychain.h"
#include "text/strings.h"
#include "vault/vault_keychain.h"
#include "vault/vault_error.h"
#include "vault/strength_estimator.h"
#include "vault/vault.h"
#include "vault/vault_record.h"
#include "window/door/door_sounds.h"
#include "design/vault_field.h"
#include "window/settings/password_language_picker.h"
#include "window/settings/preferences_bar.h"
#include "window/vault_body.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Wall time and steady time are both derived from m_ms, so they can never drift apart. With m_ms
// at 3000, now() is three seconds past its fixed base and steady() reads 1,003,000 ms. Nothing
// here follows the real clock, which is what makes a pose repeatable from run to run.
class ManualClock : public kv::Clock {
public:
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(1'800'000'000).addMSecs(m_ms); }
    std::chrono::nanoseconds steady() const override { return std::chrono::milliseconds(1'000'000 + m_ms); }
    // Public because ManualScheduler::advance moves it; no other code here writes it.
    qint64 m_ms = 0;
};

// Calls run when the shot moves time on.
class ManualScheduler : public kv::Scheduler {
public:
    explicit ManualScheduler(ManualClock& clock) : m_clock(clock) {}
    // The queue entry and the returned handle share one flag, and advance skips an entry whose
    // flag is set. A negative delay counts as zero. The sequence number is the second half of the
    // key, so calls due at the same millisecond run in the order they were asked for.
    kv::ScheduledCall after(std::chrono::milliseconds delay, std::function<void()> fn) override {
        auto cancelled = std::make_shared<bool>(false);
        m_queue.emplace(std::make_pair(m_clock.m_ms + std::max<qint64>(0, delay.count()), m_sequence++),
                        Entry{std::move(fn), cancelled});
        return kv::ScheduledCall(cancelled);
    }
    // Runs the calls due up to and including the target, earliest first, and looks at the front of
    // the queue afresh each time. A call may therefore schedule another that still runs in the
    // same advance: from 0, advance(3s) runs a call due at 1000, and if that asks for 500 ms more,
    // the follow-up runs at 1500 before the clock ends at 3000.
    void advance(std::chrono::milliseconds d) {
        const qint64 target = m_clock.m_ms + d.count();
        while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
            // The entry leaves the queue before its function runs, so the function can add calls
            // without touching the node in use.
            auto node = m_queue.extract(m_queue.begin());
            // The clock stands at the call's own due time while it runs, so a new delay counts
            // from there and not from the target.
            m_clock.m_ms = std::max(m_clock.m_ms, node.key().first);
            // Setting the flag before the call marks it as spent for whoever holds the handle,
            // even while the function is still running. A cancelled entry is dropped, though the
            // clock has already moved to its due time.
            if (!*node.mapped().cancelled) {
                *node.mapped().cancelled = true;
                node.mapped().fn();
            }
        }
        // Time reaches the target even when nothing was due.
        m_clock.m_ms = target;
        // Qt's own events are handled once, after the last due call, and not between calls. Layout
        // or paint work that needs several rounds needs several advances.
        QCoreApplication::processEvents();
    }

private:
    // Cancelling leaves the entry in the queue and only raises the flag; the entry goes when its
    // time comes.
    struct Entry {
        std::function<void()> fn;
        std::shared_ptr<bool> cancelled;
    };
    // Held by reference, so the clock has to be declared before the scheduler and outlive it.
    ManualClock& m_clock;
    std::multimap<std::pair<qint64, quint64>, Entry> m_queue;
    quint64 m_sequence = 0;
};

// Keeps the vault's bytes in memory for a single shot. An empty optional means nothing is stored,
// which differs from a stored but empty array.
class MemoryStore : public kv::ErasableSecretStore {
public:
    std::optional<QByteArray> read() override { return data; }
    void write(const QByteArray& bytes) override { data = bytes; }
    void erase() override { data.reset(); }
    // Public so that main can put an encoded record in place before the vault is built on the
    // store.
    std::optional<QByteArray> data;
};

// The owner is always there for the pictures.
class PresentOwner : public kv::OwnerAuthenticator {
public:
    // Finishes without suspending, so an unlock that awaits it needs no event loop and no one at
    // the machine.
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

// No keyring: the pictures never sync.
class NoKeychain : public kv::Keychain {
public:
    // Every operation answers itemNotFound, add and update included, so nothing handed to this
    // keychain is kept.
    kv::KeychainStatus contains(const kv::KeychainQuery&) override { return kv::KeychainStatus::itemNotFound; }
    kv::KeychainCopy copy(const kv::KeychainQuery&) override { return {kv::KeychainStatus::itemNotFound, {}, {}}; }
    kv::KeychainStatus add(const kv::KeychainQuery&, const kv::KeychainNewItem&) override { return kv::KeychainStatus::itemNotFound; }
    kv::KeychainStatus update(const kv::KeychainQuery&, const std::optional<QByteArray>&, const std::optional<QByteArray>&) override {
        return kv::KeychainStatus::itemNotFound;
    }
    kv::KeychainStatus remove(const kv::KeychainQuery&) override { return kv::KeychainStatus::itemNotFound; }
};

class SilentSounds : public kv::DoorSounds {
public:
    void play(kv::VaultCue) override {}
    void playMenuCue(kv::VaultCue) override {}
    void openDoor() override {}
    void enterVault() override {}
    void leaveVault() override {}
    void swingShut() override {}
    void closeDoor() override {}
};

// The id is a version 5 UUID made from the website text, so a login keeps the same id on every
// run. Two logins with the same website would share an id, so the websites in one vault must
// differ. A null name leaves the field at its default.
kv::Login login(const char* website, const char* user, const char* name = nullptr, bool notes = false) {
    kv::Login l;
    l.id = QUuid::createUuidV5(QUuid(), QString::fromUtf8(website));
    l.website = QString::fromUtf8(website);
    l.username = QString::fromUtf8(user);
    l.password = QStringLiteral("fake-Password-1");
    if (name) l.name = QString::fromUtf8(name);
    if (notes) l.notes = QStringLiteral("fake notes");
    return l;
}

struct SilentSink : kv::AudioFeedbackSink {
    void configure(bool, bool, bool) override {}
    void greet() override {}
};

// The longest problem a launch shows, with the name of a renamed settings file.
kv::Notice settingsNotice() {
    return kv::Notice::withText(QStringLiteral("Your settings could not be read, so the defaults are in use and "
                                               "website icons are off until Kestravond Password starts again. The "
                                               "damaged file was renamed to %@."),
                                QStringLiteral("settings.json.damaged-20270115-093000"));
}

// The name is both the file name and the text the command line filter searches. The state picks
// the posing steps in main; one that no branch there mentions gets the plain pose, unlocked with
// the first login selected, unless it ends in "problem", which keeps the door locked.
struct Shot {
    QString name;
    QSize size;
    bool dark;
    QString language;
    QString state; // locked, opening, diving, unlocked, choose, empty, problem
};

} // namespace

// Takes an optional output folder and an optional name filter. It first lists the shots, then
// builds a complete vault window for each one, poses it by moving virtual time, saves the picture
// and takes the window down again.
int main(int argc, char** argv) {
    // Has to come before QApplication, whose constructor loads the platform plugin. A value
    // already in the environment wins, which is how a run on a real X11 screen is chosen.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KV_SHOTS_OUT);
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);
    // On xcb the pictures are read from the screen and the code waits for real windows to be
    // exposed; on other platforms the widgets draw themselves into a pixmap.
    const bool onScreen = QGuiApplication::platformName() == QLatin1String("xcb");

    // Names must be unique in this list, since a later shot with the same name would overwrite the
    // earlier picture.
    QList<Shot> shots;
    for (const QString& state : {QStringLiteral("locked"), QStringLiteral("opening"), QStringLiteral("diving"),
                                 QStringLiteral("unlocked")}) {
        // Both schemes in both sizes give four English shots for a state. The two Arabic ones
        // below add a light wide and a dark compact picture, so each state here has six and the
        // four states 24.
        for (bool dark : {false, true}) {
            shots.append({QStringLiteral("%1_wide_%2").arg(state, dark ? "dark" : "light"), QSize(960, 640), dark, "en", state});
            shots.append({QStringLiteral("%1_compact_%2").arg(state, dark ? "dark" : "light"), QSize(420, 700), dark, "en", state});
        }
        shots.append({QStringLiteral("%1_wide_arabic").arg(state), QSize(960, 640), false, "ar", state});
        shots.append({QStringLiteral("%1_compact_arabic").arg(state), QSize(420, 700), true, "ar", state});
    }
    shots.append({"empty_wide_light", QSize(960, 640), false, "en", "empty"});
    shots.append({"problem_wide_dark", QSize(960, 640), true, "en", "problem"});
    // The placeholders and the door's status line, whose texts wrap, in the long and the
    // right-to-left languages.
    for (const char* state : {"choose", "empty", "problem"}) {
        shots.append({QStringLiteral("%1_wide_de").arg(state), QSize(960, 640), false, "de", state});
        shots.append({QStringLiteral("%1_wide_arabic").arg(state), QSize(960, 640), true, "ar", state});
    }
    shots.append({"choose_wide_light", QSize(960, 640), false, "en", "choose"});
    // The door's problem line with the longest notices it shows: settings that could not be
    // read, and a keyring that did not answer; and the settings notice in the vault once open.
    for (const char* state : {"settingsproblem", "keyringproblem", "settingsvault"}) {
        shots.append({QStringLiteral("%1_wide_light").arg(state), QSize(960, 640), false, "en", state});
        shots.append({QStringLiteral("%1_wide_de").arg(state), QSize(960, 640), false, "de", state});
        shots.append({QStringLiteral("%1_wide_dark").arg(state), QSize(960, 640), true, "en", state});
        shots.append({QStringLiteral("%1_wide_arabic").arg(state), QSize(960, 640), false, "ar", state});
        shots.append({QStringLiteral("%1_compact_light").arg(state), QSize(420, 700), false, "en", state});
    }
    // In the compact size a selection is not enough to pose the detail, so this state has a step
    // of its own after the unlock.
    shots.append({"compactdetail_compact_light", QSize(420, 700), false, "en", "compactdetail"});
    shots.append({"toast_wide_light", QSize(960, 640), false, "en", "toast"});
    for (const char* state : {"adding", "settings", "picker", "deleting"}) {
        shots.append({QStringLiteral("%1_wide_light").arg(state), QSize(960, 640), false, "en", state});
        shots.append({QStringLiteral("%1_wide_dark").arg(state), QSize(960, 640), true, "en", state});
        shots.append({QStringLiteral("%1_wide_arabic").arg(state), QSize(960, 640), false, "ar", state});
    }
    // A named login with its website beside the actions, and the relay's problem line under its
    // field, in the languages whose texts run longest or right to left.
    for (const char* state : {"longtitle", "relayhint"}) {
        shots.append({QStringLiteral("%1_wide_light").arg(state), QSize(960, 640), false, "en", state});
        shots.append({QStringLiteral("%1_wide_dark").arg(state), QSize(960, 640), true, "en", state});
        shots.append({QStringLiteral("%1_wide_de").arg(state), QSize(960, 640), false, "de", state});
        shots.append({QStringLiteral("%1_wide_arabic").arg(state), QSize(960, 640), true, "ar", state});
    }
    shots.append({"smallest_light", QSize(320, 460), false, "en", "locked"});
    // A short window: the detail scrolls under a bar that lies over its margin.
    shots.append({"unlocked_short_light", QSize(960, 420), false, "en", "unlocked"});
    shots.append({"unlocked_short_dark", QSize(960, 420), true, "en", "unlocked"});
    shots.append({"unlocked_short_arabic", QSize(960, 420), false, "ar", "unlocked"});
    shots.append({"prompt_light", QSize(960, 640), false, "en", "prompt"});
    shots.append({"prompt_dark", QSize(960, 640), true, "en", "prompt"});
    shots.append({"prompt_arabic", QSize(960, 640), false, "ar", "prompt"});
    shots.append({"prompt_german", QSize(960, 640), true, "de", "prompt"});
    shots.append({"deleting_wide_de", QSize(960, 640), true, "de", "deleting"});
    // Long words, right to left, no spaces between words, combining marks.
    for (const char* language : {"de", "fa", "ja", "th", "hi"}) {
        // Four wide states and one compact picture for each of five languages make 25 shots.
        // "deleting" is not among these states, so the German one above does not clash.
        for (const char* state : {"locked", "unlocked", "adding", "settings"})
            shots.append({QStringLiteral("%1_wide_%2").arg(state, language), QSize(960, 640), false, language, state});
        shots.append({QStringLiteral("unlocked_compact_%1").arg(language), QSize(420, 700), false, language, "unlocked"});
    }

    int written = 0;
    // Everything below is built anew for each shot, so no selection, notice, setting or pending
    // call carries over into the next picture.
    for (const Shot& shot : shots) {
        // A case-sensitive search anywhere in the name: "locked" also picks every "unlocked" shot,
        // yet misses smallest_light, whose state is locked but whose name does not say so.
        if (!only.isEmpty() && !shot.name.contains(only)) continue;
        QTemporaryDir home;
        // The order of these declarations matters: the scheduler refers to the clock, and the
        // motion time is given both. Locals are destroyed in reverse, so each goes before what it
        // depends on.
        ManualClock clock;
        ManualScheduler scheduler(clock);
        kv::MotionTime motion(clock, scheduler);
        kv::DesktopSettings desktop(kv::DesktopSettings::Values{
            shot.dark ? kv::DesktopSettings::ColorScheme::Dark : kv::DesktopSettings::ColorScheme::Light, false, false});
        kv::Theme theme(desktop, motion);
        // Registers a theme that lives only for this turn of the loop. Both the prompt branch and
        // the end of the loop set it back to null before the theme is destroyed.
        kv::Theme::setApplicationTheme(&theme);
        theme.applyToApplication();
        kv::UserDefaults defaults(home.filePath(QStringLiteral("settings.json")), clock);
        // Written before the model and the view are built, since both are handed these defaults.
        defaults.setValue(QStringLiteral("vaultLanguage"), shot.language);
        // The direction belongs to the whole application, so it is set for every shot; otherwise a
        // left-to-right shot after an Arabic one would stay mirrored.
        QGuiApplication::setLayoutDirection(QLocale(shot.language).textDirection());

        MemoryStore store;
        kv::VaultRecord::File file;
        // In the "empty" state the store still receives an encoded record, only one without
        // logins.
        if (shot.state != u"empty") {
            file.logins = {login("github.com", "ann.fake", nullptr, true), login("mail.example.org", "ann@example.org", "Work mail"),
                           login("bank.example", "", "My Bank"), login("shop.example.net", "ann"),
                           login("news.example.com", "reader"), login("cloud.example", "ann.cloud")};
            // These indexes count in the order of the list above, so they must be used before the
            // prepend below. Once "longtitle" has put its login in front, index 0 is the savings
            // account and no longer github.com.
            file.logins[0].email = QStringLiteral("ann@example.org");
            file.logins[1].oneTimeCode = QStringLiteral("FAKESECRET");
            if (shot.state == u"longtitle")
                file.logins.prepend(login("online.cooperative-bank.example", "ann", "Savings account"));
        }
        store.data = kv::VaultRecord::encode(file);
        PresentOwner owner;
        const kv::DeviceLocale device(kv::DeviceLocale::fromEnvironment());
        kv::Vault vault(store, owner, std::chrono::seconds(120), clock, device);
        kv::Clipboard clipboard(QGuiApplication::clipboard(), scheduler);
        kv::VaultModel model(vault, kv::VaultModel::AfterUnlock(),
                             kv::VaultModelNeeds{.clipboard = clipboard,
                                                    .scheduler = scheduler,
                                                    .defaults = defaults,
                                                    .device = device,
                                                    .play = {},
                                                    .breachTransport = {},
                                                    .announcer = nullptr,
                                                    .attachIconCache = {}});
        kv::VaultKeychain keychain(std::make_shared<NoKeychain>(), nullptr, {});
        kv::VaultViewNeeds needs{.defaults = defaults, .device = device, .theme = theme, .scheduler = scheduler, .play = {}, .announcer = nullptr, .icons = nullptr, .strings = kv::Strings::defaultBundle()};
        kv::StrengthEstimator estimator;
        SilentSounds sounds;
        SilentSink sink;
        kv::Preferences center(theme, sink, defaults);
        QWidget window;
        window.setObjectName(kv::Preferences::vaultWindowID);
        auto* view = new kv::VaultView(model, vault, keychain, needs, &window);
        kv::languageEnvironment(&window, defaults, device);
        auto* body = new kv::VaultBody(*view, kv::VaultBodyNeeds{
                                                 .sounds = sounds,
                                                 .center = center,
                                                 .icons = {},
                                                 .layout = kv::VaultLayoutNeeds{.estimator = estimator, .idleTimer = nullptr, .imports = nullptr, .sheets = {}, .openLink = {}},
                                             });
        auto* fill = new QVBoxLayout(&window);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(view);
        window.resize(shot.size);
        window.show();
        // X11 maps a window asynchronously, and a grab made too early could miss its contents. The
        // result is dropped, so a timeout does not stop the run.
        if (onScreen) (void)QTest::qWaitForWindowExposed(&window);
        QCoreApplication::processEvents();
        // Three virtual seconds pass at once, running whatever the window scheduled on being built
        // and shown, so that each pose starts from a settled door.
        scheduler.advance(3s);

        if (shot.state == u"problem") {
            model.setProblem(kv::Notice("The saved vault could not be read. It has been left untouched and the vault stays locked."));
            scheduler.advance(1s);
        } else if (shot.state == u"settingsproblem") {
            model.holdProblem(settingsNotice());
            scheduler.advance(1s);
        } else if (shot.state == u"keyringproblem") {
            // Takes the notice from the vault's own error, so the picture shows the text that
            // error really gives.
            model.setProblem(kv::VaultError::storage(kv::KeychainStatus::notResponding).notice());
            scheduler.advance(1s);
        }
        // Kept apart from the chain above because this name does not end in "problem": the shot
        // goes on to unlock.
        if (shot.state == u"settingsvault") {
            // Held through the unlock below, then shown in the open vault.
            model.holdProblem(settingsNotice());
            scheduler.advance(1s);
        }
        // The suffix covers "problem", "settingsproblem" and "keyringproblem". A new state with
        // that ending would stay locked as well.
        const bool staysLocked = shot.state == u"locked" || shot.state.endsWith(u"problem");
        std::unique_ptr<kv::OwnerPromptDialog> prompt;
        // The prompt is photographed over a door that is still locked. This branch saves, cleans
        // up and continues by itself, so a change to the steps at the end of the loop has to be
        // made here too.
        if (shot.state == u"prompt") {
            const QLocale language(shot.language);
            prompt = std::make_unique<kv::OwnerPromptDialog>(theme, &window, language);
            prompt->open(kv::Strings::localized(QStringLiteral("unlock your password vault"), language, {}));
            prompt->showMessage(QStringLiteral("Place your finger on the reader, or type your password."), false);
            prompt->ask(QStringLiteral("Password: "), false);
            scheduler.advance(1s);
            if (onScreen) (void)QTest::qWaitForWindowExposed(prompt->dialog());
            QCoreApplication::processEvents();
            const QPixmap picture = onScreen ? prompt->dialog()->screen()->grabWindow(prompt->dialog()->winId())
                                             : prompt->dialog()->grab();
            const QString path = QStringLiteral("%1/%2.png").arg(out, shot.name);
            if (!picture.save(path)) return 1;
            ++written;
            // The dialog goes first, while the window and the theme it was given still exist.
            prompt.reset();
            window.hide();
            delete view;
            kv::Theme::setApplicationTheme(nullptr);
            continue;
        }
        if (!staysLocked) {
            // The owner check finishes at once, so what is left of the opening runs on virtual
            // time, and the advances below decide which moment is caught.
            model.unlock();
            if (shot.state == u"opening") {
                // Stops 420 ms after the unlock, with later calls still queued. "diving" stops at
                // 760 ms from the same start. Changing either number changes the frame in the
                // picture.
                scheduler.advance(420ms);
            } else if (shot.state == u"diving") {
                scheduler.advance(760ms);
            } else {
                scheduler.advance(3s);
                // "choose" skips the selection on purpose, to show the open vault with nothing
                // picked. The check for an empty list also guards the front() call.
                if (!vault.summaries().isEmpty() && shot.state != u"empty" && shot.state != u"choose") {
                    kv::LoginSummary chosen = vault.summaries().front();
                    // The extra login was put first in the file, but the code does not count on
                    // the summaries keeping that order and looks it up by website. In other states
                    // the loop changes nothing and the first summary stays chosen.
                    for (const kv::LoginSummary& summary : vault.summaries())
                        if (shot.state == u"longtitle" && summary.website == u"online.cooperative-bank.example") chosen = summary;
                    model.setSelection(chosen.id);
                    scheduler.advance(1s);
                }
                if (shot.state == u"compactdetail") {
                    // Comes after the selection, so the detail already has a login to show.
                    view->setCompactShowsDetail(true);
                    scheduler.advance(1s);
                }
                if (shot.state == u"toast") {
                    model.setNotice(kv::Notice("Username copied."));
                    scheduler.advance(1s);
                }
                if (shot.state == u"deleting") {
                    // Relies on the selection made above, which is the login to be deleted.
                    model.setConfirmingDelete(true);
                    scheduler.advance(1s);
                }
                if (shot.state == u"adding") {
                    model.startAdding();
                    scheduler.advance(2s);
                }
                if (shot.state == u"settings" || shot.state == u"picker" || shot.state == u"relayhint") {
                    // The settings are only asked for here; the advance gives them time to open.
                    // "picker" and "relayhint" look for their widgets afterwards, so they need
                    // this step first.
                    center.postOpenSettings();
                    scheduler.advance(2s);
                }
                if (shot.state == u"relayhint") {
                    // Without a panel the edit is skipped and the window is photographed as it
                    // stands.
                    if (auto* panel = window.findChild<kv::SettingsPanel*>()) {
                        // Sets the text and saves directly, with no simulated typing or focus
                        // change.
                        panel->relayField()->lineEdit()->setText(QStringLiteral("http://evil.example"));
                        panel->saveRelay();
                    }
                    // The panel and its scroll range settle over a few layout passes.
                    for (int pass = 0; pass < 4; ++pass) {
                        scheduler.advance(1s);
                        QCoreApplication::processEvents();
                    }
                }
                if (shot.state == u"picker") {
                    // The click only starts the picker; the advance after it lets the list appear
                    // before the picture.
                    if (auto* picker = window.findChild<kv::PasswordLanguagePicker*>()) picker->click();
                    scheduler.advance(2s);
                }
            }
        }
        QCoreApplication::processEvents();
        // A sheet is a window of its own: the picture is of the sheet in front.
        QWidget* front = &window;
        // Only visible top-level dialogs replace the vault window, so other kinds of top-level
        // widget are passed over. If several are visible, the last in Qt's list wins.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &window && top->isVisible() && qobject_cast<QDialog*>(top)) front = top;
        if (onScreen && front != &window) (void)QTest::qWaitForWindowExposed(front);
        QCoreApplication::processEvents();
        // The screen grab takes the pixels as displayed, while grab() has the widget paint itself
        // and needs no screen.
        const QPixmap picture = onScreen ? front->screen()->grabWindow(front->winId()) : front->grab();
        const QString path = QStringLiteral("%1/%2.png").arg(out, shot.name);
        // The first picture that cannot be saved ends the run with exit code 1; those already
        // written stay in the folder.
        if (!picture.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
        Q_UNUSED(body);
        window.hide();
        // Deleting the view also removes it from its parent window, so the window's destructor
        // does not delete it again. It goes while the model, vault and theme it refers to are
        // alive, and the registered theme is cleared only afterwards.
        delete view;
        kv::Theme::setApplicationTheme(nullptr);
    }
    // Counts the pictures saved in this run. A filter that matches no name prints 0 and still
    // returns success.
    std::printf("%d pictures in %s\n", written, qPrintable(out));
    return 0;
}
