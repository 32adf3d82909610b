// The launch's settings across a relaunch: each case stores what an owner left behind, runs the
// launch step in a first run, then reads the file in a second run as the next launch would.

#include "platform/user_defaults.h"
#include "shell/app_defaults.h"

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
        UserDefaults owner(path);
        if (c.effects) owner.setValue(QStringLiteral("vaultEffects"), *c.effects);
        if (c.music) owner.setValue(QStringLiteral("vaultMusic"), *c.music);
        if (c.icons) owner.setValue(QStringLiteral("vaultWebsiteIcons"), *c.icons);
    }
    {
        UserDefaults firstRun(path);
        AppDefaults::applyAtLaunch(firstRun);
    }
    UserDefaults secondRun(path);
    AppDefaults::applyAtLaunch(secondRun);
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

} // namespace
} // namespace kv
