#pragma once

#include "platform/pam_protocol.h"

#include <QByteArray>

namespace kv::pam {

// Splits the helper's byte stream into frames (pam_protocol.h) as the bytes arrive, in pieces of
// any size. A header that announces more than maxPayload breaks the stream for good.
class FrameReader {
public:
    enum class State { needMore, frame, broken };

    void feed(QByteArrayView bytes) {
        if (m_state != State::broken) m_buffer.append(bytes);
    }

    // The next complete frame (then type() and payload() hold it), needMore, or broken.
    State next();

    char type() const { return m_type; }
    const QByteArray& payload() const { return m_payload; }
    void clear();

private:
    QByteArray m_buffer;
    QByteArray m_payload;
    char m_type = 0;
    State m_state = State::needMore;
};

} // namespace kv::pam
