#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

// The four text styles. Sizes are pixel sizes: a design point is a logical pixel.
namespace VaultType {
enum class Style { title, heading, body, action };

QFont title();
QFont heading();
QFont body();
QFont action();
QFont font(Style style);

// The program's own family, found once per process from the embedded Manrope files.
std::optional<QString> family();

// Registers the given font files; the family of the first that loads, or none.
std::optional<QString> registerFamily(const QStringList& files);
// A style in the given family, or in the desktop's general font when there is none.
QFont make(Style style, const std::optional<QString>& family);
int pixelSize(Style style);

// The platform text styles the controls name, as pixel sizes in the program's family:
// subheadline 13, caption 11, callout 14.
QFont subheadline(QFont::Weight weight = QFont::DemiBold);
QFont caption(QFont::Weight weight = QFont::Bold);
QFont callout(QFont::Weight weight = QFont::DemiBold);
QFont::Weight weight(Style style);
} // namespace VaultType

} // namespace kv
