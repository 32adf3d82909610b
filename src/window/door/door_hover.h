#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace kv {

// Where the door reports the pointer over it. The window's stage takes it and turns it into
// the door's gaze; the door knows nothing more of the stage.
class DoorHover {
public:
    // The pointer moved over the door group (nothing: it left).
    virtual void hover(std::optional<QPointF> pointer, QSizeF stage) = 0;

protected:
    ~DoorHover() = default;
};

} // namespace kv
