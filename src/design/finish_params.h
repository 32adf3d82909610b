#pragma once

#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_shape.h"

#include <QColor>
#include <QSizeF>

#include <array>
#include <optional>

namespace kv {

enum class VaultMetal { gold, enamel, key };
enum class VaultRaisedFace { artwork, button, panel };

struct ShadowSpec {
    QColor color;
    double opacity = 0;
    double radius = 0;
    double yOffset = 0;
};

// Every number of a raised face, resolved from its inputs and surroundings.
struct RaisedFinishParams {
    VaultMetal metal = VaultMetal::key;
    VaultRaisedFace face = VaultRaisedFace::artwork;
    bool pressed = false;
    bool lifted = false;
    bool dark = false;
    bool soft = false;
    double hair = 1;
    double k = 1;
    double sheenOpacity = 0;      // s
    double sheenLayerOpacity = 1;
    bool hasGlow = false;
    double glowStrength = 0;
    double glowLayerOpacity = 1;
    double pressShade = 0;        // p
    QColor rim;
    double rimOpacity = 1;
    double rimWidth = 1;
    double topEdgeOpacity = 0;    // t
    double topEdgeWidth = 1;
    std::array<ShadowSpec, 3> shadows; // contact, near, far
};

// Every number of a sunken well.
struct WellFinishParams {
    bool dark = false;
    bool quiet = false;
    bool focused = false;
    double hair = 1;
    QColor fill;
    double lipOpacity = 0;
    std::array<ShadowSpec, 2> innerShadows;
    QColor rim;
    double rimOpacity = 1;
    double rimWidth = 1;
    double topEdgeOpacity = 0;
    double topEdgeWidth = 1;
    QColor ring;
    double ringWidth = 3;
    ShadowSpec halo;
};

namespace FinishParams {
// The rim and drop-shadow colours that belong to a metal, the same in both schemes.
QColor metalRim(VaultMetal metal, bool dark);
QColor metalShade(VaultMetal metal);

// Width of a hairline: one device pixel when soft and the scale is at least 1, else 1 pt.
double hairline(bool soft, double displayScale);

RaisedFinishParams raised(VaultMetal metal, bool pressed, bool lifted, VaultRaisedFace face,
                          const DesignEnv& env);

WellFinishParams well(bool focused, const std::optional<AdaptiveColor>& tint,
                      const AdaptiveColor& rim, bool softEdge, const DesignEnv& env);

// How far down (as a fraction of the height) the top edge's fade reaches.
double topEdgeFade(const QSizeF& size, const VaultShape& shape, double width);
} // namespace FinishParams

} // namespace kv
