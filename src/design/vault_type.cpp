/*
 * Turns a text style into a ready QFont: the style picks a pixel size and a weight, and both are
 * laid over one family shared by the whole process. The family comes from registering the embedded
 * font files at the first request, and later requests reuse that answer. Without a family, fonts
 * start from the desktop's general font and still take the style's size and weight.
 */
#include "design/vault_type.h"

#include <QFontDatabase>

#include <mutex>

namespace kv::VaultType {

int pixelSize(Style style) {
    switch (style) {
    case Style::title: return 30;
    case Style::heading: return 19;
    case Style::body: return 16;
    case Style::action: return 15;
    }
    return 16;
}

QFont::Weight weight(Style style) {
    switch (style) {
    case Style::title:
    case Style::heading: return QFont::Bold;
    case Style::body: return QFont::Normal;
    case Style::action: return QFont::DemiBold;
    }
    return QFont::Normal;
}

std::optional<QString> registerFamily(const QStringList& files) {
    std::optional<QString> found;
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        // The loop goes on after the first family is found, so that the remaining files are
        // registered too and their faces can be matched by weight.
        if (!found && !families.isEmpty()) found = families.first();
    }
    return found;
}

std::optional<QString> family() {
    static std::once_flag once;
    static std::optional<QString> name;
    // Threads that ask together wait for one registration. An empty result is kept too, so a
    // failed registration is not repeated. The first call needs a running QGuiApplication, which
    // the font database depends on.
    std::call_once(once, [] {
        name = registerFamily({QStringLiteral(":/fonts/Manrope-Regular.ttf"),
                               QStringLiteral(":/fonts/Manrope-Medium.ttf"),
                               QStringLiteral(":/fonts/Manrope-SemiBold.ttf"),
                               QStringLiteral(":/fonts/Manrope-Bold.ttf")});
    });
    return name;
}

QFont make(Style style, const std::optional<QString>& family) {
    QFont font = family ? QFont(*family) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize(style));
    font.setWeight(weight(style));
    return font;
}

QFont font(Style style) { return make(style, family()); }

namespace {
QFont sized(int pixels, QFont::Weight weight) {
    const auto name = family();
    QFont font = name ? QFont(*name) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}
} // namespace

QFont subheadline(QFont::Weight weight) { return sized(13, weight); }
QFont caption(QFont::Weight weight) { return sized(11, weight); }
QFont callout(QFont::Weight weight) { return sized(14, weight); }
QFont title() { return font(Style::title); }
QFont heading() { return font(Style::heading); }
QFont body() { return font(Style::body); }
QFont action() { return font(Style::action); }

} // namespace kv::VaultType
