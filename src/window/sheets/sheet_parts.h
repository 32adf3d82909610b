#pragma once

#include "design/vault_button.h"
#include "design/text_runs.h"
#include "design/vault_palette.h"

#include <QFont>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

class QLayout;

namespace kv {

class Theme;

// Small pieces the sheets share: labels that follow the theme, glyph labels, button faces with
// content of their own, and the busy indicator.

// A text label in a palette colour, recoloured whenever the theme changes. Its text sits at
// the leading edge (or the trailing one) of the reading direction of the interface, whatever
// the direction of the text itself.
class ThemedLabel : public QLabel {
    Q_OBJECT
public:
    ThemedLabel(const Theme& theme, AdaptiveColor color, const QFont& font, QWidget* parent = nullptr);
    void setColor(AdaptiveColor color);
    // Qt::AlignLeading or Qt::AlignTrailing (or centred), with any vertical alignment.
    void setLogicalAlignment(Qt::Alignment alignment);
    // Lines are counted at no more than the maximum width, where the label will be.
    int heightForWidth(int width) const override { return QLabel::heightForWidth(std::min(width, maximumWidth())); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void recolour();
    void align();
    const Theme& m_theme;
    AdaptiveColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeading | Qt::AlignVCenter;
};

// One glyph of the symbol set, drawn square in a palette colour.
class GlyphView : public QWidget {
    Q_OBJECT
public:
    GlyphView(const Theme& theme, QString symbol, AdaptiveColor color, int side, QWidget* parent = nullptr);
    QString symbol() const { return m_symbol; }
    void setColor(AdaptiveColor color);
    QSize sizeHint() const override { return QSize(m_side, m_side); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
    QString m_symbol;
    AdaptiveColor m_color;
    int m_side;
};

// A glyph beside wrapping text, the glyph on the first line.
class GlyphLabel : public QWidget {
    Q_OBJECT
public:
    GlyphLabel(const Theme& theme, const QString& symbol, AdaptiveColor color, const QFont& font,
               QWidget* parent = nullptr);
    ThemedLabel* label() const { return m_label; }
    GlyphView* glyph() const { return m_glyph; }
    void setText(const QString& text);

private:
    GlyphView* m_glyph;
    ThemedLabel* m_label;
};

// One line of text that shrinks to fit, down to a least scale of its font, then elides (at the
// end of the text's own reading order); with an optional glyph before it. Drawn at half
// strength while disabled, like the buttons it sits on.
class FittingLabel : public QWidget, public TextRunSource {
    Q_OBJECT
public:
    FittingLabel(const Theme& theme, const QString& text, const QFont& font, AdaptiveColor color,
                 QWidget* parent = nullptr);

    QString text() const { return m_text; }
    QString symbol() const { return m_symbol; }
    double textOpacity() const { return m_opacity; }
    // The glyph's own colour when it has one; otherwise it takes the text's.
    std::optional<QColor> fixedGlyphColor() const { return m_glyphColor; }
    AdaptiveColor color() const { return m_color; }
    void setText(const QString& text);
    void setSymbol(const QString& symbol) { m_symbol = symbol; updateGeometry(); update(); }
    void setColor(AdaptiveColor color) { m_color = color; update(); }
    void setFixedGlyphColor(std::optional<QColor> color) { m_glyphColor = color; update(); }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; update(); }
    void setTextOpacity(double opacity) { m_opacity = opacity; update(); }
    // The white line under the text of a gold button.
    void setEngraved(bool engraved) { m_engraved = engraved; update(); }
    // Two lines let a text that does not fit one line even at its least scale wrap once
    // instead of being cut (at that scale); one by default.
    void setMaximumLines(int lines);
    // Whether the text takes more than one line at this width.
    bool wrapsAt(int width) const;

    // The font the text is drawn in at the given width.
    QFont fittedFont(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return m_maxLines > 1; }
    int heightForWidth(int width) const override;
    QList<TextRun> textRuns() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int glyphSide() const;
    // The room for the text: the width less the glyph's.
    int textRoom() const;
    const Theme& m_theme;
    QString m_text;
    QString m_symbol;
    AdaptiveColor m_color;
    std::optional<QColor> m_glyphColor;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    double m_opacity = 1;
    static constexpr double leastScale = 0.8;
    int m_maxLines = 1;
    bool m_engraved = false;
};

// The button look of VaultButton with a face of its own widgets. The content lets clicks
// through to the button; the button is checkable only to carry the selected state, which its
// owner sets (a click never toggles it).
class VaultContentButton : public VaultButton {
    Q_OBJECT
public:
    VaultContentButton(const Theme& theme, QWidget* content, Kind kind, QWidget* parent = nullptr);
    QWidget* content() const { return m_content; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void nextCheckState() override {}

private:
    QWidget* m_content;
};

// A button with a glyph and a one-line label in the kind's text colour.
VaultContentButton* symbolButton(const Theme& theme, const QString& symbol, const QString& text,
                                 VaultButton::Kind kind, QWidget* parent = nullptr);
// The label of a button made by symbolButton.
FittingLabel* faceOf(const VaultContentButton* button);

// A small indeterminate progress indicator: spokes that turn while it is visible (and stand
// still under reduce motion).
class BusyIndicator : public QWidget {
    Q_OBJECT
public:
    explicit BusyIndicator(const Theme& theme, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(16, 16); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    const Theme& m_theme;
    QTimer m_timer;
    int m_step = 0;
};

// The bottom bar's surface: the pane finish with the bar light along its top edge.
class BarSurface : public QWidget {
    Q_OBJECT
public:
    explicit BarSurface(const Theme& theme, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

// The backdrop finish behind a whole sheet.
class BackdropSurface : public QWidget {
    Q_OBJECT
public:
    explicit BackdropSurface(const Theme& theme, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Theme& m_theme;
};

// Contents margins that follow the reading direction: leading is left in left-to-right text
// and right in right-to-left text, now and after every change of direction of the widget.
void setDirectionalMargins(QWidget* widget, QLayout* layout, int leading, int top, int trailing, int bottom);

// Keeps a callback in step with the theme for the lifetime of a widget.
void onThemeChange(const Theme& theme, QWidget* widget, std::function<void()> update);

} // namespace kv
