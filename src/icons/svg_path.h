#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringView>

#include <vector>

namespace kv {

// A vector outline read from SVG path data, reduced to moves, lines, cubic curves and closes
// (quadratic curves are raised to cubics and arcs approximated by cubics). The painting layer
// turns it into a painter path; the parser itself paints nothing.
class SvgPath {
public:
    enum class Kind { move, line, cubic, close };

    struct Element {
        Kind kind;
        // move and line: to = the point. cubic: c1, c2 and to. close: to = the subpath's start.
        QPointF c1;
        QPointF c2;
        QPointF to;

        bool operator==(const Element&) const = default;
    };

    // Parses path data (commands M m L l H h V v C c S s Q q T t A a Z z). Never fails:
    // malformed data ends the parse, and the outline read up to that point is kept.
    static SvgPath parse(QStringView data);

    const std::vector<Element>& elements() const { return m_elements; }
    bool isEmpty() const { return m_elements.empty(); }

    // The smallest rectangle holding every point of the outline: curves by their extremes, not
    // their control points.
    QRectF bounds() const;

    void moveTo(QPointF to) { m_elements.push_back({Kind::move, {}, {}, to}); }
    void lineTo(QPointF to) { m_elements.push_back({Kind::line, {}, {}, to}); }
    void cubicTo(QPointF c1, QPointF c2, QPointF to) { m_elements.push_back({Kind::cubic, c1, c2, to}); }
    void close(QPointF start) { m_elements.push_back({Kind::close, {}, {}, start}); }

private:
    std::vector<Element> m_elements;
};

} // namespace kv
