/*
 * Renders the welcome tour at its different pages, as a returning visit and with a problem notice,
 * in seven languages and two colour schemes. writeWelcomeSheets holds the shared LandingTime and
 * theme; render builds the tour in an off-screen frame, moves it to the wanted page and paints it.
 * The tour's scheduler and the theme's motion run on the same time, so settling it brings both to
 * rest.
 */
#include "landing_time.h"
#include "welcome_sheets.h"

#include "design/motion.h"
#include "design/theme.h"
#include "platform/device_locale.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "design/language_environment.h"
#include "text/notice.h"
#include "text/password_language.h"
#include "window/welcome/password_welcome_gate.h"

#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QVBoxLayout>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace kv::gallery {

namespace {

struct Sheet {
    QString name;
    // The number of pages the gate is built with; step stays below it, so 3 pages with step 2 show
    // the last one.
    int pages;
    int step;       // pages to move forward after the intro
    bool returning; // the tour was finished elsewhere while this window showed it
    bool notice = false; // the window's problem line: settings that could not be read
};

// The longest problem a launch shows on the tour, with the name of a renamed settings file.
QString settingsNotice(const QString& language) {
    // The locale comes from the sheet's language, so the notice matches the tour around it. The
    // second argument fills the %@.
    return Notice::withText(QStringLiteral("Your settings could not be read, so the defaults are in use and website "
                                           "icons are off until Kestravond Password starts again. The damaged file "
                                           "was renamed to %@."),
                            QStringLiteral("settings.json.damaged-20270115-093000"))
        .localized(PasswordLanguage::locale(language));
}

// The settings, visit and needs are declared before the frame, so the widget tree that uses them
// is destroyed first.
QImage render(const Sheet& sheet, const QString& language, Theme& theme, LandingTime& time) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.json")), Clock::system());
    defaults.setValue(QStringLiteral("vaultLanguage"), language);
    WelcomeVisit visit;
    const DeviceLocale device(DeviceLocale::fromEnvironment());
    // The landing time is the tour's scheduler, so its waits end in settle and not after real
    // seconds.
    WelcomeNeeds needs{.defaults = defaults, .device = device, .theme = theme, .scheduler = time, .visit = visit,
                             .sound = {}, .languagePicker = {}, .strings = {}};
    // As in the window's root: the chosen language and its direction over the whole tree.
    QWidget frame;
    // Lets show() run the usual polishing and layout without putting a window on the screen.
    frame.setAttribute(Qt::WA_DontShowOnScreen);
    languageEnvironment(&frame, defaults, device);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // The frame is the parent and deletes the gate; the lambda supplies a plain widget as the
    // content.
    auto* gate = new PasswordWelcomeGate(sheet.pages, {}, [](QWidget* parent) { return new QWidget(parent); },
                                         needs, &frame);
    layout->addWidget(gate);
    // Set before the first layout, so the notice has its room from the start.
    if (sheet.notice) gate->setNotice(settingsNotice(language));
    frame.resize(560, 620);
    frame.show();
    time.settle();
    QCoreApplication::processEvents();
    // The intro has landed by now, so each advance moves on from a page at rest. Step 0 stays on
    // the first page.
    for (int i = 0; i < sheet.step; ++i) gate->advance();
    // Written after the gate is up, because the shot is of a tour that learns of its completion
    // while showing. Set earlier, the gate would start out completed.
    if (sheet.returning) defaults.setValue(PasswordWelcomeGate::completedKey, true);
    time.settle();
    QCoreApplication::processEvents();
    // Applies the geometry at once, and the settle after it lands motions which that starts.
    frame.layout()->activate();
    time.settle();
    QCoreApplication::processEvents();

    constexpr double scale = 2.0;
    // 560 by 620 becomes 1120 by 1240 pixels.
    QImage image((QSizeF(frame.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    frame.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    // Hidden before it goes: a shown tree torn down in its destructor trips the buttons' overflow
    // layers.
    frame.hide();
    return image;
}

} // namespace

int writeWelcomeSheets(const QString& out, DesktopSettings& settings) {
    const QList<Sheet> sheets{
        {QStringLiteral("window-tour"), 1, 0, false},
        {QStringLiteral("page-1"), 3, 0, false},
        {QStringLiteral("page-2"), 3, 1, false},
        {QStringLiteral("page-3"), 3, 2, false},
        {QStringLiteral("welcome-back"), 1, 0, true},
        {QStringLiteral("window-tour-notice"), 1, 0, false, true},
    };
    settings.setIncreasedContrast(false);
    settings.setReduceMotion(false);
    // Shared by all renders, so it only moves forward from one sheet to the next.
    LandingTime time;
    MotionTime motion(time, time);
    Theme theme(settings, motion);
    int written = 0;
    for (const bool dark : {false, true}) {
        settings.setColorScheme(dark ? DesktopSettings::ColorScheme::Dark : DesktopSettings::ColorScheme::Light);
        for (const char* code : {"en", "ar", "de", "fa", "ja", "th", "hi"}) {
            const QString language = QString::fromLatin1(code);
            for (const Sheet& sheet : sheets) {
                const QImage image = render(sheet, language, theme, time);
                const QString name = QStringLiteral("%1/welcome_%2_%3_%4@2x.png")
                                         .arg(out, sheet.name, language, dark ? "dark" : "light");
                if (!image.save(name)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                                        return -1;
                }
                ++written;
            }
        }
    }
        return written;
}

} // namespace kv::gallery
