// A settings file that cannot be read, through what the program does at launch: the settings
// layer moves it aside, the launch keeps website icons off, and the window tells the owner once.

#include "design/mac_preferences.h"
#include "design/theme.h"
#include "platform/audio_out.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"
#include "shell/app_delegate.h"
#include "sound/vault_feedback.h"
#include "support/delegate_rig.h"
#include "support/fake_vault_window.h"
#include "support/memory_keychain.h"
#include "support/virtual_time.h"
#include "sync/mac_sync_connection.h"
#include "text/mac_copy.h"
#include "vault/device_owner.h"
#include "vault/mac_vault_keychain.h"
#include "window/vault_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv {
namespace {

const MacNotice settingsNotice(QStringLiteral(
    "Your settings could not be read, so the defaults are in use and website icons are off. The settings file was kept as it was."));

// One launch of the program's delegate over the settings file at `path`.
struct Launch : test::DelegateRig {
    explicit Launch(const QString& path) : DelegateRig(path) { launch(quietParts()); }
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
        Launch first(path);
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
    Launch second(path);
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
        Launch launch(path);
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
