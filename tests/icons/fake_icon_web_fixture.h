#pragma once

#include "icons/icon_discovery.h"
#include "support/virtual_time.h"

#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPromise>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

namespace kv::test {

// A web of scripted answers behind the icon fetch function: what the icon HTTPS client would
// answer for each address (a 200 with a body, or a redirect), nothing for every other address.
// It logs every request. Safe to call from the store's thread while the test thread scripts it.
class FakeIconWeb {
public:
    void page(const QString& url, const QByteArray& html);
    void file(const QString& url, const QByteArray& body);
    void redirect(const QString& url, const QString& location, int status = 301);
    void reply(const QString& url, IconHTTPReply reply);

    // Each request moves this clock forward by step before it is answered.
    void takeTime(VirtualClock* clock, std::chrono::milliseconds step);

    // While holding, requests wait until release() (or until their token is cancelled).
    void hold(bool holding);
    // Answers every waiting request; returns how many there were.
    int release();
    int waiting() const;

    // "<resource> <url>" for every request, in order.
    QStringList log() const;
    QStringList urls() const;
    int count() const;

    IconFetch fetch();

private:
    struct Waiter {
        QPromise<void> promise;
        bool done = false;
    };

    QCoro::Task<std::optional<IconHTTPReply>> serve(QUrl url, IconResource resource, CancelToken cancel);

    mutable QMutex m_mutex;
    QHash<QString, IconHTTPReply> m_replies;
    QStringList m_log;
    VirtualClock* m_clock = nullptr;
    std::chrono::milliseconds m_step{0};
    bool m_holding = false;
    QList<std::shared_ptr<Waiter>> m_waiting;
};

// A normaliser for discovery tests that reads the image size from the body: "img:<pixels>:<tag>"
// gives that many pixels and the body itself as the PNG; anything else gives nothing.
IconNormalize pixelsFromBody();
QByteArray imageBody(int pixels, const QString& tag);

} // namespace kv::test
