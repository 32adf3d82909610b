/*
 * Turns an icon name or an absolute file path into a QIcon, giving a null icon when nothing usable
 * is found. An absolute path is loaded directly; a bare name goes first to Qt's own theme lookup,
 * then through a breadth-first walk over the themes and what they inherit, and last to the
 * unthemed pixmaps folders. For each theme in the walk, its index is parsed to learn which folders
 * hold which sizes, and the parents it names are handed back to be queued. Nothing is cached, so
 * each call reads the disk again.
 */
#include "window/sheets/desktop_icon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <optional>

namespace kv::DesktopIcon {

namespace {

// Icon files and theme indexes are other programs' files: only regular files, and only so big.
constexpr qint64 largestIcon = 4 * 1024 * 1024;
constexpr qint64 largestIndex = 512 * 1024;
// The order is a preference: within one folder the first extension that exists wins, so a PNG
// hides an SVG of the same name.
const char* const extensions[] = {".png", ".svg", ".xpm"};

// Tested before a file is opened, so a directory, a pipe or an oversized file is turned away
// without being read.
bool usableFile(const QString& path, qint64 largest) {
    const QFileInfo info(path);
    return info.isFile() && info.size() <= largest;
}

// The folders icon themes live in, most personal first.
QStringList themeFolders() {
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << data + QStringLiteral("/icons");
    // The data locations can repeat a folder; the first mention is kept, which preserves the order
    // of preference.
    folders.removeDuplicates();
    return folders;
}

struct ThemeIndex {
    struct Folder {
        QString path;
        int size = 0;
        int scale = 1;
    };
    QList<Folder> folders;
    QStringList inherits;
};

// The parts of an index.theme the lookup needs: its folders with their sizes, and the themes
// it inherits from.
std::optional<ThemeIndex> readIndex(const QString& path) {
    if (!usableFile(path, largestIndex)) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The read is capped as well, since the file may grow after its size was checked.
    const QString text = QString::fromUtf8(file.read(largestIndex));
    QString section;
    QStringList directories;
    // Keyed by section name, because a folder's own section may come before or after the line that
    // lists it; the two are joined once the whole file is read.
    QHash<QString, ThemeIndex::Folder> sized;
    ThemeIndex index;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0) continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (section == QLatin1String("Icon Theme")) {
            if (key == QLatin1String("Directories") || key == QLatin1String("ScaledDirectories"))
                directories << value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            else if (key == QLatin1String("Inherits"))
                index.inherits = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (key == QLatin1String("Size")) {
            sized[section].size = value.toInt();
        } else if (key == QLatin1String("Scale")) {
            // At least 1, so a zero or unparsable scale cannot bring the icon's side down to zero.
            sized[section].scale = std::max(1, value.toInt());
        }
    }
    for (QString directory : directories) {
        directory = directory.trimmed();
        // A folder of the theme, never a way out of it.
        if (directory.isEmpty() || directory.startsWith(QLatin1Char('/')) || directory.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            continue;
        // A listed folder without a section gets the default size 0 and is dropped below, as is
        // one whose Size is not a positive number.
        ThemeIndex::Folder folder = sized.value(directory);
        folder.path = directory;
        if (folder.size > 0) index.folders << folder;
    }
    return index;
}

// Every size of the icon the theme holds in any of the folders, or a null icon.
QIcon fromTheme(const QString& theme, const QString& name, const QStringList& folders, QStringList& inherits) {
    QIcon icon;
    bool found = false;
    for (const QString& base : folders) {
        const QString root = base + QLatin1Char('/') + theme;
        const std::optional<ThemeIndex> index = readIndex(root + QStringLiteral("/index.theme"));
        if (!index) continue;
        for (const QString& parent : index->inherits)
            if (!inherits.contains(parent.trimmed())) inherits << parent.trimmed();
        for (const ThemeIndex::Folder& folder : index->folders) {
            for (const char* extension : extensions) {
                const QString path = root + QLatin1Char('/') + folder.path + QLatin1Char('/') + name + QLatin1String(extension);
                if (!usableFile(path, largestIcon)) continue;
                // Size is in logical pixels: a folder of size 24 and scale 2 holds images 48
                // pixels wide.
                const int side = folder.size * folder.scale;
                icon.addFile(path, QSize(side, side));
                found = true;
                break;
            }
        }
    }
    return found ? icon : QIcon();
}

} // namespace

QIcon named(const QString& icon) {
    if (icon.isEmpty()) return {};
    if (QDir::isAbsolutePath(icon)) {
        if (!usableFile(icon, largestIcon)) return {};
        const QIcon file(icon);
        // QIcon loads files lazily, so drawing a small pixmap is what shows that the file can be
        // decoded.
        return file.pixmap(QSize(22, 22)).isNull() ? QIcon() : file;
    }
    // A name, never a path relative to somewhere.
    if (icon.contains(QLatin1Char('/')) || icon.startsWith(QLatin1Char('.'))) return {};
    QString name = icon;
    for (const char* extension : extensions) {
        if (name.endsWith(QLatin1String(extension))) name.chop(qsizetype(qstrlen(extension)));
    }
    if (name.isEmpty()) return {};
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);

    // The toolkit's theme and the themes it inherits from, then the one every theme falls back to.
    const QStringList folders = themeFolders();
    QStringList themes;
    if (!QIcon::themeName().isEmpty()) themes << QIcon::themeName();
    QSet<QString> tried;
    // The list grows during the walk, so its size is read afresh each time. With theme A
    // inheriting B, and B nothing, the order is A, B, then hicolor, added once the list runs out.
    for (qsizetype i = 0; i <= themes.size(); ++i) {
        if (i == themes.size()) {
            if (tried.contains(QStringLiteral("hicolor"))) break;
            themes << QStringLiteral("hicolor");
        }
        const QString theme = themes[i].trimmed();
        // Names from an index end up in a path, so they meet the same rules as the icon name;
        // skipping tried themes ends inheritance cycles.
        if (theme.isEmpty() || theme.contains(QLatin1Char('/')) || theme.startsWith(QLatin1Char('.')) || tried.contains(theme))
            continue;
        tried.insert(theme);
        QStringList inherits;
        const QIcon found = fromTheme(theme, name, folders, inherits);
        if (!found.isNull()) return found;
        themes << inherits;
    }
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        for (const char* extension : extensions) {
            const QString path = data + QStringLiteral("/pixmaps/") + name + QLatin1String(extension);
            if (usableFile(path, largestIcon)) return QIcon(path);
        }
    }
    return {};
}

} // namespace kv::DesktopIcon
