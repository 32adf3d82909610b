// The tray icon and its panel on an X server with an XEmbed tray: the icon docks, the tray's
// click opens the panel above it, and a second click closes it.
#include "tray_x11_fixture.h"

using namespace kv;
using namespace kv::test::x11;
using namespace std::chrono_literals;

namespace {

// --- An XEmbed tray -------------------------------------------------------------------------

class XEmbedTray : public TrayFixture {
protected:
    static void SetUpTestSuite() {
        trayProgram = new QProcess;
        trayProgram->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        trayProgram->start(QStringLiteral(KV_FAKE_XEMBED_TRAY), {});
        ASSERT_TRUE(trayProgram->waitForStarted(5000));
        ASSERT_TRUE(test::waitUntil([] { return trayProgram->canReadLine(); }, 10s)) << "the tray did not start";
        ASSERT_EQ(trayProgram->readLine().trimmed(), QByteArray("ready"));
        // The tray reserves a 28-pixel strip at the bottom of the 1280 × 800 screen.
        ASSERT_TRUE(test::waitUntil([] { return available() == QRect(0, 0, 1280, 772); }, 10s));
    }
    static void TearDownTestSuite() {
        if (trayProgram) {
            trayProgram->terminate();
            trayProgram->waitForFinished(5000);
        }
        delete trayProgram;
        trayProgram = nullptr;
    }

    static void click(const QPoint& at) {
        ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                                    QString::number(at.y()), QStringLiteral("click"),
                                                    QStringLiteral("1")}));
    }

    static inline QProcess* trayProgram = nullptr;
};

TEST_F(XEmbedTray, DocksOpensAboveTheIconAndTogglesWithTheIcon) {
    makeTrayAndPanel();
    EXPECT_EQ(tray->kind(), TrayHostKind::xembed);
    ASSERT_TRUE(tray->show());
    // Docked into the strip at (1200, 3) of the tray's panel at y = 772.
    const QRect icon(1200, 775, 22, 22);
    ASSERT_TRUE(test::waitUntil([&] { return tray->iconGeometry() == icon; }, 10s))
        << "icon at " << tray->iconGeometry().x() << "," << tray->iconGeometry().y();

    click(icon.center());
    QRect frame = settledPanel();
    // An icon in the lower half opens the panel upward: its bottom 4 above the icon but inside
    // the free area (0, 0)–(1280, 772) less 4, centred on the icon but 6 inside the right edge.
    EXPECT_TRUE(controller->opensUpward());
    EXPECT_EQ(frame, QRect(1274 - 344, 768 - panelHeight(), 344, panelHeight()));

    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(closed());

    // A click on the icon opens it; a second click on the icon closes it again.
    click(icon.center());
    frame = settledPanel();
    EXPECT_EQ(frame.bottom() + 1, 768);
    click(icon.center());
    EXPECT_TRUE(closed());
}

} // namespace
