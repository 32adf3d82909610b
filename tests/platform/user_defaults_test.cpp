#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kv;

TEST(UserDefaults, RegisteredDefaultsAnswerButAreNotStored) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("s.json"));
    defaults.registerDefaults({{"vaultEffects", true}});
    EXPECT_TRUE(defaults.boolValue("vaultEffects"));
    EXPECT_FALSE(defaults.hasStoredValue("vaultEffects"));
    EXPECT_FALSE(QFile::exists(dir.filePath("s.json")));
    defaults.setValue("vaultEffects", false);
    EXPECT_FALSE(defaults.boolValue("vaultEffects", true));
    defaults.remove("vaultEffects");
    EXPECT_TRUE(defaults.boolValue("vaultEffects"));
}

TEST(UserDefaults, TypesSurviveARestart) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nested/s.json");
    {
        UserDefaults defaults(path);
        defaults.setValue("flag", true);
        defaults.setValue("text", QStringLiteral("dark"));
        defaults.setValue("count", 42);
        defaults.setValue("ratio", 0.5);
    }
    UserDefaults reread(path);
    EXPECT_EQ(reread.value("flag").typeId(), QMetaType::Bool);
    EXPECT_EQ(reread.value("text").typeId(), QMetaType::QString);
    EXPECT_EQ(reread.value("count").typeId(), QMetaType::LongLong);
    EXPECT_EQ(reread.value("ratio").typeId(), QMetaType::Double);
    EXPECT_TRUE(reread.boolValue("flag"));
    EXPECT_EQ(reread.stringValue("text"), "dark");
    EXPECT_EQ(reread.integerValue("count"), 42);
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
}

TEST(UserDefaults, FoldersItCreatesAreForTheOwnerOnly) {
    QTemporaryDir dir;
    const mode_t previous = ::umask(022);
    ASSERT_EQ(::mkdir(QFile::encodeName(dir.filePath("config")).constData(), 0755), 0);
    {
        UserDefaults defaults(dir.filePath("config/Kestravond/more/s.json"));
        defaults.setValue("flag", true);
    }
    ::umask(previous);
    ASSERT_TRUE(QFile::exists(dir.filePath("config/Kestravond/more/s.json")));
    const struct {
        const char* folder;
        mode_t mode;
    } expected[] = {{"config", 0755}, {"config/Kestravond", 0700}, {"config/Kestravond/more", 0700}};
    for (const auto& e : expected) {
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(e.folder)).constData(), &info), 0) << e.folder;
        EXPECT_EQ(info.st_mode & 0777, e.mode) << e.folder;
    }
}

TEST(UserDefaults, ChangedSignalNamesTheKey) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("s.json"));
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setValue("vaultLanguage", QStringLiteral("fr"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "vaultLanguage");
}

TEST(UserDefaults, CorruptFileReadsAsEmptyAndIsReplacedOnWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath("s.json");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{not json");
    }
    UserDefaults defaults(path);
    EXPECT_FALSE(defaults.value("x").isValid());
    EXPECT_TRUE(defaults.setValue("x", true));
    EXPECT_TRUE(UserDefaults(path).boolValue("x"));
}

TEST(UserDefaults, StandardPathFollowsXdgConfigHome) {
    EXPECT_EQ(UserDefaults::standardPath(), qEnvironmentVariable("XDG_CONFIG_HOME") + "/Kestravond/settings.json");
    EXPECT_FALSE(UserDefaults::standardPath().startsWith(QDir::homePath() + "/../"));
}
