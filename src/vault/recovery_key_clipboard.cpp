#include "vault/recovery_key_clipboard.h"

#include "platform/text.h"

#include <QTimer>

namespace kv {

RecoveryKeyClipboardGuard::RecoveryKeyClipboardGuard(Clipboard& clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard) {}

RecoveryKeyClipboardGuard::~RecoveryKeyClipboardGuard() { stop(); }

bool RecoveryKeyClipboardGuard::writeConcealed(const QString& text, Clipboard& clipboard,
                                               std::chrono::milliseconds life) {
    return clipboard.writeConcealed(text, life);
}

bool RecoveryKeyClipboardGuard::countsAsPartOf(const QString& text, const QString& secret) {
    const QString piece = text::trimmed(text);
    const qsizetype secretLength = text::graphemeCount(secret);
    const qsizetype pieceLength = text::graphemeCount(piece);
    if (secretLength == 0) return false;
    if (secretLength > 5 ? pieceLength <= 5 : pieceLength < secretLength) return false;
    return secret.contains(piece, Qt::CaseSensitive);
}

bool RecoveryKeyClipboardGuard::protect(const QString& secret, Clipboard& clipboard,
                                        std::chrono::milliseconds life) {
    // Already concealed, our own rewrite included.
    if (clipboard.isConcealed()) return false;
    const std::optional<QString> copied = clipboard.text();
    if (!copied || !countsAsPartOf(*copied, secret)) return false;
    return writeConcealed(*copied, clipboard, life);
}

void RecoveryKeyClipboardGuard::start(std::function<QString()> secret, std::function<void()> copied) {
    stop();
    m_secret = std::move(secret);
    m_copied = std::move(copied);
    m_seen = m_clipboard.changeCount();
    // The toolkit tells us of every change, so no polling; the check runs from the event loop so
    // that it never rewrites the clipboard inside another writer's change.
    m_changes = connect(&m_clipboard, &Clipboard::changed, this,
                        [this] { QTimer::singleShot(0, this, &RecoveryKeyClipboardGuard::check); });
    // Selecting the shown key would put it on the X11 PRIMARY selection with no copy command.
    m_selection = connect(&m_clipboard, &Clipboard::selectionChanged, this,
                          [this] { QTimer::singleShot(0, this, &RecoveryKeyClipboardGuard::checkSelection); });
}

void RecoveryKeyClipboardGuard::stop() {
    disconnect(m_changes);
    disconnect(m_selection);
    m_secret = nullptr;
    m_copied = nullptr;
}

void RecoveryKeyClipboardGuard::check() {
    if (!m_secret) return;
    if (m_clipboard.changeCount() != m_seen) {
        // copied may stop or restart the watch, so it runs last and from a copy.
        const auto copied = m_copied;
        const bool rewritten = protect(m_secret(), m_clipboard, lifetime);
        m_seen = m_clipboard.changeCount();
        if (rewritten && copied) copied();
        return;
    }
    m_seen = m_clipboard.changeCount();
}

void RecoveryKeyClipboardGuard::checkSelection() {
    if (!m_secret) return;
    const std::optional<QString> selected = m_clipboard.selectionText();
    if (selected && countsAsPartOf(*selected, m_secret())) m_clipboard.clearSelection();
}

} // namespace kv
