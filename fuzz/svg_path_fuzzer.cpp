// SVG path data as the brand marks carry it. The parser ends quietly on anything malformed; the
// outline starts with a move, and its bounds hold every point the outline passes through while
// staying within the points that define it (a curve never leaves its control points' box).
#include "fuzz_support.h"

#include "icons/svg_path.h"

#include <algorithm>
#include <cmath>

using namespace kv;

namespace {

bool finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SvgPath path = SvgPath::parse(text);
    if (path.isEmpty()) return 0;
    if (path.elements().front().kind != SvgPath::Kind::move) fuzz::broken("an outline that does not start with a move");

    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY, scale = 1;
    const auto include = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        scale = std::max({scale, std::abs(p.x()), std::abs(p.y())});
    };
    for (const SvgPath::Element& e : path.elements()) {
        if (!finite(e.to) || !finite(e.c1) || !finite(e.c2)) return 0; // numbers near the end of the range
        include(e.to);
        if (e.kind == SvgPath::Kind::cubic) {
            include(e.c1);
            include(e.c2);
        }
    }
    const QRectF bounds = path.bounds();
    const double slack = 1e-9 * scale;
    for (const SvgPath::Element& e : path.elements()) {
        const QPointF p = e.to;
        if (p.x() < bounds.left() - slack || p.x() > bounds.right() + slack || p.y() < bounds.top() - slack ||
            p.y() > bounds.bottom() + slack)
            fuzz::broken("a point of the outline outside its bounds");
    }
    if (bounds.left() < left - slack || bounds.right() > right + slack || bounds.top() < top - slack ||
        bounds.bottom() > bottom + slack)
        fuzz::broken("bounds past the outline's defining points");
    return 0;
}
