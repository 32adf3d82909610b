// Installed applications through the desktop's own lookup (GIO), over desktop entries that the
// tests write into folders of their own: a system folder, a system-wide Flatpak export and a
// user Flatpak export, all listed in XDG_DATA_DIRS.

#include "import/desktop_applications.h"
#include "import/import_source.h"
#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdlib>

using kv::GioDesktopApplications;
using kv::ImportSource;
using kv::InstalledApplication;

namespace {

QString testRoot() { return qEnvironmentVariable("KV_TEST_ROOT"); }
QString systemShare() { return testRoot() + "/desktop/system/share"; }
QString flatpakShare() { return testRoot() + "/desktop/flatpak/exports/share"; }
QString userFlatpakShare() { return QDir::homePath() + "/.local/share/flatpak/exports/share"; }

// The desktop reads XDG_DATA_DIRS once per process, at its first lookup: the folders are listed
// before any test runs, and they exist from the start so that changes in them are watched.
class DesktopFolders : public ::testing::Environment {
public:
    void SetUp() override {
        for (const QString& share : {systemShare(), flatpakShare(), userFlatpakShare()}) {
            ASSERT_TRUE(QDir().mkpath(share + "/applications"));
        }
        const QString dirs = systemShare() + ":" + flatpakShare() + ":" + userFlatpakShare();
        setenv("XDG_DATA_DIRS", dirs.toLocal8Bit().constData(), 1);
    }
};
[[maybe_unused]] const auto* const folders = ::testing::AddGlobalTestEnvironment(new DesktopFolders);

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path + ".part");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(text), text.size());
    file.close();
    // Appears whole: the desktop's watcher never reads half an entry.
    ASSERT_TRUE(QFile::rename(path + ".part", path));
}

QByteArray entry(const QString& name, const QString& exec, const QByteArray& extra = {}) {
    return "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + exec.toUtf8() + "\n" + extra;
}

const ImportSource& source(const char* id) {
    for (const ImportSource& s : ImportSource::all()) {
        if (s.id == QLatin1String(id)) return s;
    }
    throw std::out_of_range(id);
}

class DesktopApplications : public ::testing::Test {
protected:
    // The desktop learns of changed folders from its file watcher, a moment later: a marker
    // entry written last into each folder, once seen, says the folder was read after the
    // entries written before it.
    void settle() {
        ++m_marks;
        int folder = 0;
        for (const QString& share : {systemShare(), flatpakShare(), userFlatpakShare()}) {
            const QString id = QStringLiteral("kv-mark-%1-%2").arg(++folder).arg(m_marks);
            writeFile(share + "/applications/" + id + ".desktop", entry("Mark", "true"));
            ASSERT_TRUE(kv::test::waitUntil([&] { return desktop.find(id).has_value(); })) << id.toStdString();
        }
    }

    void TearDown() override {
        for (const QString& share : {systemShare(), flatpakShare(), userFlatpakShare()}) {
            QDir applications(share + "/applications");
            for (const QString& name : applications.entryList(QDir::Files)) applications.remove(name);
        }
    }
    GioDesktopApplications desktop;

private:
    // Never reused within the process: a marker of an earlier test may still be in the index.
    static inline int m_marks = 0;
};

TEST_F(DesktopApplications, FindsEntriesInSystemAndFlatpakFoldersAndSkipsUnusableOnes) {
    const QString chrome = systemShare() + "/applications/google-chrome.desktop";
    const QString chromeFlatpak = flatpakShare() + "/applications/com.google.Chrome.desktop";
    const QString firefox = flatpakShare() + "/applications/org.mozilla.firefox.desktop";
    const QString bitwarden = userFlatpakShare() + "/applications/com.bitwarden.desktop.desktop";
    writeFile(chrome, entry("Google Chrome", "true %U", "Icon=google-chrome\n"));
    writeFile(chromeFlatpak, entry("Google Chrome", "true", "Icon=com.google.Chrome\n"));
    writeFile(firefox, entry("Firefox", "true", "Icon=" + firefox.toUtf8() + ".png\n"));
    writeFile(bitwarden, entry("Bitwarden", "true"));
    // Present but unusable: hidden, a TryExec program that is not there, an Exec program that
    // is not there.
    writeFile(systemShare() + "/applications/brave-browser.desktop", entry("Brave", "true", "Hidden=true\n"));
    writeFile(systemShare() + "/applications/opera.desktop", entry("Opera", "true", "TryExec=/nonexistent/opera\n"));
    writeFile(systemShare() + "/applications/vivaldi-stable.desktop", entry("Vivaldi", "/nonexistent/vivaldi"));
    // The right display name under an id that is not in the table.
    writeFile(systemShare() + "/applications/password-manager.desktop", entry("1Password", "true"));
    settle();

    // The first desktop id that resolves wins: the distribution package before the Flatpak.
    EXPECT_EQ(source("chrome").application(desktop), (InstalledApplication{chrome, "google-chrome"}));
    EXPECT_EQ(source("firefox").application(desktop), (InstalledApplication{firefox, firefox + ".png"}));
    EXPECT_EQ(source("bitwarden").application(desktop), (InstalledApplication{bitwarden, QString()}));
    for (const char* id : {"brave", "opera", "vivaldi", "1password", "safari", "passwords", "arc", "edge", "other"}) {
        EXPECT_EQ(source(id).application(desktop), std::nullopt) << id;
    }

    const auto ordered = ImportSource::ordered([&](const ImportSource& s) { return s.application(desktop).has_value(); });
    QStringList ids;
    for (const ImportSource& s : ordered) ids << s.id;
    EXPECT_EQ(ids, (QStringList{"chrome", "firefox", "bitwarden", "safari", "passwords", "1password", "edge", "brave",
                                "arc", "opera", "vivaldi", "other"}));

    // Only bare ids are looked up.
    EXPECT_EQ(desktop.find("applications/google-chrome"), std::nullopt);
    EXPECT_EQ(desktop.find("../share/applications/google-chrome"), std::nullopt);
    EXPECT_EQ(desktop.find(QString()), std::nullopt);
}

TEST_F(DesktopApplications, NoticesApplicationsInstalledAndRemovedMeanwhile) {
    const QString edge = systemShare() + "/applications/microsoft-edge.desktop";
    const QString edgeFlatpak = flatpakShare() + "/applications/com.microsoft.Edge.desktop";
    settle();
    EXPECT_EQ(source("edge").application(desktop), std::nullopt);

    writeFile(edgeFlatpak, entry("Microsoft Edge", "true"));
    EXPECT_TRUE(kv::test::waitUntil([&] { return source("edge").application(desktop).has_value(); }));
    EXPECT_EQ(source("edge").application(desktop)->desktopFile, edgeFlatpak);

    writeFile(edge, entry("Microsoft Edge", "true"));
    EXPECT_TRUE(kv::test::waitUntil([&] {
        const auto found = source("edge").application(desktop);
        return found && found->desktopFile == edge;
    }));

    ASSERT_TRUE(QFile::remove(edge));
    ASSERT_TRUE(QFile::remove(edgeFlatpak));
    EXPECT_TRUE(kv::test::waitUntil([&] { return !source("edge").application(desktop).has_value(); }));
}

TEST_F(DesktopApplications, OpenRunsTheEntrysProgramWithoutAShell) {
    const QString work = testRoot() + "/launch";
    ASSERT_TRUE(QDir().mkpath(work));
    // The program records the arguments it was given.
    const QString recorder = work + "/recorder";
    writeFile(recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + work.toUtf8() +
                            "/argv.part'\nmv '" + work.toUtf8() + "/argv.part' '" + work.toUtf8() + "/argv'\n");
    ASSERT_TRUE(QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Every piece after the program would run a command if a shell read this line.
    const QString exec = recorder + " \"$(touch " + work + "/by-substitution)\" ; touch " + work +
                         "/by-separator && touch " + work + "/by-and | touch " + work + "/by-pipe > " + work +
                         "/by-redirect `touch " + work + "/by-backtick` %U";
    const QString file = systemShare() + "/applications/google-chrome.desktop";
    writeFile(file, entry("Google Chrome", exec));
    settle();

    const auto chrome = source("chrome").application(desktop);
    ASSERT_TRUE(chrome);
    EXPECT_TRUE(desktop.open(*chrome));
    ASSERT_TRUE(kv::test::waitUntil([&] { return QFileInfo::exists(work + "/argv"); }));

    QFile argv(work + "/argv");
    ASSERT_TRUE(argv.open(QIODevice::ReadOnly));
    // The words as the desktop-entry rules split them, written out by hand: quotes group, and
    // nothing else is special; %U with no file is dropped.
    const QStringList expected{"$(touch " + work + "/by-substitution)",
                               ";",
                               "touch",
                               work + "/by-separator",
                               "&&",
                               "touch",
                               work + "/by-and",
                               "|",
                               "touch",
                               work + "/by-pipe",
                               ">",
                               work + "/by-redirect",
                               "`touch",
                               work + "/by-backtick`"};
    EXPECT_EQ(QString::fromUtf8(argv.readAll()), expected.join('\n') + '\n');
    for (const char* name : {"by-substitution", "by-separator", "by-and", "by-pipe", "by-redirect", "by-backtick"}) {
        EXPECT_FALSE(QFileInfo::exists(work + "/" + name)) << name;
    }

    // Only entries given by absolute path are opened.
    EXPECT_FALSE(desktop.open(InstalledApplication{"google-chrome.desktop", QString()}));
    EXPECT_FALSE(desktop.open(InstalledApplication{work + "/missing.desktop", QString()}));
}

} // namespace
