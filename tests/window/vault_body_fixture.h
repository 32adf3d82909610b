#pragma once

#include "design/preferences.h"
#include "vault/strength_estimator.h"
#include "vault_view_fixture.h"
#include "window/model/import_commands.h"
#include "window/vault_body.h"
#include "window/door/vault_door.h"
#include "window/vault_unlocked_layout.h"

#include <QVBoxLayout>

#include <memory>

namespace kv::test {

// Counts what the window asked of the shell; the guide's own imports are not under test here.
class RecordingImports : public ImportCommands {
public:
    void importLogins() override { ++asked; }
    bool chooseImportFile() override { return false; }
    std::optional<BrowserImport::Browser> readableBrowser(const QString&) override { return std::nullopt; }
    QCoro::Task<BrowserImportOutcome> importDirectly(BrowserImport::Browser) override {
        co_return BrowserImportOutcome::unreadable;
    }
    int asked = 0;
};

// The whole vault view (header band, door, layout) in a window of its own, over the view
// fixture, with the import commands recorded.
class VaultBodyFixture : public VaultViewFixture {
protected:
    VaultBodyFixture() {
        host.setObjectName(Preferences::vaultWindowID);
        auto* fill = new QVBoxLayout(&host);
        fill->setContentsMargins(0, 0, 0, 0);
        view.setParent(&host);
        fill->addWidget(&view);
    }
    ~VaultBodyFixture() override {
        // Scores still on their way finish into the vault while it exists: the estimator answers
        // in order, so once a last request is answered every earlier one is too.
        estimator.score(QStringLiteral("last")).waitForFinished();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        host.hide();
        delete body;
        view.setParent(nullptr);
    }

    // Builds the body and shows the window at this size.
    void show(QSize size = QSize(960, 640), VaultSheetMakers sheets = {}) {
        body = new VaultBody(view, VaultBodyNeeds{
                                       .sounds = sounds,
                                       .center = center,
                                       .icons = {},
                                       .layout = VaultLayoutNeeds{.estimator = estimator,
                                                                     .idleTimer = nullptr,
                                                                     .imports = &imports,
                                                                     .sheets = std::move(sheets),
                                                                     .openLink = [this](const QUrl& url) { opened.append(url); }},
                                   });
        host.resize(size);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        QApplication::setActiveWindow(&host);
        settle();
    }

    // Unlocks with the owner answering at once and lets the door finish.
    void open() {
        unlockModel();
        settle();
    }

    VaultUnlockedLayout& layout() const { return *body->layout(); }
    VaultDoorGroup& door() const { return *body->door(); }

    QWidget host;
    struct SilentSink : AudioFeedbackSink {
        void configure(bool, bool, bool) override {}
        void greet() override {}
    } sink;
    Preferences center{theme, sink, defaults};
    StrengthEstimator estimator;
    RecordingImports imports;
    QList<QUrl> opened;
    VaultBody* body = nullptr;
};

} // namespace kv::test
