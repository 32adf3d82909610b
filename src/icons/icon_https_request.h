#pragma once

#include "icons/icon_http_reply.h"
#include "icons/icon_http_response.h"
#include "icons/icon_https_client.h"
#include "icons/icon_resource.h"
#include "platform/clock.h"

#include <QAbstractSocket>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QSslSocket>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace kv {

// One icon exchange: resolve the host, connect to its addresses in turn (at most 3), send the
// request, read the answer. It lives on one thread: every socket signal, timer and resolution
// result is handled there. It answers exactly once, through finished.
class IconHTTPSRequest : public QObject {
    Q_OBJECT
public:
    // Time for the whole exchange, from start to the answer.
    static constexpr std::chrono::milliseconds totalTimeout{6000};
    // Time for one address to finish its TLS handshake while another address remains.
    static constexpr std::chrono::milliseconds attemptTimeout{1200};
    // Addresses tried at most.
    static constexpr qsizetype maximumAddresses = 3;
    // Bytes taken from the connection at a time.
    static constexpr qint64 readSize = 16'384;

    IconHTTPSRequest(std::shared_ptr<const IconHTTPSClient::Configuration> configuration, QUrl url,
                     IconResource resource, QObject* parent = nullptr);
    ~IconHTTPSRequest() override;

    void start();
    // Ends the exchange with nothing; also before start, which then answers nothing at once.
    void cancel();

    bool isFinished() const { return m_finished; }
    // The answer once finished.
    const std::optional<IconHTTPReply>& reply() const { return m_reply; }

signals:
    // A connection to this numeric address is being opened.
    void attempting(const QString& address);
    void finished(const std::optional<IconHTTPReply>& reply);

private:
    void connectNext();
    void onEncrypted(QSslSocket* socket);
    void onReadable(QSslSocket* socket);
    void onClosed(QSslSocket* socket);
    void onFailed(QSslSocket* socket);
    void dropSocket();
    void finish(std::optional<IconHTTPReply> reply);

    std::shared_ptr<const IconHTTPSClient::Configuration> m_configuration;
    QUrl m_url;
    QString m_host;
    IconResource m_resource;
    IconHTTPResponse m_response;

    QFutureWatcher<QStringList>* m_resolution = nullptr;
    QStringList m_alternatives;
    QSslSocket* m_socket = nullptr;
    QString m_address;
    bool m_answered = false; // the current connection finished its TLS handshake
    bool m_started = false;
    bool m_cancelled = false;
    bool m_finished = false;
    std::optional<IconHTTPReply> m_reply;
    ScheduledCall m_total;
    ScheduledCall m_attempt;
};

} // namespace kv
