#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace kv {

class ArtResponse;
class Theme;

// Artwork that answers the pointer (brighter and larger on hover, darker and smaller when
// pressed; with keyTurn it also turns a little, like a key): the artwork is drawn by a function
// into the frame's square and repainted on the theme's changes. Hidden from assistive
// technologies.
class ArtFrame : public QWidget {
    Q_OBJECT
public:
    using Art = std::function<void(QPainter&, const QRectF&)>;

    ArtFrame(Theme& theme, double side, bool keyTurn, Art art, QWidget* parent = nullptr);

    ArtResponse& response() const { return *m_response; }

    // The program's mark in theme's fingerprint colours, and the program's icon tile inset as
    // the app icon is.
    static Art fingerprint(const Theme& theme);
    static Art appIcon();
    // Another widget's drawing (a login icon); the widget stays hidden and repaints reach the
    // frame through repaint().
    static Art widget(QWidget* drawn);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Art m_art;
    ArtResponse* m_response;
};

} // namespace kv
