// A settings file that cannot be read, through what the program does at launch: the settings
// layer moves it aside, the launch keeps website icons off, and the window tells the owner once.

#include "support/delegate_harness.h"
#include "window/model/vault_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv {
namespace {

const Notice settingsNotice(QStringLiteral(
    "Your settings could not be read, so the defaults are in use and website icons are off. The settings file was kept as it was."));

// One launch of the program's delegate over the settings file at `path`.
struct Launch : test::DelegateHarness {
    Launch(const QString& path, const QString& folder) : DelegateHarness(folder, path) { launch(standardParts()); }
};

QJsonObject storedIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(DamagedSettings, ATruncatedFileIsKeptAsideAndTheOwnerIsToldOnce) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    // Everything an owner sets, cut off in the middle of the last value.
    const QByteArray whole = R"({"vaultLanguage": "fr", "vaultAppearance": "dark", "vaultEffects": false,)"
                             R"( "relayOrigin": "https://relay.example.org", "passwordWelcomeCompleted.v1": true,)"
                             R"( "vaultWebsiteIcons": false})";
    const QByteArray truncated = whole.left(whole.size() - 4);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(truncated), truncated.size());
    }

    {
        Launch first(path, dir.path());
        EXPECT_EQ(first.app->model().problem(), settingsNotice);
        ASSERT_NE(first.app->vaultWindow(), nullptr);
        EXPECT_TRUE(first.app->vaultWindow()->isVisible());
        EXPECT_FALSE(first.defaults.boolValue(QStringLiteral("vaultWebsiteIcons"), true));
    }
    // The damaged bytes are kept beside the fresh file, which holds icons off and music on.
    const QStringList asides = QDir(dir.path()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files);
    ASSERT_EQ(asides.size(), 1);
    QFile aside(dir.filePath(asides.front()));
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), truncated);
    const QJsonObject fresh = storedIn(path);
    EXPECT_EQ(fresh.value(QStringLiteral("vaultWebsiteIcons")), QJsonValue(false));
    EXPECT_EQ(fresh.value(QStringLiteral("vaultMusic")), QJsonValue(true));

    // The next launch reads the fresh file: nothing to tell, and icons stay off.
    Launch second(path, dir.path());
    EXPECT_TRUE(second.app->model().problem().isEmpty());
    EXPECT_FALSE(second.defaults.boolValue(QStringLiteral("vaultWebsiteIcons"), true));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json.damaged-*")}, QDir::Files), asides);
}

TEST(DamagedSettings, AFileThatCannotBeReadIsReportedAndLeftAlone) {
    QTemporaryDir dir;
    // Something in the file's place that cannot be read as one.
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    ASSERT_TRUE(QDir().mkdir(path));
    {
        Launch launch(path, dir.path());
        EXPECT_EQ(launch.app->model().problem(), settingsNotice);
        EXPECT_FALSE(launch.defaults.boolValue(QStringLiteral("vaultWebsiteIcons"), true));
    }
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("settings.json")});
}

} // namespace
} // namespace kv
