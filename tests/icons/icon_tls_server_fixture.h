#pragma once

#include "support/test_certificates.h"

#include <QByteArray>
#include <QList>
#include <QSsl>
#include <QStringList>
#include <QTcpServer>

#include <memory>
#include <optional>

class QSslSocket;

namespace kv::test {

// What a TLS client offered in its first handshake message, read from the wire before the
// server's TLS takes over the connection.
struct ClientHello {
    quint16 legacyVersion = 0;
    QByteArray serverName;          // SNI host name, empty when none was sent
    QList<QByteArray> protocols;    // ALPN names offered
    QList<quint16> supportedVersions; // from the supported_versions extension
};

// A scripted TLS server on 127.0.0.1. Each accepted connection takes the next exchange of the
// script; the server records what the client offered and sent.
class IconTlsServer : public QTcpServer {
    Q_OBJECT
public:
    struct Exchange {
        enum class Kind {
            answer, // TLS, then the response once the request head has arrived
            silent, // accept the connection and never say anything
            hangUp, // close the connection at once, before TLS
        } kind = Kind::answer;
        QByteArray response;
        enum class Close {
            notify, // close_notify, then the connection is closed
            abrupt, // the TCP connection is closed without close_notify
            never,  // stays open
        } close = Close::notify;
    };

    struct Seen {
        std::optional<ClientHello> hello;
        bool encrypted = false;
        QByteArray negotiatedProtocol;
        QSsl::SslProtocol protocol = QSsl::UnknownProtocol;
        QByteArray request; // the request head, once complete
    };

    explicit IconTlsServer(TestCertificates certificates);
    ~IconTlsServer() override;

    quint16 port() const { return serverPort(); }
    void script(QList<Exchange> exchanges) { m_script = std::move(exchanges); }

    QList<Seen> seen; // one per accepted connection, in order

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void beginTls(qintptr descriptor, int index, const Exchange& exchange);
    void respond(QSslSocket* socket, const Exchange& exchange);

    TestCertificates m_certificates;
    QList<Exchange> m_script;
    QList<qintptr> m_heldDescriptors;
};

// Parses the first TLS record of a connection; nothing when it is not a complete ClientHello.
std::optional<ClientHello> parseClientHello(const QByteArray& record);

} // namespace kv::test
