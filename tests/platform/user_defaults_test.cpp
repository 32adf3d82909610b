#include "platform/user_defaults.h"
#include "support/file_mode.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QDateTime>

#include <sys/stat.h>

using namespace kv;
using test::modeOf;

TEST(UserDefaults, RegisteredDefaultsAnswerButAreNotStored) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("s.json"), Clock::system());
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
        UserDefaults defaults(path, Clock::system());
        defaults.setValue("flag", true);
        defaults.setValue("text", QStringLiteral("dark"));
        defaults.setValue("count", 42);
        defaults.setValue("ratio", 0.5);
    }
    UserDefaults reread(path, Clock::system());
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
        UserDefaults defaults(dir.filePath("config/Kestravond/more/s.json"), Clock::system());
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
    UserDefaults defaults(dir.filePath("s.json"), Clock::system());
    QSignalSpy spy(&defaults, &UserDefaults::changed);
    defaults.setValue("vaultLanguage", QStringLiteral("fr"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "vaultLanguage");
}

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The names in the folder other than the given ones.
QStringList othersIn(const QString& folder, const QStringList& known) {
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : known) names.removeAll(name);
    return names;
}

} // namespace

// A file that is there but cannot be taken in is never written over: the owner's choices in it
// may still be recovered by hand.
TEST(UserDefaults, ADamagedFileIsMovedAsideAndNeverWrittenOver) {
    const QByteArray full = R"({"vaultLanguage": "fr", "vaultAppearance": "dark", "vaultEffects": false,)"
                            R"( "relayOrigin": "https://relay.example.org", "passwordWelcomeCompleted.v1": true,)"
                            R"( "vaultWebsiteIcons": false})";
    const struct {
        const char* what;
        QByteArray bytes;
    } damaged[] = {
        {"cut short", full.left(full.size() / 2)},
        {"empty", QByteArray()},
        {"not an object", R"(["vaultWebsiteIcons", false])"},
        {"over 1 MiB", "{\"vaultLanguage\": \"fr\", \"pad\": \"" + QByteArray(1 << 20, 'x') + "\"}"},
    };
    for (const auto& d : damaged) {
        QTemporaryDir dir;
        const QString path = dir.filePath("settings.json");
        writeBytes(path, d.bytes);
        const QDateTime before = QDateTime::currentDateTimeUtc();
        QString aside;
        {
            UserDefaults defaults(path, Clock::system());
            EXPECT_EQ(defaults.loadFailure(), UserDefaults::LoadFailure::damaged) << d.what;
            EXPECT_FALSE(defaults.value("vaultLanguage").isValid()) << d.what;
            aside = defaults.damagedCopyPath();
            EXPECT_FALSE(QFile::exists(path)) << d.what << ": moved, not copied";
            EXPECT_TRUE(defaults.setValue("vaultMusic", true)) << d.what;
        }
        // Moved whole beside it, named with the time it was found (UTC, to the second).
        const QStringList others = othersIn(dir.path(), {"settings.json"});
        ASSERT_EQ(others.size(), 1) << d.what;
        EXPECT_EQ(dir.filePath(others.front()), aside) << d.what;
        const QString prefix = QStringLiteral("settings.json.damaged-");
        ASSERT_TRUE(others.front().startsWith(prefix)) << others.front().toStdString();
        const QDateTime stamp =
            QDateTime::fromString(others.front().mid(prefix.size()), QStringLiteral("yyyyMMdd-HHmmss")).toUTC();
        EXPECT_TRUE(stamp.isValid()) << others.front().toStdString();
        EXPECT_GE(stamp.toSecsSinceEpoch(), before.toSecsSinceEpoch() - 1) << d.what;
        EXPECT_LE(stamp.toSecsSinceEpoch(), QDateTime::currentDateTimeUtc().toSecsSinceEpoch()) << d.what;
        EXPECT_EQ(readAll(aside), d.bytes) << d.what;

        // The fresh file is read at the next start, with nothing to report.
        UserDefaults next(path, Clock::system());
        EXPECT_EQ(next.loadFailure(), std::nullopt) << d.what;
        EXPECT_TRUE(next.boolValue("vaultMusic")) << d.what;
    }
}

// The time in a damaged copy's name is the one of the clock the settings were handed.
TEST(UserDefaults, ADamagedCopyIsNamedWithTheTimeOfTheClockItIsHanded) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    writeBytes(path, "{\"cut short");
    test::VirtualClock clock;
    clock.setWall(QDateTime(QDate(2031, 7, 4), QTime(5, 6, 7), Qt::UTC));
    UserDefaults defaults(path, clock);
    EXPECT_EQ(defaults.damagedCopyPath(), dir.filePath("settings.json.damaged-20310704-050607"));
    EXPECT_EQ(readAll(defaults.damagedCopyPath()), "{\"cut short");
}

TEST(UserDefaults, DamageFoundTwiceInOneSecondKeepsBothCopies) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    QStringList asides;
    for (const QByteArray& bytes : {QByteArray("{\"first"), QByteArray("{\"second"), QByteArray("{\"third")}) {
        writeBytes(path, bytes);
        UserDefaults defaults(path, Clock::system());
        asides.append(defaults.damagedCopyPath());
    }
    // Whatever the clock did between them, each copy is its own file holding its own bytes.
    EXPECT_EQ(othersIn(dir.path(), {}).size(), 3);
    EXPECT_EQ(readAll(asides[0]), "{\"first");
    EXPECT_EQ(readAll(asides[1]), "{\"second");
    EXPECT_EQ(readAll(asides[2]), "{\"third");
}

// What cannot be opened or is no file at all is left where it is and never written.
TEST(UserDefaults, AnUnreadableFileIsLeftAloneAndNeverWritten) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("folder/settings.json");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fifo = dir.filePath("fifo.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Opening a path below a file fails with a reason other than absence.
    writeBytes(dir.filePath("file"), "not a folder");
    const QString belowFile = dir.filePath("file/settings.json");

    for (const QString& path : {folder, fifo, belowFile}) {
        const QStringList before = othersIn(QFileInfo(path).absolutePath(), {});
        UserDefaults defaults(path, Clock::system());
        EXPECT_EQ(defaults.loadFailure(), UserDefaults::LoadFailure::unreadable) << path.toStdString();
        EXPECT_FALSE(defaults.setValue("vaultLanguage", QStringLiteral("de"))) << path.toStdString();
        // Memory keeps the value for this run.
        EXPECT_EQ(defaults.stringValue("vaultLanguage"), "de");
        EXPECT_FALSE(defaults.remove("vaultLanguage"));
        EXPECT_EQ(othersIn(QFileInfo(path).absolutePath(), {}), before) << path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(readAll(dir.filePath("file")), "not a folder");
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
        UserDefaults defaults(current, previous, Clock::system());
        EXPECT_EQ(defaults.stringValue("vaultLanguage"), "fr");
        EXPECT_TRUE(defaults.boolValue("vaultEffects"));
        EXPECT_EQ(defaults.filePath(), current);
    }
    // Copied at once, into a folder closed to others; the old file is left as it was.
    ASSERT_TRUE(QFile::exists(current));
    EXPECT_EQ(modeOf(dir.filePath("config/Kestravond Password")), 0700u);
    EXPECT_EQ(modeOf(current), 0600u);
    EXPECT_TRUE(QFile::exists(previous));
    EXPECT_EQ(UserDefaults(current, Clock::system()).stringValue("vaultLanguage"), "fr");

    // Once the new file exists, it alone counts.
    {
        UserDefaults defaults(current, previous, Clock::system());
        defaults.setValue("vaultLanguage", QStringLiteral("de"));
    }
    EXPECT_EQ(UserDefaults(current, previous, Clock::system()).stringValue("vaultLanguage"), "de");

    // Nothing at either place: nothing is written until a value is.
    const QString fresh = dir.filePath("fresh/Kestravond Password/settings.json");
    UserDefaults empty(fresh, dir.filePath("fresh/Kestravond/settings.json"), Clock::system());
    EXPECT_FALSE(empty.value("vaultLanguage").isValid());
    EXPECT_FALSE(QFile::exists(fresh));
}

TEST(UserDefaults, FoldersItMakesAreClosedToOthers) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("a/b/settings.json"), Clock::system());
    ASSERT_TRUE(defaults.setValue("x", true));
    EXPECT_EQ(modeOf(dir.filePath("a")), 0700u);
    EXPECT_EQ(modeOf(dir.filePath("a/b")), 0700u);
}

// A symbolic link in the file's place is never followed for writing: the file written would go
// wherever the link leads, outside the program's folder. It is left alone like any odd file.
TEST(UserDefaults, ALinkInTheFilesPlaceIsLeftAloneAndNeverWrittenThrough) {
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    writeBytes(dir.filePath("elsewhere/real.json"), R"({"vaultLanguage": "fr"})");
    const struct {
        const char* what;
        QString target;
    } links[] = {
        {"dangling, into a folder that exists", dir.filePath("elsewhere/new.json")},
        {"dangling, into a folder that does not", dir.filePath("nowhere/deep/new.json")},
        {"to a regular file", dir.filePath("elsewhere/real.json")},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.what);
        const QString folder = dir.filePath(QStringLiteral("config-%1").arg(&l - links));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString path = folder + "/settings.json";
        ASSERT_TRUE(QFile::link(l.target, path));
        const bool targetExisted = QFileInfo::exists(l.target);
        {
            UserDefaults defaults(path, Clock::system());
            EXPECT_EQ(defaults.loadFailure(), UserDefaults::LoadFailure::unreadable);
            EXPECT_FALSE(defaults.value("vaultLanguage").isValid());
            EXPECT_FALSE(defaults.setValue("vaultMusic", true));
            EXPECT_TRUE(defaults.boolValue("vaultMusic")); // memory keeps it for this run
        }
        // So is the move from the older place: the link is there, so nothing is carried over.
        const QString previous = dir.filePath("old/settings.json");
        ASSERT_TRUE(QDir().mkpath(dir.filePath("old")));
        writeBytes(previous, R"({"vaultLanguage": "de"})");
        {
            UserDefaults defaults(path, previous, Clock::system());
            EXPECT_EQ(defaults.loadFailure(), UserDefaults::LoadFailure::unreadable);
            EXPECT_FALSE(defaults.setValue("vaultMusic", true));
        }
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), QFileInfo(l.target).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(QFileInfo::exists(l.target), targetExisted);
        EXPECT_EQ(othersIn(folder, {"settings.json"}), QStringList());
    }
    EXPECT_EQ(readAll(dir.filePath("elsewhere/real.json")), R"({"vaultLanguage": "fr"})");
    EXPECT_EQ(othersIn(elsewhere, {"real.json"}), QStringList());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));
}

// A link put in the file's place while the program runs is not written through either.
TEST(UserDefaults, ALinkThatAppearsLaterIsNotWrittenThrough) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    UserDefaults defaults(path, Clock::system());
    ASSERT_TRUE(defaults.setValue("vaultMusic", true));
    ASSERT_TRUE(QFile::remove(path));
    const QString target = dir.filePath("elsewhere.json");
    ASSERT_TRUE(QFile::link(target, path));
    EXPECT_FALSE(defaults.setValue("vaultEffects", false));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

// Values of kinds that settings do not keep are left out, and each such key is noted.
TEST(UserDefaults, ValuesOfOtherKindsAreLeftOutAndNoted) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.json");
    writeBytes(path, R"({"null": null, "list": [false], "object": {"on": false}, "flag": false,)"
                     R"( "text": "false", "number": 0})");
    UserDefaults defaults(path, Clock::system());
    EXPECT_EQ(defaults.loadFailure(), std::nullopt);
    for (const char* key : {"null", "list", "object"}) {
        EXPECT_TRUE(defaults.hadUnusableValue(key)) << key;
        EXPECT_FALSE(defaults.hasStoredValue(key)) << key;
    }
    for (const char* key : {"flag", "text", "number", "absent"}) EXPECT_FALSE(defaults.hadUnusableValue(key)) << key;
    EXPECT_TRUE(defaults.hasStoredValue("text"));
}
