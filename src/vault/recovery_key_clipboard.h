#pragma once

#include "platform/clipboard.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

namespace kv {

// Keeps a shown recovery key off clipboard histories: copies of it (or of six or more of its
// characters) are rewritten as concealed and cleared after their lifetime. One per sync panel.
class RecoveryKeyClipboardGuard : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds lifetime{45'000};

    // clipboard: the program's, handed down from its start-up; it must outlive the guard.
    explicit RecoveryKeyClipboardGuard(Clipboard& clipboard, QObject* parent = nullptr);
    // Releasing the guard ends its watch; a scheduled clearing outlives it.
    ~RecoveryKeyClipboardGuard() override;

    static bool writeConcealed(const QString& text, Clipboard& clipboard, std::chrono::milliseconds life = lifetime);
    // Rewrites the clipboard's text as concealed when it is (a part of) the secret.
    static bool protect(const QString& secret, Clipboard& clipboard, std::chrono::milliseconds life = lifetime);
    // Whether a copied text counts as part of the secret (white space around it ignored).
    static bool countsAsPartOf(const QString& text, const QString& secret);

    // Watches the clipboard until stop(); secret is asked for afresh at every check, copied is
    // called after every protection.
    void start(std::function<QString()> secret, std::function<void()> copied);
    void stop();
    bool isWatching() const { return static_cast<bool>(m_secret); }

private:
    void check();
    void checkSelection();

    Clipboard& m_clipboard;
    qint64 m_seen = 0;
    std::function<QString()> m_secret;
    std::function<void()> m_copied;
    QMetaObject::Connection m_changes;
    QMetaObject::Connection m_selection;
};

} // namespace kv
