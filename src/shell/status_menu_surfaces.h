#pragma once

#include <QWidget>

namespace kv {

class Theme;

// A sunken well holding a group of rows.
class StatusWell : public QWidget {
public:
    StatusWell(Theme& theme, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
};

// The card's one-point border, drawn over everything and letting every click through.
class CardBorder : public QWidget {
public:
    CardBorder(Theme& theme, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
};

class SearchGlyph : public QWidget {
public:
    SearchGlyph(Theme& theme, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Theme& m_theme;
};

} // namespace kv
