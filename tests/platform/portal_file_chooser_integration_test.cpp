// The desktop's file chooser through the portal, against a stand-in portal (python-dbusmock) on
// a private session bus: what the program asks, and what it takes from the answer.

#include "platform/portal_file_chooser.h"
#include "support/print_fixture.h"
#include "support/private_bus.h"
#include "support/run_task.h"
#include "support/working_folder.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

// OpenFile as the portal answers it: the request object is named after the caller and its
// token, and the Response comes from it (at once, or when the test calls Answer). Each call's
// arguments are written to the `record` file as JSON.
constexpr const char* portalTemplate = R"PY(
import dbus
BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.FileChooser'
SYSTEM_BUS = False

OPEN = '''
import json
p = self.kv_parameters
options = args[2]
path = '/org/freedesktop/portal/desktop/request/%s/%s' % (p['sender'], options['handle_token'])
record = {
    'parent': str(args[0]), 'title': str(args[1]), 'token': str(options['handle_token']),
    'accept_label': str(options.get('accept_label', '')), 'modal': bool(options.get('modal', False)),
    'directory': bool(options.get('directory', False)),
    'filters': [[str(n), [[int(k), str(v)] for k, v in rules]] for n, rules in options.get('filters', [])],
    'current_folder': bytes([int(b) for b in options.get('current_folder', [])]).decode('utf-8', 'replace'),
}
with open(p['record'], 'w') as f:
    json.dump(record, f)
self.kv_request = path
if path not in objects:
    self.AddObject(path, 'org.freedesktop.portal.Request', {}, [])
if p.get('answer', 'now') == 'now':
    self.kv_respond()
ret = dbus.ObjectPath(path)
'''

def load(mock, parameters):
    from dbusmock.mockobject import objects
    mock.kv_parameters = parameters
    def respond():
        results = dbus.Dictionary({'uris': dbus.Array(parameters.get('uris', []), signature='s')}, signature='sv')
        objects[mock.kv_request].EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{sv}',
                                            [dbus.UInt32(parameters.get('code', 0)), results])
    mock.kv_respond = respond
    mock.AddMethod(MAIN_IFACE, 'OpenFile', 'ssa{sv}', 'o', OPEN)
    mock.AddMethod('org.kestravond.Test', 'Answer', '', '', 'self.kv_respond()')
)PY";

// Gives each test its own session and system bus, a connection, and a folder with the portal
// script in it. No portal runs until a test starts one, because some tests need it absent or
// different. A question travels from the chooser over the session bus to the script, which saves
// the arguments as record.json; record() reads them back, and the answer is whatever startPortal()
// was given.
class PortalChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.isRunning());
        ASSERT_TRUE(system.isRunning());
        bus = std::make_unique<QDBusConnection>(session.connection());
        ASSERT_TRUE(bus->isConnected());
        // The file is closed when SetUp returns, so the script is completely on disk before
        // startPortal() hands its path to another process.
        QFile file(dir.filePath(QStringLiteral("portal.py")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(portalTemplate);
    }

    // The portal's name for this test's connection: its unique name without the colon, dots
    // turned into underscores.
    QString sender() const { return bus->baseService().mid(1).replace(u'.', u'_'); }
    // Used on both sides: the script writes to this path, and record() reads from it.
    QString recordPath() const { return dir.filePath(QStringLiteral("record.json")); }

    // The parameters are the script's whole configuration: "code" (0 if left out), "uris" (none if
    // left out) and "answer", where anything but "now" holds the Response back until Answer is
    // called. They are fixed when the process starts, so a test with several cases starts a portal
    // for each.
    void startPortal(QJsonObject parameters) {
        // The script builds the request path from this, so that the Response comes from the object
        // the chooser expects. A connection called ":1.5" is passed as "1_5".
        parameters.insert(QStringLiteral("sender"), sender());
        parameters.insert(QStringLiteral("record"), recordPath());
        portal = std::make_unique<test::DBusMock>(
            system, session,
            QStringList{QStringLiteral("--session"), QStringLiteral("-t"), dir.filePath(QStringLiteral("portal.py")),
                        QStringLiteral("-p"), QString::fromUtf8(QJsonDocument(parameters).toJson(QJsonDocument::Compact))});
        // The process needs time to claim its name. A chooser that asks earlier would find no
        // portal and answer unavailable.
        ASSERT_TRUE(portal->waitForName(*bus, PortalFileChooser::service));
    }

    // Gives an empty object while there is no file, and also while the file is only half written,
    // because incomplete JSON parses to a null document. Callers can therefore poll it and treat
    // an empty token as "not asked yet".
    QJsonObject record() const {
        QFile file(recordPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Members are destroyed from the bottom up: the portal process goes first, then the folder
    // with its script, the connection, and the buses last. Keep that order when adding members.
    test::PrivateBus session;
    test::PrivateBus system;
    std::unique_ptr<QDBusConnection> bus;
    QTemporaryDir dir;
    std::unique_ptr<test::DBusMock> portal;
};

TEST_F(PortalChooserTest, WithoutAPortalItIsUnavailable) {
    PortalFileChooser chooser(*bus);
    EXPECT_FALSE(chooser.available());
    EXPECT_EQ(chooser.choose(FileChoice{}, QString()).answer, PortalFileChooser::Answer::unavailable);
}

TEST_F(PortalChooserTest, APortalWithoutAFileChooserIsUnavailable) {
    // Something owns the portal's name, but has no file chooser.
    portal = std::make_unique<test::DBusMock>(
        system, session,
        QStringList{QStringLiteral("--session"), PortalFileChooser::service, QStringLiteral("/org/freedesktop/portal/desktop"),
                    QStringLiteral("org.freedesktop.portal.Settings")});
    ASSERT_TRUE(portal->waitForName(*bus, PortalFileChooser::service));
    PortalFileChooser chooser(*bus);
    // Being available means no more than that the portal's name has an owner. Whether that owner
    // can show a file chooser comes out when choose() asks, so callers must handle unavailable
    // there too.
    EXPECT_TRUE(chooser.available());
    EXPECT_EQ(chooser.choose(FileChoice{}, QString()).answer, PortalFileChooser::Answer::unavailable);
}

TEST_F(PortalChooserTest, AsksForAFileAndTakesTheAnswer) {
    // What the portal answers, and what the chooser should make of it. The expected path is empty
    // unless the answer is chosen.
    struct Case {
        const char* name;
        int code;
        QStringList uris;
        PortalFileChooser::Answer answer;
        QString path;
    };
    // Code 0 alone is not enough for chosen: there must also be a URI that names a local file, and
    // its "%20" is decoded to a space in the path. A code other than 0, an empty list and a remote
    // address all come out as cancelled, with no path to use by mistake.
    const Case cases[] = {
        {"a file chosen", 0, {"file:///tmp/exported%20logins.csv"}, PortalFileChooser::Answer::chosen,
         "/tmp/exported logins.csv"},
        {"cancelled", 1, {}, PortalFileChooser::Answer::cancelled, {}},
        {"ended another way", 2, {}, PortalFileChooser::Answer::cancelled, {}},
        {"not a local file", 0, {"sftp://host.example/logins.csv"}, PortalFileChooser::Answer::cancelled, {}},
        {"nothing in the answer", 0, {}, PortalFileChooser::Answer::cancelled, {}},
    };
    FileChoice choice;
    choice.title = QStringLiteral("Import Logins");
    choice.acceptLabel = QStringLiteral("Import");
    choice.filterName = QStringLiteral("Exports");
    choice.patterns = {QStringLiteral("*.csv"), QStringLiteral("*.json")};
    choice.startFolder = dir.filePath(QStringLiteral("Schreibtisch"));
    // The folder has to exist, or the chooser would ask for the home folder instead and the check
    // of current_folder below would fail.
    ASSERT_TRUE(QDir().mkpath(choice.startFolder));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPortal({{"code", c.code}, {"uris", QJsonArray::fromStringList(c.uris)}});
        const PortalFileChooser::Result result = PortalFileChooser(*bus).choose(choice, QStringLiteral("x11:3a0002c"));
        EXPECT_EQ(result.answer, c.answer);
        EXPECT_EQ(result.path, c.path);

        // The question is checked for each answer, since it must not depend on how the dialog
        // ends.
        const QJsonObject asked = record();
        EXPECT_EQ(asked.value("parent").toString(), "x11:3a0002c");
        EXPECT_EQ(asked.value("title").toString(), "Import Logins");
        EXPECT_EQ(asked.value("accept_label").toString(), "Import");
        EXPECT_TRUE(asked.value("modal").toBool());
        EXPECT_FALSE(asked.value("directory").toBool());
        // The shape of the portal's filter option once the script has turned its structures into
        // arrays: a name, then pairs of kind and pattern, where kind 0 stands for a glob pattern.
        // Both patterns belong to one filter, in the given order.
        const QJsonArray filters{QJsonArray{"Exports", QJsonArray{QJsonArray{0, "*.csv"}, QJsonArray{0, "*.json"}}}};
        EXPECT_EQ(asked.value("filters").toArray(), filters);
        // The portal takes this folder as bytes ending in a zero, not as a string. The script
        // decodes the zero along with the rest, which is why the expected text ends in one.
        EXPECT_EQ(asked.value("current_folder").toString(), choice.startFolder + QChar(0));
        portal.reset();
        // The next case must not start while the old name is still registered: waitForName() could
        // then be satisfied by the portal that is going away, with the previous case's answer.
        ASSERT_TRUE(test::waitUntil([&] { return !bus->interface()->isServiceRegistered(PortalFileChooser::service).value(); }));
    }
}

TEST_F(PortalChooserTest, AsksForAFolder) {
    startPortal({{"code", 0}, {"uris", QJsonArray{"file:///srv/sync%20folder"}}});
    FileChoice choice;
    choice.title = QStringLiteral("Choose folder");
    choice.acceptLabel = QStringLiteral("Use folder");
    choice.folder = true;
    const PortalFileChooser::Result result = PortalFileChooser(*bus).choose(choice, QString());
    EXPECT_EQ(result.answer, PortalFileChooser::Answer::chosen);
    EXPECT_EQ(result.path, QStringLiteral("/srv/sync folder"));
    const QJsonObject asked = record();
    EXPECT_TRUE(asked.value("directory").toBool());
    // With no patterns in the choice, no filter is sent.
    EXPECT_TRUE(asked.value("filters").toArray().isEmpty());
    // An empty parent is passed on as it is, for a dialog without a parent window.
    EXPECT_EQ(asked.value("parent").toString(), QString());
}

// The chooser opens in the owner's home folder unless asked to start in a folder that is there;
// never in the folder the program was started from.
TEST_F(PortalChooserTest, StartsInTheHomeFolder) {
    // Keeps the working folder away from the home folder for the whole test. The check below makes
    // sure of it, for otherwise starting in the wrong one of the two would go unnoticed.
    const test::WorkingFolder elsewhere;
    ASSERT_NE(QDir::currentPath(), QDir::homePath());
    const QString desktop = dir.filePath(QStringLiteral("Desktop"));
    ASSERT_TRUE(QDir().mkpath(desktop));
    // Found from the working folder, as the dialog would take it: still not where to start.
    ASSERT_TRUE(QDir().mkpath(QDir::current().filePath(QStringLiteral("Desktop"))));
    // The script written by SetUp serves as a path that exists but is no folder.
    const QString file = dir.filePath(QStringLiteral("portal.py"));
    struct Case {
        const char* name;
        QString startFolder;
        QString opened;
    };
    // Only an absolute path to an existing folder is used; the other four cases fall back to the
    // home folder. "Schreibtisch" is missing here because the temporary folder is new for each
    // test.
    const Case cases[] = {
        {"none asked for", {}, QDir::homePath()},
        {"a folder that is there", desktop, desktop},
        {"a folder that is not there", dir.filePath(QStringLiteral("Schreibtisch")), QDir::homePath()},
        {"a relative path", QStringLiteral("Desktop"), QDir::homePath()},
        {"a file", file, QDir::homePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a case in which the chooser asked nothing would be judged by the question
        // of the case before.
        QFile::remove(recordPath());
        // The dialog is cancelled at once; what matters here is the folder in the question.
        startPortal({{"code", 1}});
        FileChoice choice;
        choice.folder = true;
        choice.startFolder = c.startFolder;
        EXPECT_EQ(PortalFileChooser(*bus).choose(choice, QString()).answer, PortalFileChooser::Answer::cancelled);
        EXPECT_EQ(record().value("current_folder").toString(), c.opened + QChar(0));
        portal.reset();
        ASSERT_TRUE(test::waitUntil([&] { return !bus->interface()->isServiceRegistered(PortalFileChooser::service).value(); }));
    }
}

// Anyone on the bus can send a Response with the request's path; only the portal's counts.
TEST_F(PortalChooserTest, OnlyThePortalAnswers) {
    // The portal's own answer is a cancel, while the stranger's names a file, so the result shows
    // which of the two was believed. Holding the answer back leaves time for the fake one to
    // arrive first.
    startPortal({{"code", 1}, {"answer", "later"}});
    test::PrivateBus* sessionBus = &session;
    const QString other = QStringLiteral("kv-portal-other");
    // A second connection to the same bus, with its own unique name. The sender of its signal is
    // thus not the portal, though path, interface and signal name all match.
    QDBusConnection stranger = QDBusConnection::connectToBus(sessionBus->address(), other);
    ASSERT_TRUE(stranger.isConnected());
    bool spoofed = false;
    // The fake can be sent only while choose() is waiting, when this function cannot go on itself.
    // The timer runs from the event loop during that wait and looks for the question every 10 ms.
    QTimer step;
    step.setInterval(10);
    QObject::connect(&step, &QTimer::timeout, [&] {
        const QString token = record().value("token").toString();
        // The token in the record shows that the question has been asked, and the request path
        // cannot be built without it. The flag lets the fake go out once, though the timer keeps
        // firing.
        if (spoofed || token.isEmpty()) return;
        spoofed = true;
        // The same path that the script gives its request object.
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender(), token);
        QDBusMessage fake = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"),
                                                       QStringLiteral("Response"));
        // Shaped like a successful answer: code 0 and one local file. If it were accepted, the
        // result would be chosen with the path /etc/passwd.
        fake << uint(0) << QVariantMap{{QStringLiteral("uris"), QStringList{QStringLiteral("file:///etc/passwd")}}};
        ASSERT_TRUE(stranger.send(fake));
        // Sent after the fake one from the same connection: the portal's answer comes later.
        stranger.asyncCall(QDBusMessage::createMethodCall(PortalFileChooser::service,
                                                          QStringLiteral("/org/freedesktop/portal/desktop"),
                                                          QStringLiteral("org.kestravond.Test"), QStringLiteral("Answer")));
    });
    step.start();
    // Should the portal's own answer never come, its going away ends the question.
    QTimer::singleShot(std::chrono::seconds(30), [&] { portal.reset(); });
    // Returns after the portal's later cancel, not at the fake signal before it.
    const PortalFileChooser::Result result = PortalFileChooser(*bus).choose(FileChoice{}, QString());
    step.stop();
    // Without this check a cancel would prove nothing, since it would also be the result if no
    // fake had been sent.
    EXPECT_TRUE(spoofed);
    EXPECT_EQ(result.answer, PortalFileChooser::Answer::cancelled);
    EXPECT_TRUE(result.path.isEmpty());
    // Qt keeps named connections in a table of its own, so the name has to be released there;
    // destroying the local object is not enough.
    QDBusConnection::disconnectFromBus(other);
}

} // namespace
} // namespace kv
