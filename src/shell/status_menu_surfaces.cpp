/*
 * Paints three passive pieces of the status panel: the sunken well behind a group of rows, the
 * outline over the card and the magnifying glass beside the search field. Each widget keeps only a
 * reference to the theme, which must outlive it, and asks it for the current appearance on every
 * paint. A repaint is therefore enough to follow a switch between light and dark.
 */
#include "shell/status_menu_surfaces.h"

#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_finishes.h"
#include "design/vault_palette.h"
#include "design/vault_shape.h"
#include "shell/status_menu_paint.h"
#include "shell/status_menu_view.h"

#include <QPainter>

#include <optional>

namespace kv {

namespace {

QColor resolved(const AdaptiveColor& color, const Theme& theme) { return color.resolve(theme.isDark()); }

} // namespace

// --- StatusWell ------------------------------------------------------------------------------

StatusWell::StatusWell(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {}

void StatusWell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    VaultWellFinish well{VaultShape::roundedRectangle(12), false, std::nullopt, VaultPalette::keyRim(), false};
    well.paint(p, rect(), m_theme.env(VaultFinish::deviceScale(p)));
}

// --- CardBorder ------------------------------------------------------------------------------

CardBorder::CardBorder(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    // The border lies over the whole card, so without this it would take the clicks and hovers
    // meant for the rows beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CardBorder::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Shares its radius with the background clip in StatusMenuView::paintEvent, so both corners
    // change together.
    VaultFinish::strokeInside(p, rect(), VaultShape::roundedRectangle(StatusMenuView::cornerRadius),
                              resolved(VaultPalette::line(), m_theme), 1);
}

// --- SearchGlyph -----------------------------------------------------------------------------

SearchGlyph::SearchGlyph(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) { setFixedSize(18, 18); }

void SearchGlyph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Symbols::paint(p, QStringLiteral("magnifyingglass"), rect(), resolved(VaultPalette::muted(), m_theme),
                   mediumWeight);
}

} // namespace kv
