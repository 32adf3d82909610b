#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>

namespace kv {

// The program's mark, a key cut out of a padlock, kept as path text: one command a line,
// operands first ("x y m", "x y l", "x1 y1 x2 y2 x y c", "h"), in an 88..936 design square with
// y growing downwards. Fill with the even-odd rule.
namespace PasswordMark {

const QString& pathText();

// The parsed text, or none when it is malformed: an unknown operator, a wrong operand count, a
// number that is not plain decimal with at most three fractional digits, a segment without a
// current point, or no command at all.
std::optional<QPainterPath> parse(const QString& text);

// The mark in an 18 × 18 box with y growing upwards.
const QPainterPath& path();

// The mark filling the largest square centred in rect, upright in a y-down view.
QPainterPath centered(const QRectF& rect);

} // namespace PasswordMark

// The mark as a shape: its path in a rectangle is the centred mark.
struct KeyMark {
    QPainterPath path(const QRectF& rect) const { return PasswordMark::centered(rect); }
};

} // namespace kv
