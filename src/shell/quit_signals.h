#pragma once

#include <QObject>

class QSocketNotifier;

namespace kv {

// SIGTERM and SIGINT as a Qt signal: the handler only writes a byte to a pipe, and the event
// loop reads it and asks for the ordinary quit (which locks the vault first). One per process.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;
    bool isInstalled() const { return m_notifier != nullptr; }

signals:
    void quitRequested();

private:
    void drain();
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace kv
