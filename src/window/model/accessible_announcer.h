#pragma once

#include "window/model/announcer.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace kv {

class ScreenReaderStatus;

// Speaks through the toolkit's accessibility layer: an object with the alert role carries the
// text as its name and raises an Alert event and a show event (the show event is what the
// toolkit passes on to AT-SPI as a "showing" state change, which screen readers present).
// Only while a screen reader runs and the program has an active window. Main thread.
class AccessibleAnnouncer : public QObject, public Announcer {
    Q_OBJECT
public:
    // hasActiveWindow: whether the program has a window in front that may speak; by default
    // whether the application has a focus window.
    explicit AccessibleAnnouncer(ScreenReaderStatus& status, std::function<bool()> hasActiveWindow = {},
                                 QObject* parent = nullptr);
    ~AccessibleAnnouncer() override;

    void announce(const QString& text) override;

    // The object whose accessible interface carries the spoken text.
    QObject* carrier() const { return m_carrier; }
    // The text it carries now (empty before the first announcement).
    const QString& text() const { return m_text; }
    // How many announcements were raised so far.
    int raised() const { return m_raised; }

private:
    ScreenReaderStatus& m_status;
    std::function<bool()> m_hasActiveWindow;
    QPointer<QObject> m_carrier;
    QString m_text;
    int m_raised = 0;
};

} // namespace kv
