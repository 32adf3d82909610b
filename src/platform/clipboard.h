#pragma once

#include "platform/clock.h"

#include <QClipboard>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <optional>

class QMimeData;

namespace kv {

// The system clipboard as the program sees it: plain text, concealed writes that clipboard
// managers skip, and a change counter of our own (the toolkit offers a change signal, not a
// count). Main thread only. The program's one is made by its start-up (PlatformServices), which
// also clears our secret when the program quits, and handed to what copies.
class Clipboard : public QObject {
    Q_OBJECT
public:
    // The marker Linux clipboard managers and history tools honour.
    static inline const QString passwordManagerHintType = QStringLiteral("x-kde-passwordManagerHint");
    // The convention other desktops' history tools honour; carried as well, with empty data.
    static inline const QString concealedType = QStringLiteral("org.nspasteboard.ConcealedType");

    // backing is normally the application's clipboard; timed clearing runs on scheduler.
    Clipboard(QClipboard* backing, Scheduler& scheduler, QObject* parent = nullptr);
    // Clears our own secret if it is still there.
    ~Clipboard() override;

    // Moves on every change of the clipboard's content, ours included.
    qint64 changeCount() const { return m_count; }

    std::optional<QString> text() const;
    // True when the current content carries either concealed marker.
    bool isConcealed() const;

    // Replaces the content with text marked as concealed and clears it after lifetime unless the
    // clipboard changed meanwhile. An empty text writes nothing and answers false.
    bool writeConcealed(const QString& text, std::chrono::milliseconds lifetime);

    // Replaces the content with plain text (the clipboard only, never the X11 PRIMARY
    // selection). An empty text writes nothing and answers false.
    bool writePlain(const QString& text);

    // Clears the clipboard when its content is still the one it had at count.
    void clearIfUnchanged(qint64 count);

    // Clears the clipboard when it still holds our concealed write (on quit: otherwise the
    // secret would outlive its promised lifetime in a clipboard manager or the next program).
    void clearOwnSecret();

    // The X11 PRIMARY selection, where selected text lands without any copy command.
    bool supportsSelection() const;
    std::optional<QString> selectionText() const;
    // Empties the selection when we own it (another program's selection is not ours to touch).
    void clearSelection();

signals:
    // The clipboard's content changed (the counter has already moved).
    void changed();
    void selectionChanged();

private:
    void onBackingChanged(QClipboard::Mode mode);

    QPointer<QClipboard> m_backing;
    Scheduler& m_scheduler;
    qint64 m_count = 0;
    // Our last concealed write while the clipboard still holds it; the toolkit deletes the data
    // when it is replaced, which clears this pointer.
    QPointer<QMimeData> m_own;
};

} // namespace kv
