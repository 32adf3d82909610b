// The tray icon and its panel on an X server with a StatusNotifierItem host: the icon registers
// with the desktop's tray, the tray's click opens the panel at its place, and the real keyboard,
// a desktop switch and a second click close it.
#include "tray_x11_fixture.h"

using namespace kv;
using namespace kv::test::x11;
using namespace std::chrono_literals;

namespace {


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
} // namespace
