#pragma once

#include <QWidget>

namespace kv {

class Theme;

// The mark as a fingerprint: white in the dark scheme, deep green in the light one.
class VaultFingerprint : public QWidget {
    Q_OBJECT
public:
    VaultFingerprint(const Theme& theme, double size, QWidget* parent = nullptr);
    static QColor ink(bool dark) { return dark ? QColor(255, 255, 255) : QColor(0, 70, 40); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

} // namespace kv
