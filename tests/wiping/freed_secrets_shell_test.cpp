// The program's file import through the application delegate, with every heap block released
// while it runs scanned for the marker the passwords carry (see freed_blocks.cpp): the rows the
// file gives are wiped on every way they end, stored, dropped by a lock or by a newer import.
#include "freed_blocks.h"

#include "platform/crypto.h"
#include "support/delegate_harness.h"
#include "support/run_task.h"
#include "vault/vault.h"
#include "window/model/vault_model.h"

#include <QFile>
#include <QGuiApplication>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv {
namespace {

constexpr char kMarker[] = "q7Zx-freed-marker";
constexpr int kLogins = 20;

enum class Ending { stored, lockedWhileRead, newerImport };

struct ImportCase {
    const char* name;
    Ending ending;
};

class FreedSecretsDelegate : public ::testing::TestWithParam<ImportCase>,
                             protected test::HarnessFolder,
                             protected test::DelegateHarness {
protected:
    FreedSecretsDelegate() : DelegateHarness(dir.path()) { launch(standardParts()); }

    // An export file whose passwords carry the marker. It is made in one buffer, reserved
    // whole and wiped after, so that no copy of the marker is left in freed memory for the
    // allocator to hand out again while the import is watched.
    QString exportFile() {
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        QByteArray bytes;
        bytes.reserve(64 * 1024);
        bytes.append("name,url,username,password,note\n");
        for (int i = 0; i < kLogins; ++i) {
            const QByteArray n = QByteArray::number(i);
            bytes.append("Site ").append(n).append(",https://site").append(n).append(".example.com,user").append(n);
            bytes.append(',').append(kMarker).append('-').append(n).append(",\"a note\"\n");
        }
        // Unbuffered: a buffered file would keep a copy in a buffer of its own.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        EXPECT_EQ(file.write(bytes), bytes.size());
        file.close();
        crypto::wipe(bytes);
        return path;
    }

};

TEST_P(FreedSecretsDelegate, FileImportWipesTheRowsOnEveryEnding) {
    const Ending ending = GetParam().ending;
    test::runTask(app->vault().unlock());
    ASSERT_TRUE(app->vault().isUnlocked());
    const QString path = exportFile();
    QSignalSpy finished(app.get(), &AppDelegate::fileImportFinished);
    QSignalSpy notices(&app->model(), &VaultModel::noticeChanged);
    // The pool's one thread is held, so that each read ends only after what the case does.
    QSemaphore hold;
    auto held = pool.run<int>([&hold] {
        hold.acquire();
        return 0;
    });

    test::freed::start(kMarker);
    app->importFile(path);
    if (ending == Ending::newerImport) app->importFile(path);
    if (ending == Ending::lockedWhileRead) app->vault().lock();
    hold.release();
    const int imports = ending == Ending::newerImport ? 2 : 1;
    while (finished.count() < imports) ASSERT_TRUE(finished.wait(30'000));
    if (ending != Ending::lockedWhileRead) {
        while (app->model().notice().isEmpty()) ASSERT_TRUE(notices.wait(30'000));
    }
    const int freed = test::freed::stop();

    EXPECT_EQ(freed, 0);
    if (ending == Ending::lockedWhileRead) {
        EXPECT_TRUE(app->model().notice().isEmpty());
    } else {
        EXPECT_EQ(app->model().notice(), Notice(QStringLiteral("Logins imported: %d"), kLogins));
        EXPECT_EQ(app->vault().summaries().size(), kLogins);
    }
    app->vault().lock();
}

INSTANTIATE_TEST_SUITE_P(Endings, FreedSecretsDelegate,
                         ::testing::Values(ImportCase{"Stored", Ending::stored},
                                           ImportCase{"LockedWhileRead", Ending::lockedWhileRead},
                                           ImportCase{"NewerImport", Ending::newerImport}),
                         [](const ::testing::TestParamInfo<ImportCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace kv
