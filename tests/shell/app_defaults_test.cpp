// The launch's settings across a relaunch: each case stores what an owner left behind, runs the
// launch step in a first run, then reads the file in a second run as the next launch would.

#include "platform/user_defaults.h"
#include "shell/app_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace kv {
namespace {

struct Case {
    const char* name;
    std::optional<bool> effects, music, icons; // stored by the owner; none: never set
    bool wantEffects, wantMusic, wantIcons;
};

class AppDefaultsTest : public ::testing::TestWithParam<Case> {};

TEST_P(AppDefaultsTest, RelaunchKeepsTheOwnersChoicesExceptMusic) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        UserDefaults owner(path, Clock::system());
        if (c.effects) owner.setValue(QStringLiteral("vaultEffects"), *c.effects);
        if (c.music) owner.setValue(QStringLiteral("vaultMusic"), *c.music);
        if (c.icons) owner.setValue(QStringLiteral("vaultWebsiteIcons"), *c.icons);
    }
    {
        UserDefaults firstRun(path, Clock::system());
        AppDefaults::applyAtLaunch(firstRun);
    }
    UserDefaults secondRun(path, Clock::system());
    EXPECT_TRUE(AppDefaults::applyAtLaunch(secondRun).isEmpty());
    EXPECT_EQ(secondRun.boolValue(QStringLiteral("vaultEffects")), c.wantEffects);
    EXPECT_EQ(secondRun.boolValue(QStringLiteral("vaultMusic")), c.wantMusic);
    EXPECT_EQ(secondRun.boolValue(QStringLiteral("vaultWebsiteIcons")), c.wantIcons);
    // Registered defaults are never written: an unset effects or icons choice stays unset.
    EXPECT_EQ(secondRun.hasStoredValue(QStringLiteral("vaultEffects")), c.effects.has_value());
    EXPECT_EQ(secondRun.hasStoredValue(QStringLiteral("vaultWebsiteIcons")), c.icons.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Launches, AppDefaultsTest,
    ::testing::Values(Case{"FreshInstall", {}, {}, {}, true, true, true},
                      Case{"EverythingOff", false, false, false, false, true, false},
                      Case{"EverythingOn", true, true, true, true, true, true},
                      Case{"OnlyMusicOff", {}, false, {}, true, true, true},
                      Case{"OnlyIconsOff", {}, {}, false, true, true, false},
                      Case{"OnlyEffectsOff", false, {}, {}, false, true, true}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

const QString iconsKey = QStringLiteral("vaultWebsiteIcons");

// The keys a settings file holds, read without the settings layer.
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

// Settings that could not be read may have held the owner's opt-out of website icons, which
// contact every login's website: they are off for that launch. Since no setting turns them on
// again, that is never stored: the next launch has them on.
TEST(AppDefaults, SettingsThatCouldNotBeReadTurnWebsiteIconsOffForThatLaunchOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    writeFile(path, R"({"vaultLanguage": "fr", "vaultWebsiteIcons": fal)");
    {
        UserDefaults damaged(path, Clock::system());
        const Notice told = AppDefaults::applyAtLaunch(damaged);
        const QStringList asides = QDir(dir.path()).entryList({QStringLiteral("settings.json.damaged-*")});
        ASSERT_EQ(asides.size(), 1);
        EXPECT_EQ(told.key, QStringLiteral("Your settings could not be read, so the defaults are in use and website "
                                           "icons are off until Kestravond Password starts again. The damaged file "
                                           "was renamed to %@."));
        EXPECT_EQ(told.text, asides.front());
        EXPECT_FALSE(damaged.boolValue(iconsKey, true));
        EXPECT_TRUE(damaged.boolValue(QStringLiteral("vaultMusic")));
    }
    EXPECT_FALSE(storedIn(path).contains(iconsKey));
    {
        UserDefaults next(path, Clock::system());
        EXPECT_TRUE(AppDefaults::applyAtLaunch(next).isEmpty());
        EXPECT_TRUE(next.boolValue(iconsKey));
    }

    // Nothing that can be read at all (here a folder): off for this run, nothing written.
    const QString folder = dir.filePath(QStringLiteral("folder.json"));
    ASSERT_TRUE(QDir().mkdir(folder));
    UserDefaults unreadable(folder, Clock::system());
    EXPECT_EQ(AppDefaults::applyAtLaunch(unreadable),
              Notice("Your settings could not be read, so the defaults are in use and website icons are off until "
                     "Kestravond Password starts again. The settings file was left as it is."));
    EXPECT_FALSE(unreadable.boolValue(iconsKey, true));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// A website-icons value that is neither true nor false may have been meant as off: it is off
// for that launch, the owner is told, and the value is dropped so the next launch starts from
// the default. The owner's other settings stay as they were.
TEST(AppDefaults, AWebsiteIconsValueThatIsNotOnOrOffTurnsThemOffForThatLaunch) {
    const Notice iconsNotice("The website icons setting could not be read, so website icons are off until "
                             "Kestravond Password starts again.");
    const struct {
        const char* json;
        bool told;
        bool on;
    } cases[] = {
        {"null", true, false},   {R"("false")", true, false}, {R"("true")", true, false}, {"0", true, false},
        {"1", true, false},      {"[false]", true, false},    {R"({"on": true})", true, false},
        {"false", false, false}, {"true", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.json"));
        writeFile(path, QByteArray(R"({"vaultLanguage": "fr", "vaultWebsiteIcons": )") + c.json + "}");
        {
            UserDefaults defaults(path, Clock::system());
            EXPECT_EQ(AppDefaults::applyAtLaunch(defaults), c.told ? iconsNotice : Notice());
            EXPECT_EQ(defaults.boolValue(iconsKey, !c.on), c.on);
            EXPECT_EQ(defaults.value(iconsKey).typeId(), QMetaType::Bool);
        }
        const QJsonObject stored = storedIn(path);
        EXPECT_EQ(stored.value(QStringLiteral("vaultLanguage")), QJsonValue(QStringLiteral("fr")));
        EXPECT_EQ(stored.contains(iconsKey), !c.told);
        UserDefaults next(path, Clock::system());
        EXPECT_TRUE(AppDefaults::applyAtLaunch(next).isEmpty());
        EXPECT_EQ(next.boolValue(iconsKey, false), c.told || c.on);
    }
}

} // namespace
} // namespace kv
