/*
 * Reads SVG path data from left to right into a flat list of absolute moves, lines, cubics and
 * closes, and measures that list. SvgPath::parse holds the pen and the current command and pulls
 * numbers and flags from Reader, whose position passes a token only when the token is valid. Arcs
 * go through appendArc, which adds its own segments to the same path. A segment is added only
 * after all its values have been read, so a bad token leaves the earlier elements whole. bounds
 * replays the list with a pen of its own and relies on each element starting where the one before
 * it ended.
 */
#include "icons/svg_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kv {

namespace {

constexpr double pi = std::numbers::pi;

bool isSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u','; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isCommand(char16_t c) { return QStringView(u"MmLlHhVvCcSsQqTtAaZz").contains(QChar(c)); }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Mirrors point through about: (4, 0) about (4, 4) gives (4, 8).
QPointF reflect(QPointF point, QPointF about) { return 2 * about - point; }

// A cursor over the path text. It holds only a view, so the text must outlive it.
class Reader {
public:
    explicit Reader(QStringView data) : m_data(data) {}

    void skipSeparators() {
        while (m_at < m_data.size() && isSeparator(m_data[m_at].unicode())) ++m_at;
    }
    bool atEnd() const { return m_at >= m_data.size(); }
    // The NUL given at the end is no letter, digit or flag, so a caller that tests the character
    // needs no separate end check.
    char16_t peek() const { return atEnd() ? u'\0' : m_data[m_at].unicode(); }
    // Has no bounds check of its own; call it only after peek has returned a real character.
    void advance() { ++m_at; }

    // One number: optional sign, digits with at most one point, optional exponent. A sign or a
    // second point ends it, so "1-2" and "0.5.5" are two numbers each.
    std::optional<double> number() {
        skipSeparators();
        const qsizetype begin = m_at;
        qsizetype i = m_at;
        // Reads beyond the end as NUL, which stops the digit loops below without a length test in
        // each.
        const auto at = [&](qsizetype k) { return k < m_data.size() ? m_data[k].unicode() : u'\0'; };
        if (at(i) == u'+' || at(i) == u'-') ++i;
        // Counts digits on both sides of the point, so "5." and ".5" pass the test below while "-"
        // or "." alone fails.
        int digits = 0;
        while (isDigit(at(i))) ++i, ++digits;
        if (at(i) == u'.') {
            ++i;
            while (isDigit(at(i))) ++i, ++digits;
        }
        if (digits == 0) return std::nullopt;
        if (at(i) == u'e' || at(i) == u'E') {
            // An exponent letter must be followed by digits. "1e" is refused as a whole, not read
            // as 1 with a stray letter left over.
            qsizetype k = i + 1;
            if (at(k) == u'+' || at(k) == u'-') ++k;
            if (!isDigit(at(k))) return std::nullopt;
            while (isDigit(at(k))) ++k;
            i = k;
        }
        bool ok = false;
        const double value = m_data.sliced(begin, i - begin).toString().toDouble(&ok);
        // Text of the right form can still be too large for a double, such as "1e999"; it counts
        // as malformed so that no infinity enters the outline.
        if (!ok || !std::isfinite(value)) return std::nullopt;
        // The cursor moves past the number only here, after every check has passed.
        m_at = i;
        return value;
    }

    // An arc flag: exactly one character "0" or "1", separators allowed before it.
    std::optional<bool> flag() {
        // Taking a single character lets packed arc data be read: in "0110 5" the flags are 0 and
        // 1, and the end point is then (10, 5).
        skipSeparators();
        const char16_t c = peek();
        if (c != u'0' && c != u'1') return std::nullopt;
        advance();
        return c == u'1';
    }

private:
    QStringView m_data;
    qsizetype m_at = 0;
};

// The SVG implementation notes' centre parameterisation, drawn as cubic segments of equal angle.
void appendArc(SvgPath& path, QPointF from, double rx, double ry, double rotationDegrees, bool large, bool sweep,
               QPointF to) {
    // Only the size of a radius matters, so a negative one is used without its sign.
    rx = std::abs(rx);
    ry = std::abs(ry);
    // A zero radius would cause a division by zero below, and equal ends fix no centre. The line
    // keeps the outline ending at to.
    if (rx == 0 || ry == 0 || from == to) {
        path.lineTo(to);
        return;
    }
    const double phi = rotationDegrees * pi / 180;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);
    const double dx = (from.x() - to.x()) / 2;
    const double dy = (from.y() - to.y()) / 2;
    // Half the chord, turned into the ellipse's own axes with the chord's midpoint as origin. In
    // that frame from is (x1, y1) and to is (-x1, -y1).
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Above 1 the radii are too short to reach both ends, and both grow by the same factor until
    // they just do. From (0, 0) to (10, 0) with radii 3, lambda is 25/9, the factor is 5/3 and the
    // radii become 5.
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double numerator = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double denominator = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // When the radii only just reach, rounding can push the numerator slightly below zero; the
    // clamp keeps the square root from giving NaN.
    double coefficient = std::sqrt(std::max(0.0, numerator / denominator));
    // Two ellipses of this size generally pass through both ends, with centres on opposite sides
    // of the chord. The two flags together pick one through this sign.
    if (large == sweep) coefficient = -coefficient;
    const double cx1 = coefficient * rx * y1 / ry;
    const double cy1 = -coefficient * ry * x1 / rx;
    const QPointF centre(cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2,
                         sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2);

    // Signed angle from u to v, between -pi and pi, taken from their cross and dot products; the
    // vectors need not have unit length.
    const auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double start = angle(1, 0, ux, uy);
    double extent = angle(ux, uy, vx, vy);
    // The angle function gives the turn of at most half a circle, whose direction may be the wrong
    // one. A full turn is added or taken away to match sweep: without sweep, pi/2 becomes -3pi/2.
    if (!sweep && extent > 0) extent -= 2 * pi;
    if (sweep && extent < 0) extent += 2 * pi;

    // Coordinates near the end of the double range overflow the centre construction; such an arc
    // is drawn as the straight line that a zero radius gives.
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()) ||
        !std::isfinite(start) || !std::isfinite(extent)) {
        path.lineTo(to);
        return;
    }
    // A hair of tolerance so that a quarter turn that rounding made a little longer stays one piece.
    const int pieces = std::max(1, int(std::ceil(std::abs(extent) / (pi / 2) - 1e-9)));
    // Each piece spans about a quarter turn at most, so a half circle takes 2 pieces and three
    // quarters take 3. The sign of extent carries over, so delta is negative for an arc without
    // sweep.
    const double delta = extent / pieces;
    // Length of the control handles as a multiple of the tangent, about 0.5523 for a quarter turn.
    // It has the sign of delta, so the handles point the right way in both directions.
    const double alpha = 4.0 / 3.0 * std::tan(delta / 4);
    const auto point = [&](double theta) {
        const double ex = rx * std::cos(theta);
        const double ey = ry * std::sin(theta);
        return centre + QPointF(cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey);
    };
    // The derivative of point by theta, so its length grows with the radii and alpha needs no
    // further scaling.
    const auto tangent = [&](double theta) {
        const double ex = -rx * std::sin(theta);
        const double ey = ry * std::cos(theta);
        return QPointF(cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey);
    };
    for (int i = 0; i < pieces; ++i) {
        const double a = start + i * delta;
        const double b = a + delta;
        // The last piece ends at the given point itself, not at a computed one, so rounding leaves
        // no gap before the next segment.
        const QPointF end = i + 1 == pieces ? to : point(b);
        path.cubicTo(point(a) + alpha * tangent(a), point(b) - alpha * tangent(b), end);
    }
}

// Parameters where one coordinate of a cubic has a turning point inside (0, 1).
void cubicExtremes(double p0, double p1, double p2, double p3, std::vector<double>& out) {
    // These are the coefficients of a third of the derivative, a*t*t + b*t + c. For 0, 3, 3, 0
    // they are 0, -6 and 3, so the turning point is at t = 0.5, where the curve reaches 2.25.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    const auto keep = [&](double t) {
        // The ends are left out because bounds includes the end points of each element itself.
        if (t > 0 && t < 1) out.push_back(t);
    };
    // With a close to zero the quadratic formula would divide by almost nothing, so the linear
    // equation is solved instead. If b vanishes too, there is no single turning point to report.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) keep(-c / b);
        return;
    }
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) return;
    const double root = std::sqrt(discriminant);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
}

QPointF cubicAt(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

} // namespace

SvgPath SvgPath::parse(QStringView data) {
    SvgPath path;
    Reader reader(data);
    char16_t command = 0;
    // The last command carried out. S and T consult it to decide whether a stored control point
    // still applies.
    char16_t previous = 0;
    QPointF current;
    QPointF start;
    QPointF lastCubicControl;
    QPointF lastQuadControl;
    bool subpathOpen = false;

    // A drawing command right after a close (or before any move) starts its subpath where the
    // pen stands.
    const auto beginSegment = [&] {
        if (!subpathOpen) {
            path.moveTo(current);
            start = current;
            subpathOpen = true;
        }
    };

    while (true) {
        reader.skipSeparators();
        if (reader.atEnd()) break;
        const char16_t c = reader.peek();
        if (isLetter(c)) {
            if (!isCommand(c)) break;
            reader.advance();
            // The command stays in force until another letter comes, so "L1 1 2 2" draws two
            // lines.
            command = c;
            if (command == u'Z' || command == u'z') {
                // Only an open subpath is closed, so "ZZ" adds one close. Either way the pen
                // returns to the subpath's start, from which a following relative command is
                // measured.
                if (subpathOpen) path.close(start);
                subpathOpen = false;
                current = start;
                previous = command;
                continue;
            }
        } else if (command == 0 || command == u'Z' || command == u'z') {
            // A number before any command, or numbers after a close.
            break;
        }

        const bool relative = command >= u'a' && command <= u'z';
        // Fixed once per segment, so all points of a relative curve are measured from the pen
        // position at its start, not from each other.
        const QPointF origin = relative ? current : QPointF();
        const auto readPoint = [&]() -> std::optional<QPointF> {
            const auto x = reader.number();
            if (!x) return std::nullopt;
            const auto y = reader.number();
            if (!y) return std::nullopt;
            return origin + QPointF(*x, *y);
        };

        switch (command) {
        case u'M':
        case u'm': {
            const auto to = readPoint();
            if (!to) return path;
            path.moveTo(*to);
            current = start = *to;
            subpathOpen = true;
            previous = command;
            // Further pairs without a letter are lines.
            command = command == u'M' ? u'L' : u'l';
            // Skips the assignment at the end of the loop, which would otherwise record the line
            // command just set for the pairs that follow.
            continue;
        }
        case u'L':
        case u'l': {
            const auto to = readPoint();
            if (!to) return path;
            // Called only after the values have been read, so a malformed command leaves no lone
            // move behind.
            beginSegment();
            path.lineTo(*to);
            current = *to;
            break;
        }
        case u'H':
        case u'h': {
            const auto x = reader.number();
            if (!x) return path;
            beginSegment();
            current = QPointF(relative ? current.x() + *x : *x, current.y());
            path.lineTo(current);
            break;
        }
        case u'V':
        case u'v': {
            const auto y = reader.number();
            if (!y) return path;
            beginSegment();
            current = QPointF(current.x(), relative ? current.y() + *y : *y);
            path.lineTo(current);
            break;
        }
        case u'C':
        case u'c': {
            const auto c1 = readPoint();
            // Each read runs only if the one before it succeeded, so testing the last result
            // covers all three.
            const auto c2 = c1 ? readPoint() : std::nullopt;
            const auto to = c2 ? readPoint() : std::nullopt;
            if (!to) return path;
            beginSegment();
            path.cubicTo(*c1, *c2, *to);
            lastCubicControl = *c2;
            current = *to;
            break;
        }
        case u'S':
        case u's': {
            const auto c2 = readPoint();
            const auto to = c2 ? readPoint() : std::nullopt;
            if (!to) return path;
            // The first control point mirrors the previous curve's second one only right after a
            // cubic command. After anything else the stored point is stale, and the pen position
            // is used.
            const bool follows = QStringView(u"CcSs").contains(QChar(previous));
            const QPointF c1 = follows ? reflect(lastCubicControl, current) : current;
            beginSegment();
            path.cubicTo(c1, *c2, *to);
            lastCubicControl = *c2;
            current = *to;
            break;
        }
        case u'Q':
        case u'q':
        case u'T':
        case u't': {
            std::optional<QPointF> control;
            if (command == u'Q' || command == u'q') {
                control = readPoint();
                if (!control) return path;
            } else {
                const bool follows = QStringView(u"QqTt").contains(QChar(previous));
                control = follows ? reflect(lastQuadControl, current) : current;
            }
            const auto to = readPoint();
            if (!to) return path;
            beginSegment();
            // Raises the quadratic to an equal cubic by placing each control point two thirds of
            // the way from an end to the single control. From (0, 0) over (3, 3) to (6, 0) they
            // are (2, 2) and (4, 2).
            path.cubicTo(current + 2.0 / 3.0 * (*control - current), *to + 2.0 / 3.0 * (*control - *to), *to);
            // Stored for T as well, so in a run of T commands each mirrors the control worked out
            // for the one before.
            lastQuadControl = *control;
            current = *to;
            break;
        }
        case u'A':
        case u'a': {
            const auto rx = reader.number();
            const auto ry = rx ? reader.number() : std::nullopt;
            const auto rotation = ry ? reader.number() : std::nullopt;
            const auto large = rotation ? reader.flag() : std::nullopt;
            const auto sweep = large ? reader.flag() : std::nullopt;
            const auto to = sweep ? readPoint() : std::nullopt;
            if (!to) return path;
            beginSegment();
            appendArc(path, current, *rx, *ry, *rotation, *large, *sweep, *to);
            current = *to;
            break;
        }
        default:
            return path;
        }
        previous = command;
    }
    return path;
}

QRectF SvgPath::bounds() const {
    if (m_elements.empty()) return {};
    // Seeded from the first element, not from zero, so the origin counts only if the outline
    // reaches it.
    double left = m_elements.front().to.x();
    double right = left;
    double top = m_elements.front().to.y();
    double bottom = top;
    const auto include = [&](QPointF p) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    };
    // The origin is only a placeholder: an outline from parse begins with a move, which sets the
    // pen before any cubic needs it.
    QPointF current;
    std::vector<double> extremes;
    for (const Element& e : m_elements) {
        if (e.kind == Kind::cubic) {
            extremes.clear();
            cubicExtremes(current.x(), e.c1.x(), e.c2.x(), e.to.x(), extremes);
            cubicExtremes(current.y(), e.c1.y(), e.c2.y(), e.to.y(), extremes);
            // The turning point of one coordinate is included as a whole point. It lies on the
            // curve, so it can't make the rectangle too large.
            for (double t : extremes) include(cubicAt(current, e.c1, e.c2, e.to, t));
        }
        include(e.to);
        current = e.to;
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

} // namespace kv
