#pragma once

#include <QWidget>

namespace kv {

// Content set on the raised key-metal panel: corner radius 16, face panel.
class VaultPanel : public QWidget {
    Q_OBJECT
public:
    explicit VaultPanel(QWidget* parent = nullptr);
    static constexpr double cornerRadius = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kv
