#pragma once

#include "design/art_response.h"

#include <QWidget>

namespace kv {

class Theme;
class VaultOverflow;

// The icon tile that turns like a key when pressed. The rectangle is the tile at rest; turned
// or grown it reaches past it, into the room VaultOverflow describes. Disabled, it draws at
// AppIcon::disabledOpacity.
class KeyTile : public QWidget {
    Q_OBJECT
public:
    KeyTile(const Theme& theme, double size, QWidget* parent = nullptr);
    ArtResponse& response() const { return *m_response; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter);
    ArtResponse* m_response;
    VaultOverflow* m_overflow = nullptr;
    ArtResponse::Effects m_spillPainted{0, 0, 1};
};

} // namespace kv
