// The sync panel's key copy and key guard on the (offscreen) system clipboard.

#include "sync_panel_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using namespace kv;
using namespace kv::test;

namespace {

class SyncPanelClipboard : public SyncPanelFixture {
protected:
    SyncPanelClipboard() {
        QGuiApplication::clipboard()->clear();
        panelClipboard = &system;
    }
    ~SyncPanelClipboard() override { QGuiApplication::clipboard()->clear(); }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    static bool clipboardConcealed() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat(Clipboard::passwordManagerHintType);
    }

    Clipboard system{QGuiApplication::clipboard(), scheduler};
};

TEST_F(SyncPanelClipboard, CopyKeyWritesTheSavedKeyConcealedAfterAnOwnerCheck) {
    accountStore.data = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    auto panel = makePanel();
    open(*panel, MacSyncProvider::account);
    expire();
    panel->copyKey();
    EXPECT_EQ(clipboardText(), QString()) << "nothing before the owner check";
    allow();
    EXPECT_EQ(clipboardText(), kKey);
    EXPECT_TRUE(clipboardConcealed());
    EXPECT_TRUE(noticeIs(*panel, MacSyncNotice::Plain::keyCopied));
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::copyPassword});
    EXPECT_FALSE(panel->working());

    // While a sync runs, "Copy key" does nothing.
    QGuiApplication::clipboard()->clear();
    expire();
    panel->sync(false);
    allow();
    panel->copyKey();
    EXPECT_EQ(auth.waitingCount(), 0u);
    EXPECT_EQ(clipboardText(), QString());
    engine.succeed(0, vaultA);
}

TEST_F(SyncPanelClipboard, CopyKeyOfANewConnectionAndOfAnEmptyKey) {
    auto panel = makePanel();
    open(*panel, MacSyncProvider::folder);
    panel->setKey(kOtherKey);
    expire();
    panel->copyKey();
    allow();
    EXPECT_EQ(clipboardText(), kOtherKey);

    // An empty secret is refused: no cue, no notice.
    QGuiApplication::clipboard()->clear();
    panel->setKey(QString());
    panel->report(std::make_exception_ptr(VaultError::locked())); // a line to see unchanged
    cues.clear();
    expire();
    panel->copyKey();
    allow();
    EXPECT_EQ(clipboardText(), QString());
    EXPECT_TRUE(cues.empty());
    EXPECT_TRUE(noticeAs<VaultError>(*panel));
}

TEST_F(SyncPanelClipboard, TheShownKeyIsGuardedUntilItIsHiddenOrTheSheetCloses) {
    accountStore.data = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    auto panel = makePanel();
    open(*panel, MacSyncProvider::account);
    expire();
    panel->revealKey();
    allow();
    ASSERT_TRUE(panel->showKey());

    // The owner copies the shown key by hand: it is rewritten as concealed and the line says so.
    QGuiApplication::clipboard()->setText(kKey);
    ASSERT_TRUE(waitUntil([] { return clipboardConcealed(); }));
    EXPECT_EQ(clipboardText(), kKey);
    EXPECT_TRUE(noticeIs(*panel, MacSyncNotice::Plain::keyCopied));

    // Hidden: no longer watched.
    panel->concealKey();
    QGuiApplication::clipboard()->setText(kKey);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clipboardConcealed());

    // Shown again, then the sheet closes: no longer watched, and the typed state is gone.
    expire();
    panel->revealKey();
    allow();
    ASSERT_TRUE(panel->showKey());
    panel->disappear();
    EXPECT_FALSE(panel->showKey());
    EXPECT_FALSE(panel->connection());
    QGuiApplication::clipboard()->setText(kKey + QStringLiteral(" "));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clipboardConcealed());
}

} // namespace
