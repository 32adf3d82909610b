/*
 * Answers icon requests from a table of scripted replies in place of the network. Replies are
 * stored and looked up under iconUrlText of the address, so the scripting side and the asking side
 * agree on one spelling. A request is logged, moves the clock, waits if held, checks its token and
 * only then reads the table, so a reply scripted while the request is held still counts. One mutex
 * guards the table, the log and the held requests. The bodies built at the end carry a pixel count
 * that the matching normaliser reads back, so discovery tests can do without real images.
 */
#include "fake_icon_web_fixture.h"

#include "icons/icon_url.h"

#include <QMutexLocker>
#include <qcoro/qcorofuture.h>

namespace kv::test {

namespace {

const char* resourceName(IconResource resource) {
    switch (resource) {
    case IconResource::homepage: return "homepage";
    case IconResource::manifest: return "manifest";
    case IconResource::image: return "image";
    }
    // Reached only by a value outside the enumerators. Without a default label, the compiler can
    // warn when an enumerator is added and not handled.
    return "";
}

} // namespace

void FakeIconWeb::page(const QString& url, const QByteArray& html) {
    reply(url, {200, {{QStringLiteral("content-type"), QStringLiteral("text/html; charset=utf-8")}}, html});
}

void FakeIconWeb::file(const QString& url, const QByteArray& body) {
    reply(url, {200, {{QStringLiteral("content-length"), QString::number(body.size())}}, body});
}

void FakeIconWeb::redirect(const QString& url, const QString& location, int status) {
    reply(url, {status, {{QStringLiteral("location"), location}}, {}});
}

void FakeIconWeb::reply(const QString& url, IconHTTPReply reply) {
    QMutexLocker lock(&m_mutex);
    // A second reply for the same address replaces the first.
    m_replies.insert(iconUrlText(QUrl(url)), std::move(reply));
}

void FakeIconWeb::takeTime(VirtualClock* clock, std::chrono::milliseconds step) {
    QMutexLocker lock(&m_mutex);
    // The clock is borrowed and must outlive the requests. While it is null, requests take no
    // time.
    m_clock = clock;
    m_step = step;
}

void FakeIconWeb::hold(bool holding) {
    QMutexLocker lock(&m_mutex);
    // Turning this off lets later requests through but does not answer those already waiting; they
    // still need release() or a cancelled token.
    m_holding = holding;
}

int FakeIconWeb::release() {
    QList<std::shared_ptr<Waiter>> waiting;
    {
        QMutexLocker lock(&m_mutex);
        // Taking the whole list under the lock leaves requests that arrive from now on for the
        // next release().
        waiting.swap(m_waiting);
    }
    int released = 0;
    for (const auto& waiter : waiting) {
        QMutexLocker lock(&m_mutex);
        // A cancelled request was already finished by its token. The flag is read and set under
        // the mutex on both sides, so the promise is finished once and the request is not counted
        // as released.
        if (waiter->done) continue;
        waiter->done = true;
        waiter->promise.finish();
        ++released;
    }
    return released;
}

int FakeIconWeb::waiting() const {
    QMutexLocker lock(&m_mutex);
    int count = 0;
    // Cancelled waiters stay in the list until the next release(), so they have to be left out
    // here.
    for (const auto& waiter : m_waiting) count += waiter->done ? 0 : 1;
    return count;
}

QStringList FakeIconWeb::log() const {
    QMutexLocker lock(&m_mutex);
    return m_log;
}

QStringList FakeIconWeb::urls() const {
    QStringList out;
    for (const QString& line : log()) out.append(line.section(u' ', 1));
    return out;
}

int FakeIconWeb::count() const {
    QMutexLocker lock(&m_mutex);
    return int(m_log.size());
}

IconFetch FakeIconWeb::fetch() {
    // The function keeps a bare this, so the web must outlive it and the requests made through it.
    return [this](QUrl url, IconResource resource, CancelToken cancel) { return serve(std::move(url), resource, std::move(cancel)); };
}

QCoro::Task<std::optional<IconHTTPReply>> FakeIconWeb::serve(QUrl url, IconResource resource, CancelToken cancel) {
    std::shared_ptr<Waiter> waiter;
    {
        // The lock ends with this block. Held across the co_await below, it would block release()
        // and the cancel callback, the two that can end the wait.
        QMutexLocker lock(&m_mutex);
        m_log.append(QString::fromLatin1(resourceName(resource)) + u' ' + iconUrlText(url));
        if (m_clock) m_clock->advanceBy(m_step);
        if (m_holding) {
            waiter = std::make_shared<Waiter>();
            waiter->promise.start();
            m_waiting.append(waiter);
        }
    }
    if (waiter) {
        QFuture<void> answered = waiter->promise.future();
        // The callback shares ownership of the waiter, which stays valid even after release() has
        // dropped it from the list.
        const quint64 subscription = cancel.subscribe([this, waiter] {
            QMutexLocker lock(&m_mutex);
            if (waiter->done) return;
            waiter->done = true;
            waiter->promise.finish();
        });
        co_await answered;
        cancel.unsubscribe(subscription);
    }
    // A cancelled request gives nothing even when a reply is scripted for its address, whether or
    // not it was held.
    if (cancel.isCancelled()) co_return std::nullopt;
    QMutexLocker lock(&m_mutex);
    const auto found = m_replies.constFind(iconUrlText(url));
    if (found == m_replies.constEnd()) co_return std::nullopt;
    co_return *found;
}

QByteArray imageBody(int pixels, const QString& tag) {
    return QStringLiteral("img:%1:%2").arg(pixels).arg(tag).toUtf8();
}

IconNormalize pixelsFromBody() {
    return [](QByteArray body) -> QCoro::Task<std::optional<WebsiteIconImage::Normalized>> {
        if (!body.startsWith("img:")) co_return std::nullopt;
        bool ok = false;
        // "img:64:a" splits into img, 64 and a, giving 64 pixels; "img:x:a" gives nothing. Zero is
        // passed on as a size, so a test can check how discovery treats it.
        const int pixels = body.split(':').value(1).toInt(&ok);
        if (!ok) co_return std::nullopt;
        co_return WebsiteIconImage::Normalized{pixels, body};
    };
}

} // namespace kv::test
