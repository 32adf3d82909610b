/*
 * Reads and writes the system clipboard through a QClipboard, counts its content changes and takes
 * concealed text away again after a delay. A concealed write hands the count it produced to a
 * scheduled call, which clears the clipboard only if the count has not moved since. m_own points
 * at the data of that write, so that the toolkit's notice of it is not counted twice and the
 * destructor can tell our secret from other content. The selection has its own signal and leaves
 * the count alone.
 */
#include "platform/clipboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

namespace kv {

Clipboard::Clipboard(QClipboard* backing, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_backing(backing), m_scheduler(scheduler) {
    if (m_backing) connect(m_backing, &QClipboard::changed, this, &Clipboard::onBackingChanged);
}

Clipboard::~Clipboard() { clearOwnSecret(); }

void Clipboard::onBackingChanged(QClipboard::Mode mode) {
    if (mode == QClipboard::Selection) {
        emit selectionChanged();
        return;
    }
    if (mode != QClipboard::Clipboard) return;
    // The toolkit's notice of our own write: writeConcealed has counted it already.
    if (m_own && m_backing && m_backing->mimeData(QClipboard::Clipboard) == m_own.data()) return;
    ++m_count;
    emit changed();
}

std::optional<QString> Clipboard::text() const {
    if (!m_backing) return std::nullopt;
    const QMimeData* data = m_backing->mimeData(QClipboard::Clipboard);
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

bool Clipboard::isConcealed() const {
    if (!m_backing) return false;
    const QMimeData* data = m_backing->mimeData(QClipboard::Clipboard);
    return data && (data->hasFormat(passwordManagerHintType) || data->hasFormat(concealedType));
}

bool Clipboard::writeConcealed(const QString& text, std::chrono::milliseconds lifetime) {
    if (text.isEmpty() || !m_backing) return false;
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(passwordManagerHintType, QByteArrayLiteral("secret"));
    data->setData(concealedType, QByteArray());
    // Set before setMimeData, because the notice can arrive inside that call and onBackingChanged
    // must already recognise the data.
    m_own = data;
    m_backing->setMimeData(data, QClipboard::Clipboard); // takes ownership
    // Reading back another object means the write did not take hold: the count still moves, but no
    // clearing is scheduled.
    if (m_backing->mimeData(QClipboard::Clipboard) != data) {
        m_own = nullptr;
        ++m_count;
        emit changed();
        return false;
    }
    ++m_count;
    // With the count at 4 this write makes it 5; if another copy makes it 6 meanwhile,
    // clearIfUnchanged(5) leaves that copy alone.
    const qint64 written = m_count;
    // The call can outlive this object, hence the QPointer.
    m_scheduler.after(lifetime, [self = QPointer<Clipboard>(this), written] {
        if (self) self->clearIfUnchanged(written);
    });
    emit changed();
    return true;
}

bool Clipboard::writePlain(const QString& text) {
    if (text.isEmpty() || !m_backing) return false;
    auto* data = new QMimeData;
    data->setText(text);
    const qint64 before = m_count;
    m_backing->setMimeData(data, QClipboard::Clipboard); // takes ownership; counted by its notice
    const bool written = m_backing->mimeData(QClipboard::Clipboard) == data;
    // A toolkit that gives no notice of its own write still changed the content.
    if (m_count == before) {
        ++m_count;
        emit changed();
    }
    return written;
}

void Clipboard::clearIfUnchanged(qint64 count) {
    if (m_backing && m_count == count) m_backing->clear(QClipboard::Clipboard);
}

void Clipboard::clearOwnSecret() {
    // Without the test of m_own, a null mimeData() would equal an empty m_own and pass for ours.
    if (m_backing && m_own && m_backing->mimeData(QClipboard::Clipboard) == m_own.data())
        m_backing->clear(QClipboard::Clipboard);
}

bool Clipboard::supportsSelection() const { return m_backing && m_backing->supportsSelection(); }

std::optional<QString> Clipboard::selectionText() const {
    if (!supportsSelection()) return std::nullopt;
    const QMimeData* data = m_backing->mimeData(QClipboard::Selection);
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

void Clipboard::clearSelection() {
    if (supportsSelection() && m_backing->ownsSelection()) m_backing->clear(QClipboard::Selection);
}

} // namespace kv
