#pragma once

#include <QObject>
#include <QString>

namespace kv {

// Ends one pending owner check: the verifier fires it, the evaluation watches it.
class PromptCancellation : public QObject {
    Q_OBJECT
public:
    bool isCancelled() const { return m_cancelled; }
    void cancel() {
        if (m_cancelled) return;
        m_cancelled = true;
        emit cancelled();
    }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

// What the owner sees of a PAM conversation. The dialog implements it; tests script it, so the
// verifier runs without a display.
class OwnerPrompt : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Shows the prompt with the translated reason.
    virtual void open(const QString& reason) = 0;
    // Relays a message of the PAM stack ("Place your finger on the reader").
    virtual void showMessage(const QString& text, bool isError) = 0;
    // Asks for one answer; it comes back through answered(), or cancelled() when the owner gives up.
    virtual void ask(const QString& prompt, bool echo) = 0;
    // Closes the prompt without emitting cancelled().
    virtual void close() = 0;

signals:
    // The text may be a password: connect directly, never queued, and keep no copy.
    void answered(const QString& text);
    void cancelled();
};

} // namespace kv
