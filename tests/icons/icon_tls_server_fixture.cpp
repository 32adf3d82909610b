/*
 * Runs a scripted TLS server for tests and records what clients offer and send. A new connection
 * takes a slot in seen and the next exchange of the script. Unless it is hung up on or held
 * silent, its first record is peeked at and parsed, and the still unread bytes then go to a
 * QSslSocket for the handshake. Once a full request head has arrived, the response is written and
 * the connection ends as the exchange says. These steps run as callbacks, tied together by the
 * slot's index.
 */
#include "icon_tls_server_fixture.h"

#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QSslSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace kv::test {

namespace {

// Reads big-endian fields from bytes it does not own, so they must outlive it. A read past the end
// clears m_ok for good and yields zero bytes or an empty view, which lets a caller read several
// fields in a row and check ok() once.
class Reader {
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}
    bool ok() const { return m_ok; }
    // The bytes 01 02 give 1 << 8 | 2 = 258. With more than four bytes the first ones would be
    // shifted out of the result.
    quint32 number(int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | static_cast<quint8>(byte());
        return value;
    }
    QByteArrayView take(qsizetype n) {
        if (n < 0 || m_at + n > m_data.size()) {
            m_ok = false;
            return {};
        }
        const QByteArrayView part = m_data.sliced(m_at, n);
        m_at += n;
        return part;
    }
    bool atEnd() const { return m_at >= m_data.size(); }

private:
    char byte() {
        if (m_at >= m_data.size()) {
            m_ok = false;
            return 0;
        }
        return m_data[m_at++];
    }
    QByteArrayView m_data;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Once every byte has reached the kernel, runs done.
void whenFlushed(QSslSocket* socket, std::function<void()> done) {
    auto check = std::make_shared<std::function<void()>>();
    // Shared, because the lambda must capture the handle before connect has produced it.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *check = [socket, done, connection] {
        socket->flush();
        // Bytes can wait either for encryption or, once encrypted, for the kernel, so both counts
        // must reach zero.
        if (socket->bytesToWrite() > 0 || socket->encryptedBytesToWrite() > 0) return;
        QObject::disconnect(*connection);
        done();
    };
    *connection = QObject::connect(socket, &QSslSocket::encryptedBytesWritten, socket, [check] { (*check)(); });
    (*check)();
}

} // namespace

std::optional<ClientHello> parseClientHello(const QByteArray& record) {
    Reader r(record);
    if (r.number(1) != 0x16) return std::nullopt; // handshake record
    r.number(2);
    Reader handshake(r.take(r.number(2)));
    if (!r.ok() || handshake.number(1) != 0x01) return std::nullopt; // ClientHello
    Reader body(handshake.take(handshake.number(3)));
    // A ClientHello split over several records ends here, as its length exceeds what this record
    // holds.
    if (!handshake.ok()) return std::nullopt;
    ClientHello hello;
    hello.legacyVersion = static_cast<quint16>(body.number(2));
    body.take(32);                // random
    body.take(body.number(1));    // session id
    body.take(body.number(2));    // cipher suites
    body.take(body.number(1));    // compression methods
    Reader extensions(body.take(body.number(2)));
    if (!body.ok()) return std::nullopt;
    while (!extensions.atEnd()) {
        const quint32 type = extensions.number(2);
        // Taking the whole extension first moves past it, so types not handled below are skipped.
        Reader data(extensions.take(extensions.number(2)));
        if (!extensions.ok()) return std::nullopt;
        if (type == 0x0000) { // server_name
            Reader list(data.take(data.number(2)));
            while (!list.atEnd() && list.ok()) {
                const quint32 nameType = list.number(1);
                const QByteArrayView name = list.take(list.number(2));
                if (nameType == 0) hello.serverName = name.toByteArray();
            }
        } else if (type == 0x0010) { // application_layer_protocol_negotiation
            Reader list(data.take(data.number(2)));
            while (!list.atEnd() && list.ok()) hello.protocols.append(list.take(list.number(1)).toByteArray());
        } else if (type == 0x002b) { // supported_versions
            Reader list(data.take(data.number(1)));
            while (!list.atEnd() && list.ok()) hello.supportedVersions.append(static_cast<quint16>(list.number(2)));
        }
        if (!data.ok()) return std::nullopt;
    }
    return hello;
}

IconTlsServer::IconTlsServer(TestCertificates certificates) : m_certificates(std::move(certificates)) {
    // Port 0 lets the system choose a free port, which port() then reports.
    if (!listen(QHostAddress::LocalHost, 0)) throw std::runtime_error("icon test server cannot listen");
}

IconTlsServer::~IconTlsServer() {
    // No socket object owns the descriptors of silent connections, so they are closed here.
    for (qintptr descriptor : m_heldDescriptors) ::close(static_cast<int>(descriptor));
}

void IconTlsServer::incomingConnection(qintptr descriptor) {
    // The callbacks keep this index, not a reference, because a later append may move the elements
    // of seen.
    const int index = seen.size();
    seen.append(Seen{});
    // A connection beyond the end of the script is hung up on, but still has its entry in seen.
    const Exchange exchange = m_script.isEmpty() ? Exchange{Exchange::Kind::hangUp, {}, {}} : m_script.takeFirst();
    if (exchange.kind == Exchange::Kind::hangUp) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    if (exchange.kind == Exchange::Kind::silent) {
        m_heldDescriptors.append(descriptor);
        return;
    }
    // Look at the client's first record without taking it off the connection, then hand the
    // connection to TLS.
    auto* notifier = new QSocketNotifier(descriptor, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier, descriptor, index, exchange] {
        QByteArray buffer(16'384, '\0');
        // MSG_PEEK leaves the bytes queued, so the TLS socket still receives the whole
        // ClientHello. MSG_DONTWAIT keeps the event loop from blocking.
        const ssize_t n = ::recv(static_cast<int>(descriptor), buffer.data(), buffer.size(), MSG_PEEK | MSG_DONTWAIT);
        if (n > 0 && n < 5) return;
        if (n >= 5) {
            // A record has a five-byte header whose last two bytes give the payload length: 02 00
            // there means 5 + 512 = 517 bytes in all.
            const qsizetype length = 5 + (static_cast<quint8>(buffer[3]) << 8 | static_cast<quint8>(buffer[4]));
            if (n < length) return; // the rest of the record is still coming
            seen[index].hello = parseClientHello(buffer.first(length));
        }
        // Watching must stop before the descriptor is closed or passed to the socket. The notifier
        // is deleted later because this code runs inside its own signal.
        notifier->setEnabled(false);
        notifier->deleteLater();
        if (n <= 0) {
            ::close(static_cast<int>(descriptor));
            return;
        }
        beginTls(descriptor, index, exchange);
    });
}

void IconTlsServer::beginTls(qintptr descriptor, int index, const Exchange& exchange) {
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) throw std::runtime_error("icon test server lost a connection");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(m_certificates.server);
    tls.setPrivateKey(m_certificates.key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setAllowedNextProtocols({QByteArrayLiteral("h2"), QByteArrayLiteral("http/1.1")});
    socket->setSslConfiguration(tls);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QSslSocket::encrypted, this, [this, socket, index] {
        seen[index].encrypted = true;
        seen[index].negotiatedProtocol = socket->sslConfiguration().nextNegotiatedProtocol();
        seen[index].protocol = socket->sessionProtocol();
    });
    connect(socket, &QSslSocket::readyRead, this, [this, socket, index, buffer, exchange] {
        // The head is already recorded and answered. Further bytes are dropped, so a connection
        // gets one response.
        if (!seen[index].request.isEmpty()) {
            socket->readAll();
            return;
        }
        *buffer += socket->readAll();
        // The head may arrive in pieces, so the search covers everything gathered so far. The
        // recorded request includes the blank line, hence end + 4.
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0) return;
        seen[index].request = buffer->first(end + 4);
        respond(socket, exchange);
    });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void IconTlsServer::respond(QSslSocket* socket, const Exchange& exchange) {
    socket->write(exchange.response);
    switch (exchange.close) {
    case Exchange::Close::notify:
        // Qt first writes out what is pending, so the response is not cut short.
        socket->disconnectFromHost();
        break;
    case Exchange::Close::abrupt:
        // Shutting down the raw descriptor goes beneath TLS, so no close_notify is sent. Waiting
        // for the flush first lets the response leave in full.
        whenFlushed(socket, [socket] { ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_RDWR); });
        break;
    case Exchange::Close::never:
        break;
    }
}

} // namespace kv::test
