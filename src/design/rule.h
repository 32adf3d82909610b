#pragma once

#include <QWidget>

#include <utility>

namespace kv {

class Theme;

// A horizontal hairline: one device pixel in line at 0.58, or 1 pt opaque under increased
// contrast; always a 1 pt high frame.
class Rule : public QWidget {
    Q_OBJECT
public:
    explicit Rule(const Theme& theme, QWidget* parent = nullptr);
    // Height in points and opacity of the drawn line.
    static std::pair<double, double> line(double displayScale, bool usesSoftEdges);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

} // namespace kv
