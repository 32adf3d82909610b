// Renders the program's icon as PNG files for the desktop's icon theme, at build time:
//   kv_render_icons OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/<size>x<size>/apps/com.kestravond.Password.png for each size.

#include "design/password_icon_tile.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

// Paints the tile afresh at each requested size instead of scaling one picture. The offscreen
// platform must be chosen before the application object is built, since that is when Qt loads its
// platform plugin. Exit status 2 means bad arguments, 1 means missing artwork or a failed write.
// Sizes are checked one at a time, so files written before a bad size stay.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: kv_render_icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    if (!kv::PasswordIconTile::page()) {
        std::fputs("kv_render_icons: the icon artwork is missing\n", stderr);
        return 1;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int side = QString::fromLatin1(argv[i]).toInt(&ok);
        if (!ok || side < 8 || side > 1024) return 2;
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with undefined pixels, which would show wherever the tile paints
        // nothing.
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            kv::PasswordIconTile::paint(painter, QRectF(0, 0, side, side));
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(side);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/com.kestravond.Password.png"), "PNG")) return 1;
    }
    return 0;
}
