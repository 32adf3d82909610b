// The import guide's source icons over the desktop's own lookup: desktop entries and an icon
// theme planted in a private XDG data folder. An installed application shows its own icon from
// the theme, a source that is not installed its brand logo, and one without a logo the generic
// symbol.

#include "sheet_fixture.h"

#include "import/desktop_applications.h"
#include "support/test_files.h"
#include "window/sheets/import_guide.h"
#include "window/sheets/import_logos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

#include <cstdlib>

using namespace kv;
using namespace kv::test;

namespace {

QString share() { return qEnvironmentVariable("KV_TEST_ROOT") + QStringLiteral("/desktop-icons/share"); }

// The colours of the planted application icons, far from any brand's.
const QColor themedChrome(0x12, 0xAB, 0x34);
const QColor fileFirefox(0xC0, 0x10, 0xC0);

// The file and the folders it lies in.
void placeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    writeFile(path, bytes);
}

void writeIcon(const QString& path, const QColor& colour) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "PNG"));
}

QByteArray entry(const char* name, const QString& icon) {
    // "true" is there on every system: the entry counts as installed.
    return QByteArray("[Desktop Entry]\nType=Application\nName=") + name + "\nExec=true\nIcon=" + icon.toUtf8() + "\n";
}

// The desktop and the toolkit read XDG_DATA_DIRS once per process: the folder is planted and
// listed before any test runs.
class PlantedDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        const QString root = share();
        placeFile(root + "/icons/hicolor/index.theme",
                  "[Icon Theme]\nName=Hicolor\nComment=Fallback\nDirectories=48x48/apps\n\n"
                  "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
        writeIcon(root + "/icons/hicolor/48x48/apps/kv-planted-chrome.png", themedChrome);
        writeIcon(root + "/pictures/firefox.png", fileFirefox);
        placeFile(root + "/applications/google-chrome.desktop", entry("Google Chrome", QStringLiteral("kv-planted-chrome")));
        placeFile(root + "/applications/firefox.desktop", entry("Firefox", root + "/pictures/firefox.png"));
        // Installed, but its icon is in no theme: the brand logo stands in.
        placeFile(root + "/applications/brave-browser.desktop", entry("Brave", QStringLiteral("kv-nowhere-brave")));
        // Installed, its icon a path relative to somewhere (from a theme's folder it would reach a
        // picture): neither a name nor a file, so the logo.
        placeFile(root + "/applications/opera.desktop", entry("Opera", QStringLiteral("../../../../pictures/firefox")));
        setenv("XDG_DATA_DIRS", root.toLocal8Bit().constData(), 1);
    }
};
[[maybe_unused]] const auto* const planted = ::testing::AddGlobalTestEnvironment(new PlantedDesktop);

class ImportGuideIcons : public ::testing::Test {
protected:
    ~ImportGuideIcons() override {
        delete guide;
        drain();
    }

    void open() {
        guide = new ImportGuide(ImportGuide::Actions::forCommands(&shell, [] {}),
                                ImportGuide::Needs{applications, logos, look.theme, look.defaults, look.device, {}});
        guide->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(guide));
    }

    // The row's icon as drawn, at twice its size.
    QImage icon(const QString& id) {
        auto* row = part(guide, QStringLiteral("source-") + id);
        auto* picture = row ? row->findChild<QWidget*>(QStringLiteral("icon")) : nullptr;
        if (!picture) return {};
        QImage image(picture->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        picture->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    }

    static bool near(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
    }

    SheetLook look;
    GioDesktopApplications applications;
    FakeShell shell;
    ImportLogos logos;
    ImportGuide* guide = nullptr;
};

TEST_F(ImportGuideIcons, InstalledApplicationsShowTheirOwnIconsFirst) {
    open();
    // The theme's icon of the entry's Icon name, and an entry's icon given as a file.
    for (const auto& [id, colour] : {std::pair{"chrome", themedChrome}, std::pair{"firefox", fileFirefox}}) {
        const QImage image = icon(QString::fromLatin1(id));
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_TRUE(near(image.pixelColor(22, 22), colour)) << id << " shows " << image.pixelColor(22, 22).name().toStdString();
        EXPECT_EQ(part<QAbstractButton>(guide, QStringLiteral("source-") + id)->accessibleName().section(u',', 1).trimmed(),
                  "Installed")
            << id;
    }
}

TEST_F(ImportGuideIcons, OtherSourcesShowTheirBrandLogoOrTheGenericSymbol) {
    open();
    // The logo's tile, in the brand's colour, along the top of the 18-point square inside the
    // 22-point frame; the planted colours nowhere.
    for (const char* id : {"brave", "opera", "1password"}) {
        const QString name = QString::fromLatin1(id);
        const QByteArray svg = *ImportLogos::document(name);
        // The rectangle's fill, the document's sixth attribute value.
        const QColor tile(QString::fromLatin1(svg.split('"').at(11)));
        const QImage image = icon(name);
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_TRUE(near(image.pixelColor(22, 6), tile)) << id << " shows " << image.pixelColor(22, 6).name().toStdString();
    }
    // Without a mark of its own: the symbol in the row's ink, no tile behind it.
    for (const char* id : {"safari", "edge", "vivaldi"}) {
        const QImage image = icon(QString::fromLatin1(id));
        ASSERT_FALSE(image.isNull()) << id;
        EXPECT_GT(image.pixelColor(22, 22).alpha(), 0) << id << ": the symbol's middle dot";
        EXPECT_EQ(image.pixelColor(14, 14).alpha(), 0) << id << ": inside the circle, clear";
    }
}

} // namespace
