#pragma once

#include "design/finish_params.h"
#include "design/vault_shape.h"

#include <QImage>
#include <QMarginsF>
#include <QPainter>

#include <functional>

namespace kv {

// Painters for the surface finishes. Parameters come resolved (finish_params.h); these only
// draw. Blurs and shadows are our own alpha-mask blur, and finished faces are cached by state.
namespace VaultFinish {

// Device pixels per design point for what this painter paints now (also while a widget is
// rendered into an image of another pixel ratio).
double deviceScale(const QPainter& painter);

// Paints as one group and fades the finished group by opacity (times the painter's own), so
// overlapping parts never add up to more than the group's opacity.
void paintAsGroup(QPainter& painter, const QRectF& bounds, double opacity,
                  const std::function<void(QPainter&)>& paint);

// The one place that maps a design blur radius to a Gaussian sigma (in the same units).
double blurSigma(double radius);

// The shared 256 × 256 grain tile, premultiplied RGBA; a null image when it could not be made.
const QImage& grainTile();
// Builds the tile from its generator; the same bytes on every run.
QImage makeGrainTile();

// Rounds a rectangle's edges to the device pixel grid so hairlines land on whole pixels.
QRectF snapped(const QRectF& rect, double displayScale);

// The shape's border stroked inside its outline.
void strokeInside(QPainter& painter, const QRectF& rect, const VaultShape& shape,
                  const QBrush& brush, double width);

void paintGrain(QPainter& painter, const QRectF& rect);
void paintTopEdge(QPainter& painter, const QRectF& rect, const VaultShape& shape, const QColor& tint,
                  double width);
void paintSoftGlow(QPainter& painter, const QRectF& rect, const VaultShape& shape, double strength,
                   double displayScale);
// The window's backdrop. Copied from a finished image where that gives the same pixels (the
// painter only moved, not scaled but by the device's pixel ratio, not faded, on whole device
// pixels); painted layer by layer otherwise.
void paintBackdrop(QPainter& painter, const QRectF& rect, bool dark);
// The backdrop painted layer by layer, always.
void paintBackdropLayers(QPainter& painter, const QRectF& rect, bool dark);
void paintPane(QPainter& painter, const QRectF& rect, bool dark);
void paintEnamel(QPainter& painter, const QRectF& rect);

void paintRaised(QPainter& painter, const QRectF& rect, const VaultShape& shape,
                 const RaisedFinishParams& params, double displayScale);
void paintRaised(QPainter& painter, const QRectF& rect, const VaultShape& shape, VaultMetal metal,
                 bool pressed, bool lifted, VaultRaisedFace face, const DesignEnv& env);
void paintWell(QPainter& painter, const QRectF& rect, const VaultShape& shape,
               const WellFinishParams& params, double displayScale);

// A 3-pt ring inside the shape, only while the surrounding control has keyboard focus.
void paintKeyboardOutline(QPainter& painter, const QRectF& rect, const VaultShape& shape,
                          const QColor& ink, bool keyboardFocus);

// The same ring for controls whose content reaches their edge (a switch's label, a quiet
// button's glyph): it lies outside the rectangle, its inner edge outsideRingGap away, so it never
// covers the content. The gap is the least the text buttons leave between ring and text (an
// inline button's 6-pt padding less the 3-pt ring). The shape grows with it, corners staying
// concentric.
inline constexpr double ringWidth = 3;
inline constexpr double outsideRingGap = 3;
void paintOutsideKeyboardOutline(QPainter& painter, const QRectF& rect, const VaultShape& shape,
                                 const QColor& ink, bool keyboardFocus);
QMarginsF outsideRingSpill();

// How far past its rectangle a raised face's shadows reach on each side (pass the parameters of
// the state that reaches furthest: resting and lifted).
QMarginsF raisedSpill(const RaisedFinishParams& params);
// How far a well's lit lip and focus halo reach past its rectangle.
QMarginsF wellSpill(const WellFinishParams& params);

// A premultiplied image whose alpha is src's alpha blurred by sigma device pixels and moved
// down by dy device pixels, coloured with color at opacity.
QImage castShadow(const QImage& src, double sigma, double dy, const QColor& color, double opacity);

} // namespace VaultFinish
} // namespace kv
