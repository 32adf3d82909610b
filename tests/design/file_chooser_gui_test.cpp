// The file chooser where no portal runs (these tests have no session bus): the toolkit's own
// dialog, and the folder it opens in.

#include "design/file_chooser.h"
#include "support/print_fixture.h"
#include "support/working_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace kv {
namespace {

// The folder the dialog shows when it opens for `choice`; the owner then cancels.
std::optional<QString> openedFolder(QWidget& window, const FileChoice& choice) {
    std::optional<QString> opened;
    QFileDialog* seen = nullptr;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<QFileDialog*>();
        if (!dialog || !dialog->isVisible() || dialog == seen) return;
        seen = dialog;
        opened = QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
        dialog->reject();
    });
    look.start();
    // A dialog never found is not waited for forever.
    QObject call;
    QTimer::singleShot(std::chrono::seconds(30), &call, [&window] {
        if (auto* dialog = window.findChild<QFileDialog*>()) dialog->reject();
    });
    const std::optional<QString> chosen = FileChooser().choose(&window, choice);
    EXPECT_FALSE(chosen.has_value()) << "the owner cancelled";
    return opened;
}

// It opens in the owner's home folder unless asked to start in a folder that is there; never
// in the folder the program was started from.
TEST(FileChooserDialogTest, StartsInTheHomeFolder) {
    const test::WorkingFolder elsewhere;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    ASSERT_NE(QFileInfo(QDir::currentPath()).canonicalFilePath(), home);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString desktop = dir.filePath(QStringLiteral("Desktop"));
    ASSERT_TRUE(QDir().mkpath(desktop));
    // Found from the working folder, as the dialog would take it: still not where to start.
    ASSERT_TRUE(QDir().mkpath(QDir::current().filePath(QStringLiteral("Desktop"))));
    const QString file = dir.filePath(QStringLiteral("exported.csv"));
    QFile made(file);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();

    QWidget window;
    window.resize(640, 480);
    window.show();
    struct Case {
        const char* name;
        bool folder;
        QString startFolder;
        QString opened;
    };
    const Case cases[] = {
        {"a file, no folder asked for", false, {}, home},
        {"a folder, no folder asked for", true, {}, home},
        {"a folder that is there", false, desktop, QFileInfo(desktop).canonicalFilePath()},
        {"a folder that is not there", false, dir.filePath(QStringLiteral("Schreibtisch")), home},
        {"a relative path", true, QStringLiteral("Desktop"), home},
        {"a file", false, file, home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FileChoice choice;
        choice.title = QStringLiteral("Choose");
        choice.folder = c.folder;
        choice.startFolder = c.startFolder;
        EXPECT_EQ(openedFolder(window, choice), c.opened);
    }
}

} // namespace
} // namespace kv
