// Settings that cannot be read, through what the program does at launch: the settings layer
// moves a damaged file aside or leaves an odd one alone, the launch keeps website icons off for
// that run only, and the owner is told where they are: on the welcome tour or the door, and in
// the vault once it opens.

#include "platform/device_locale.h"
#include "support/delegate_harness.h"
#include "vault/vault.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"
#include "window/welcome/password_welcome_gate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

using namespace std::chrono_literals;

const QString renamedNotice = QStringLiteral(
    "Your settings could not be read, so the defaults are in use and website icons are off until Kestravond "
    "Password starts again. The damaged file was renamed to %1.");
const QString leftAloneNotice = QStringLiteral(
    "Your settings could not be read, so the defaults are in use and website icons are off until Kestravond "
    "Password starts again. The settings file was left as it is.");
const QString iconsNotice = QStringLiteral(
    "The website icons setting could not be read, so website icons are off until Kestravond Password starts again.");

// One launch of the program's delegate over the settings file at `path`; the disk icon cache's
// keys are recorded.
struct Launch : test::DelegateHarness {
    Launch(const QString& path, const QString& folder) : DelegateHarness(folder, path) {
        // The device speaks English, whatever the machine running the test does.
        device.set({{}, QStringLiteral("en_US")});
        AppParts parts = standardParts();
        app = std::make_unique<AppDelegate>(
            AppDelegateNeeds{defaults, device, board, *feedback, theme, *preferences, copy, pool, clock, scheduler, nullptr, nullptr,
                        nullptr, {}, [this](const QByteArray& key) { attachedKeys.append(key); }, {}, {}},
            std::move(parts));
        app->launch();
    }

    QWidget* window() const { return app->vaultWindow(); }
    // The text of the window's visible label of that name; empty when there is none.
    QString shown(const char* name) const {
        for (auto* label : window()->findChildren<QLabel*>(QString::fromUtf8(name)))
            if (label->isVisible()) return label->text();
        return {};
    }
    QString tourNotice() const { return shown("welcome-notice"); }
    QString doorStatus() const { return shown("vault-door-status"); }
    // The message on the vault's toast, if one shows.
    QString toast() const {
        for (QWidget* card : window()->findChildren<QWidget*>(QStringLiteral("vault-status")))
            if (auto* label = card->findChild<QLabel*>(); label && card->isVisible()) return label->text();
        return {};
    }
    VaultView* view() const { return window()->findChild<VaultView*>(); }

    // Runs virtual time and the event loop until done, or fails after a real deadline.
    bool runUntil(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 20'000) return false;
            scheduler.advance(50ms);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The vault is open and the unlock has done all it does (the icon cache's key included).
    bool opened() const { return app->vault().isUnlocked() && !app->model().unlocking(); }
    // The owner finishes the one-page tour; the vault opens behind it (the owner check passes).
    void enterThroughTheTour() {
        auto* gate = window()->findChild<PasswordWelcomeGate*>();
        ASSERT_NE(gate, nullptr);
        ASSERT_FALSE(gate->entered());
        gate->finishTour();
        ASSERT_TRUE(runUntil([this] { return opened(); })) << "the vault did not open";
    }
    void unlockAtTheDoor() {
        app->model().unlock();
        ASSERT_TRUE(runUntil([this] { return opened(); })) << "the vault did not open";
    }

    QList<QByteArray> attachedKeys;
};

QJsonObject storedIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(DamagedSettings, ATruncatedFileIsRenamedAndTheOwnerIsToldUntilTheVaultShowsIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    // Everything an owner sets, cut off in the middle of the last value.
    const QByteArray whole = R"({"vaultLanguage": "fr", "vaultAppearance": "dark", "vaultEffects": false,)"
                             R"( "relayOrigin": "https://relay.example.org", "passwordWelcomeCompleted.v1": true,)"
                             R"( "vaultWebsiteIcons": false})";
    const QByteArray truncated = whole.left(whole.size() - 4);
    writeFile(path, truncated);

    QStringList asides;
    {
        Launch first(path, dir.path());
        // The damaged bytes are kept beside the fresh file, under the name the owner is given.
        asides = QDir(dir.path()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files);
        ASSERT_EQ(asides.size(), 1);
        const QString told = renamedNotice.arg(asides.front());
        ASSERT_NE(first.window(), nullptr);
        EXPECT_TRUE(first.window()->isVisible());
        // The finished tour was lost with the file: the tour stands in front and says it.
        EXPECT_EQ(first.tourNotice(), told);
        first.enterThroughTheTour();
        // The unlock the tour leads into keeps it, and the open vault shows it.
        EXPECT_EQ(first.app->model().problem().localized(QLocale(QLocale::English)), told);
        ASSERT_TRUE(first.runUntil([&] { return first.toast() == told; })) << first.toast().toStdString();
        // Icons stay off for this launch: no disk cache, nothing drawn from websites.
        EXPECT_TRUE(first.attachedKeys.isEmpty());
        ASSERT_NE(first.view(), nullptr);
        EXPECT_FALSE(first.view()->websiteIcons());
    }
    QFile aside(dir.filePath(asides.front()));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), truncated);
    // The off switch was never written, since the settings offer no way back.
    const QJsonObject fresh = storedIn(path);
    EXPECT_FALSE(fresh.contains(QStringLiteral("vaultWebsiteIcons")));
    EXPECT_EQ(fresh.value(QStringLiteral("vaultMusic")), QJsonValue(true));

    // The next launch reads the fresh file, where the tour is finished: nothing to tell at the
    // door, and icons are on again.
    Launch second(path, dir.path());
    EXPECT_TRUE(second.app->model().problem().isEmpty());
    EXPECT_EQ(second.tourNotice(), QString());
    EXPECT_FALSE(second.doorStatus().isEmpty());
    EXPECT_NE(second.doorStatus(), renamedNotice.arg(asides.front()));
    second.unlockAtTheDoor();
    EXPECT_EQ(second.attachedKeys.size(), 1);
    EXPECT_TRUE(second.view()->websiteIcons());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files), asides);
}

TEST(DamagedSettings, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    QTemporaryDir dir;
    // Something in the file's place that cannot be read as one.
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    ASSERT_TRUE(QDir().mkdir(path));
    {
        Launch launch(path, dir.path());
        EXPECT_EQ(launch.tourNotice(), leftAloneNotice);
        EXPECT_FALSE(launch.defaults.boolValue(QStringLiteral("vaultWebsiteIcons"), true));
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.json")});
}

// A link in the file's place is left alone like any odd file: a dangling one is never followed
// to make its target outside the program's folder.
TEST(DamagedSettings, ADanglingLinkInTheFilesPlaceIsLeftAloneAndItsTargetNeverMade) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/settings.json");
    const QString target = dir.filePath(QStringLiteral("outside/settings.json"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("outside"))));
    ASSERT_TRUE(QFile::link(target, path));
    {
        Launch launch(path, dir.path());
        EXPECT_EQ(launch.tourNotice(), leftAloneNotice);
        launch.enterThroughTheTour();
        ASSERT_TRUE(launch.runUntil([&] { return launch.toast() == leftAloneNotice; }));
        EXPECT_TRUE(launch.attachedKeys.isEmpty());
        // Choices made now are kept in memory only.
        launch.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    }
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("outside"))).isEmpty());
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.json")});
}

// A website-icons value that is neither true nor false is taken as off for that launch, the
// owner is told at the door and in the vault, and the value is dropped from the file.
TEST(DamagedSettings, AWebsiteIconsValueThatIsNotOnOrOffIsToldAndKeepsIconsOff) {
    for (const char* value : {"null", R"("false")", "0", "[false]"}) {
        SCOPED_TRACE(value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, QByteArray(R"({"passwordWelcomeCompleted.v1": true, "vaultWebsiteIcons": )") + value + "}");
        {
            Launch launch(path, dir.path());
            // The tour was finished before: the door is where the owner is.
            EXPECT_EQ(launch.tourNotice(), QString());
            EXPECT_EQ(launch.doorStatus(), iconsNotice);
            ASSERT_NE(launch.view(), nullptr);
            EXPECT_FALSE(launch.view()->websiteIcons());
            launch.unlockAtTheDoor();
            ASSERT_TRUE(launch.runUntil([&] { return launch.toast() == iconsNotice; })) << launch.toast().toStdString();
            EXPECT_TRUE(launch.attachedKeys.isEmpty());
            EXPECT_FALSE(launch.view()->websiteIcons());
        }
        EXPECT_FALSE(storedIn(path).contains(QStringLiteral("vaultWebsiteIcons")));
        EXPECT_EQ(storedIn(path).value(QStringLiteral("passwordWelcomeCompleted.v1")), QJsonValue(true));
        Launch next(path, dir.path());
        EXPECT_TRUE(next.app->model().problem().isEmpty());
        EXPECT_FALSE(next.doorStatus().isEmpty());
        EXPECT_NE(next.doorStatus(), iconsNotice);
    }
}

} // namespace
} // namespace kv
