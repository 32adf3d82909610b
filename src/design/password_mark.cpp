/*
 * Turns the mark's path text into painter paths in three steps: parse() reads the text strictly,
 * path() maps the design square to an 18-unit box with y upwards and keeps the result, and
 * centered() fits that box into a rectangle and turns y down again. Holes come from nesting under
 * the even-odd rule: the key lies inside the body and is cut out, and the circle inside its bow is
 * filled again.
 */
#include "design/password_mark.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTransform>

#include <algorithm>

namespace kv::PasswordMark {

namespace {

// Drawn for this program: a padlock whose body has a key cut through it, the key's bow ring
// left standing.
const char* const markText = R"MARK(
176 548 m
176 495.008 219.008 452 272 452 c
300 452 l
300 322 l
300 204.916 394.916 110 512 110 c
629.084 110 724 204.916 724 322 c
724 452 l
752 452 l
804.992 452 848 495.008 848 548 c
848 824 l
848 876.992 804.992 920 752 920 c
272 920 l
219.008 920 176 876.992 176 824 c
h
384 452 m
384 322 l
384 251.308 441.308 194 512 194 c
582.692 194 640 251.308 640 322 c
640 452 l
h
447.636 658 m
744 658 l
744 790 l
700 790 l
700 714 l
676 714 l
676 768 l
636 768 l
636 714 l
447.636 714 l
433.837 757.189 390.63 783.885 345.831 776.902 c
301.032 769.92 268 731.34 268 686 c
268 640.66 301.032 602.08 345.831 595.098 c
390.63 588.115 433.837 614.811 447.636 658 c
h
404 686 m
404 710.301 384.301 730 360 730 c
335.699 730 316 710.301 316 686 c
316 661.699 335.699 642 360 642 c
384.301 642 404 661.699 404 686 c
h
)MARK";

} // namespace

const QString& pathText() {
    // The raw literal begins with a newline; trimming drops it, and exactly one final newline is
    // put back.
    static const QString text = QString::fromLatin1(markText).trimmed() + QLatin1Char('\n');
    return text;
}

std::optional<QPainterPath> parse(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,3})?$"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Just one trailing newline is forgiven. A blank line elsewhere has an empty operator and is
    // refused, and an empty text ends up with no lines.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast(); // the final newline
    if (lines.isEmpty()) return std::nullopt;
    QPainterPath path;
    bool hasPoint = false;
    for (const QString& line : lines) {
        // Empty parts are kept, so a doubled or leading space yields an empty operand that fails
        // the number pattern.
        const QStringList parts = line.split(QLatin1Char(' '));
        const QString op = parts.last();
        QList<double> values;
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            if (!number.match(parts[i]).hasMatch()) return std::nullopt;
            values.append(parts[i].toDouble());
        }
        if (op == QLatin1String("m") && values.size() == 2) {
            path.moveTo(values[0], values[1]);
            hasPoint = true;
        } else if (op == QLatin1String("l") && values.size() == 2 && hasPoint) {
            path.lineTo(values[0], values[1]);
        } else if (op == QLatin1String("c") && values.size() == 6 && hasPoint) {
            path.cubicTo(values[0], values[1], values[2], values[3], values[4], values[5]);
        } else if (op == QLatin1String("h") && values.isEmpty() && hasPoint) {
            path.closeSubpath();
            hasPoint = false; // a new subpath starts with m
        } else {
            return std::nullopt;
        }
    }
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

const QPainterPath& path() {
    static const QPainterPath mark = [] {
        // The text is fixed at build time; the tests hold it to the format.
        const QPainterPath design = parse(pathText()).value_or(QPainterPath());
        QTransform toBox;
        // The translation is written last but acts on the points first. Design point (88, 936),
        // bottom left, becomes (0, 0), and (936, 88), top right, becomes (848, -848) and then (18,
        // 18).
        toBox.scale(18.0 / 848, -18.0 / 848);
        toBox.translate(-88, -936);
        QPainterPath mapped = toBox.map(design);
        mapped.setFillRule(Qt::OddEvenFill);
        return mapped;
    }();
    return mark;
}

QPainterPath centered(const QRectF& rect) {
    const double s = std::min(rect.width(), rect.height()) / 18;
    QTransform transform;
    transform.translate(rect.center().x(), rect.center().y());
    transform.scale(s, -s);
    // Acts first and puts the box's centre at the origin, so the flip and scale turn about it. In
    // a 36 by 54 rect the scale is 2, and box corner (18, 18) lands 18 right of and 18 above the
    // centre.
    transform.translate(-9, -9);
    QPainterPath mapped = transform.map(path());
    mapped.setFillRule(Qt::OddEvenFill);
    return mapped;
}

} // namespace kv::PasswordMark
