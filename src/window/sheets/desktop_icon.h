#pragma once

#include <QIcon>
#include <QString>

namespace kv::DesktopIcon {

// The icon a desktop entry's Icon value names: the file itself when the value is an absolute
// path; otherwise the icon of that name in the desktop's icon theme as the toolkit knows it,
// else as the icon theme folders of the XDG data folders hold it (the toolkit's theme and what
// it inherits, then "hicolor", into which applications install their icons), else a picture
// of that name in their "pixmaps" folders. A null icon when there is none, or the value is
// neither a name nor an absolute path.
QIcon named(const QString& icon);

} // namespace kv::DesktopIcon
