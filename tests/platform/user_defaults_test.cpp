#include "platform/user_defaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kv;

namespace {
mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}
} // namespace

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

// Settings written before the program kept one folder name are found and carried over; the
// new folder is the owner's alone.
TEST(UserDefaults, SettingsFromThePreviousFolderAreKept) {
    QTemporaryDir dir;
    const QString previous = dir.filePath("config/Kestravond/settings.json");
    const QString current = dir.filePath("config/Kestravond Password/settings.json");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(previous).absolutePath()));
    {
        QFile f(previous);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"vaultLanguage": "fr", "vaultEffects": true})");
    }
    {
        UserDefaults defaults(current, previous);
        EXPECT_EQ(defaults.stringValue("vaultLanguage"), "fr");
        EXPECT_TRUE(defaults.boolValue("vaultEffects"));
        EXPECT_EQ(defaults.filePath(), current);
    }
    // Copied at once, into a folder closed to others; the old file is left as it was.
    ASSERT_TRUE(QFile::exists(current));
    EXPECT_EQ(modeOf(dir.filePath("config/Kestravond Password")), 0700u);
    EXPECT_EQ(modeOf(current), 0600u);
    EXPECT_TRUE(QFile::exists(previous));
    EXPECT_EQ(UserDefaults(current).stringValue("vaultLanguage"), "fr");

    // Once the new file exists, it alone counts.
    {
        UserDefaults defaults(current, previous);
        defaults.setValue("vaultLanguage", QStringLiteral("de"));
    }
    EXPECT_EQ(UserDefaults(current, previous).stringValue("vaultLanguage"), "de");

    // Nothing at either place: nothing is written until a value is.
    const QString fresh = dir.filePath("fresh/Kestravond Password/settings.json");
    UserDefaults empty(fresh, dir.filePath("fresh/Kestravond/settings.json"));
    EXPECT_FALSE(empty.value("vaultLanguage").isValid());
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(UserDefaults, FoldersItMakesAreClosedToOthers) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("a/b/settings.json"));
    ASSERT_TRUE(defaults.setValue("x", true));
    EXPECT_EQ(modeOf(dir.filePath("a")), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("a/b")), 0700u);
}
