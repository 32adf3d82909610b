#pragma once

#include <QWidget>

namespace kv {

class VaultOverflow;

// Content set on the raised key-metal panel: corner radius 16, face panel. The rectangle is the
// panel's face; its shadows fall outside (see VaultOverflow).
class VaultPanel : public QWidget {
    Q_OBJECT
public:
    explicit VaultPanel(QWidget* parent = nullptr);
    static constexpr double cornerRadius = 16;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLook(QPainter& painter);
    VaultOverflow* m_overflow = nullptr;
};

} // namespace kv
