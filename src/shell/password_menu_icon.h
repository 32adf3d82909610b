#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>

namespace kv {

// The tray icon: the program's mark as a one-colour (symbolic) icon, its holes left clear by
// the even-odd rule. Black for light panels, white for dark ones.
namespace PasswordMenuIcon {

// What the icon says to assistive technologies; fixed, not translated.
inline const QString accessibilityDescription = QStringLiteral("Kestravond Password");

// The sizes trays ask for, each also at twice the pixel density.
const QList<int>& sizes();

// The mark filling a side × side square of logical pixels at the given pixel density.
QImage render(int side, double devicePixelRatio, bool forDarkPanel);

// Every size at 1x and 2x.
QIcon icon(bool forDarkPanel);

} // namespace PasswordMenuIcon
} // namespace kv
