// The tray icon and its panel on an X server: the icon registers with the desktop's tray, the
// tray's click opens the panel at its place, and the real keyboard, a desktop switch and a
// second click close it.
#include "design/theme.h"
#include "platform/audio_out.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "shell/status_menu_controller.h"
#include "shell/status_menu_view.h"
#include "shell/status_panel.h"
#include "shell/tray_host.h"
#include "sound/vault_feedback.h"
#include "support/run_task.h"
#include "support/sound_test_support.h"
#include "support/vault_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kv;
using namespace std::chrono_literals;

namespace {

const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Runs a helper program to its end (xdotool, xprop, dbus-send) and says whether it succeeded.
// Events keep flowing meanwhile: the tray item it may talk to lives in this process.
bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) return false;
    if (!test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The parts the panel needs, over a vault in memory and sound written to a file.
class TrayFixture : public test::VaultFixture {
protected:
    TrayFixture() {
        test::noSoundServerOnDemand();
        defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
        Theme::setApplicationTheme(&theme);
    }
    ~TrayFixture() override {
        controller.reset();
        tray.reset();
        Theme::setApplicationTheme(nullptr);
    }

    void makeTrayAndPanel() {
        tray = std::make_unique<TrayHost>(QDBusConnection::sessionBus(), desktop);
        controller = std::make_unique<StatusMenuController>(
            StatusMenuController::Needs{vault, feedback, theme, defaults, nullptr, Clock::system(), Scheduler::system()},
            [this] { return tray->iconGeometry(); },
            [](QUuid) -> QCoro::Task<std::optional<Notice>> { co_return std::nullopt; }, [](StatusMenuAction) {},
            [](const Notice&) {});
        QObject::connect(tray.get(), &TrayHost::activated, controller.get(), [this] { controller->toggle(); });
    }

    // Waits until the panel stands at its place, fully opaque, and answers its frame.
    QRect settledPanel() {
        EXPECT_TRUE(test::waitUntil([&] { return controller->panel() && !controller->isArriving(); }, 10s));
        if (!controller->panel()) return {};
        EXPECT_TRUE(controller->panel()->isVisible());
        EXPECT_EQ(controller->panel()->geometry(), *controller->targetFrame());
        return controller->panel()->geometry();
    }
    // Waits until the panel and its leaving picture are gone.
    bool closed() {
        return test::waitUntil([&] { return !controller->panel() && !controller->leavingPanel(); }, 10s);
    }
    int panelHeight() const {
        return std::min(controller->view()->idealSize().height(), available().height() - 8);
    }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    DesktopSettings desktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    Theme theme{desktop};
    AudioOut out{AudioOut::Target::capture(dir.filePath(QStringLiteral("capture.wav"))), VaultFeedback::kVoiceCount,
                 Clock::system(), Scheduler::system()};
    VaultFeedback feedback{out, Clock::system(), Scheduler::system(), defaults, dir.filePath(QStringLiteral("clips"))};
    std::unique_ptr<TrayHost> tray;
    std::unique_ptr<StatusMenuController> controller;
};

// --- A StatusNotifierItem host --------------------------------------------------------------

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

class StatusNotifierTray : public TrayFixture {
protected:
    // A watcher with a registered host, made before the toolkit first looks for one.
    static void SetUpTestSuite() {
        watcher = new QProcess;
        watcher->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        watcher->setStandardOutputFile(QProcess::nullDevice());
        watcher->start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral("-m"), QStringLiteral("dbusmock"), watcherService, watcherPath, watcherService});
        QDBusConnection bus = QDBusConnection::sessionBus();
        ASSERT_TRUE(test::waitUntil([&] { return bus.interface()->isServiceRegistered(watcherService).value(); }, 15s));
        mock(QStringLiteral("AddProperty"), {QString(), QStringLiteral("IsStatusNotifierHostRegistered"),
                                             QVariant::fromValue(QDBusVariant(true))});
        mock(QStringLiteral("AddProperty"),
             {QString(), QStringLiteral("ProtocolVersion"), QVariant::fromValue(QDBusVariant(0))});
        mock(QStringLiteral("AddProperty"), {QString(), QStringLiteral("RegisteredStatusNotifierItems"),
                                             QVariant::fromValue(QDBusVariant(QStringList()))});
        mock(QStringLiteral("AddMethod"), {QString(), QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"),
                                           QString(), QString()});
        // A panel strip along the top of the screen, as a desktop would reserve it.
        ASSERT_TRUE(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                  QStringLiteral("_NET_WORKAREA"), QStringLiteral("32c"),
                                                  QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                                                  QStringLiteral("0,28,1280,772")}));
        ASSERT_TRUE(test::waitUntil([] { return available() == QRect(0, 28, 1280, 772); }, 10s));
    }
    static void TearDownTestSuite() {
        if (watcher) {
            watcher->terminate();
            watcher->waitForFinished(5000);
        }
        delete watcher;
        watcher = nullptr;
    }

    static void mock(const QString& method, const QVariantList& arguments) {
        QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, mockInterface, method);
        call.setArguments(arguments);
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    // The services the watcher was asked to register.
    static QStringList registered() {
        QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, mockInterface,
                                                           QStringLiteral("GetMethodCalls"));
        call << QStringLiteral("RegisterStatusNotifierItem");
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        QStringList services;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return services;
        const auto calls = reply.arguments().constFirst().value<QDBusArgument>();
        calls.beginArray();
        while (!calls.atEnd()) {
            quint64 time = 0;
            QVariantList arguments;
            calls.beginStructure();
            calls >> time >> arguments;
            calls.endStructure();
            if (!arguments.isEmpty()) {
                const QVariant first = arguments.constFirst();
                services << (first.canConvert<QDBusVariant>() ? first.value<QDBusVariant>().variant().toString()
                                                              : first.toString());
            }
        }
        calls.endArray();
        return services;
    }

    // The widths of the icon pictures the item offers the host.
    static QList<int> iconWidths(const QString& service) {
        QDBusMessage get = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
        // The item answers from this process's event loop, which must keep running.
        const QDBusMessage reply = QDBusConnection::sessionBus().call(get, QDBus::BlockWithGui);
        QList<int> widths;
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return widths;
        const auto images = reply.arguments().constFirst().value<QDBusVariant>().variant().value<QDBusArgument>();
        images.beginArray();
        while (!images.atEnd()) {
            int width = 0;
            int height = 0;
            QByteArray pixels;
            images.beginStructure();
            images >> width >> height >> pixels;
            images.endStructure();
            widths << width;
        }
        images.endArray();
        return widths;
    }

    static inline QProcess* watcher = nullptr;
};

TEST_F(StatusNotifierTray, RegistersOpensUnderThePointerStripAndClosesOnEscape) {
    makeTrayAndPanel();
    EXPECT_EQ(tray->kind(), TrayHostKind::statusNotifier);
    ASSERT_TRUE(tray->show());
    ASSERT_TRUE(test::waitUntil([] { return !registered().isEmpty(); }, 10s)) << "the item never registered";
    const QString item = registered().constFirst();
    EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(item).value()) << item.toStdString();
    const QList<int> widths = iconWidths(item);
    for (const int side : {16, 22, 24, 32}) EXPECT_TRUE(widths.contains(side)) << side;
    // The host gives no icon area: the pointer in the strip anchors the panel.
    EXPECT_TRUE(tray->iconGeometry().isEmpty());
    QCursor::setPos(640, 10);
    ASSERT_TRUE(test::waitUntil([] { return QCursor::pos() == QPoint(640, 10); }, 5s));

    ASSERT_TRUE(run(QStringLiteral("dbus-send"),
                    {QStringLiteral("--session"), QStringLiteral("--type=method_call"), QStringLiteral("--dest=") + item,
                     QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem.Activate"),
                     QStringLiteral("int32:640"), QStringLiteral("int32:10")}));
    const QRect frame = settledPanel();
    // Free area (6, 32)–(1274, 796); under the strip, centred on the pointer's x.
    EXPECT_EQ(frame, QRect(640 - 172, 32, 344, panelHeight()));
    EXPECT_EQ(controller->panel()->windowOpacity(), 1);

    // The real keyboard reaches the panel, which holds it without activating any window.
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(closed());

    // The host's ContextMenu (a right click) opens it as well; a desktop switch closes it.
    ASSERT_TRUE(run(QStringLiteral("dbus-send"),
                    {QStringLiteral("--session"), QStringLiteral("--type=method_call"), QStringLiteral("--dest=") + item,
                     QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem.ContextMenu"),
                     QStringLiteral("int32:640"), QStringLiteral("int32:10")}));
    settledPanel();
    ASSERT_TRUE(run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                              QStringLiteral("_NET_CURRENT_DESKTOP"), QStringLiteral("32c"),
                                              QStringLiteral("-set"), QStringLiteral("_NET_CURRENT_DESKTOP"),
                                              QStringLiteral("1")}));
    EXPECT_TRUE(closed());
}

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
