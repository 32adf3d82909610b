#pragma once

#include <QWidget>

namespace kv {

class Theme;
class VaultOverflow;

// Content set on the raised key-metal panel: corner radius 16, face panel. The rectangle is the
// panel's face; its shadows fall outside (see VaultOverflow).
class VaultPanel : public QWidget {
    Q_OBJECT
public:
    // Drawn with theme, repainted on its changes.
    explicit VaultPanel(const Theme& theme, QWidget* parent = nullptr);
    static constexpr double cornerRadius = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The panel's face, painted on itself and on the layer its shadows reach outside on.
    virtual void paintLook(QPainter& painter);
    const Theme& theme() const { return m_theme; }

private:
    const Theme& m_theme;
    VaultOverflow* m_overflow = nullptr;
};

} // namespace kv
