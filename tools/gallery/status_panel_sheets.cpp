/*
 * Renders the status menu's card in thirteen variants and two colour schemes, and saves each as a
 * PNG at twice its logical size. writeStatusPanelSheets owns the time, motion and theme that the
 * renders share, while render builds a fresh vault, settings file and view for each image.
 * Animations and waits stand still until settle moves the LandingTime on, so a shot has to settle
 * after the content changes and again after the resize.
 */
#include "landing_time.h"
#include "status_panel_sheets.h"

#include "design/motion.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "platform/device_locale.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "shell/status_menu_navigation.h"
#include "shell/status_menu_view.h"
#include "vault/vault.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace kv::gallery {

namespace {

// An empty vault record that opens without asking anyone.
class EmptyStore : public SecretStore {
public:
    // No stored record, so the vault starts empty. Writes are dropped, and added logins live only
    // in the vault object of that one render.
    std::optional<QByteArray> read() override { return std::nullopt; }
    void write(const QByteArray&) override {}
};
class NobodyAsks : public OwnerAuthenticator {
public:
    // Finishes without suspending, so unlocking needs no prompt.
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

// A null email or name means the login has none, whereas an empty username is passed on as an
// empty string.
struct Login {
    const char* website;
    const char* username;
    const char* email;
    const char* name;
};

// Taken from the front, so the order decides which logins a smaller sheet shows: "unlocked-1" gets
// the first entry alone.
const Login logins[] = {
    {"github.com", "ada.lovelace", nullptr, "GitHub"},
    {"mail.example.org", "", "ada@example.org", nullptr},
    {"bank.example", "ada-1815", nullptr, "Bank of Example"},
    {"news.example.com", "", nullptr, nullptr},
    {"shop.example.net", "ada", nullptr, nullptr},
    {"travel.example", "lovelace", nullptr, nullptr},
};

struct Sheet {
    QString name;
    bool unlocked;
    // How many entries of the array above are added. It must not exceed its length, six, as the
    // loop in render does not check.
    int logins;
    QString query;
    QString language;
    // The pointer over the first result and a keyboard highlight on the inbox command.
    bool showHighlights;
};

// Landed steps can post events, and handled events can schedule new steps, so the two take turns
// three times. Deferred deletions are sent explicitly because processEvents alone does not deliver
// them outside a running event loop.
void settle(LandingTime& time) {
    for (int i = 0; i < 3; ++i) {
        time.settle();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The view is declared last and so destroyed first, before the vault, navigation and settings it
// was given.
QImage render(const Sheet& sheet, Theme& theme, double scale, LandingTime& time) {
    // A new directory for each image keeps one sheet's language and other settings out of the
    // next.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.json")), Clock::system());
    defaults.setValue(QStringLiteral("vaultLanguage"), sheet.language);
    EmptyStore store;
    NobodyAsks nobody;
    const DeviceLocale device(DeviceLocale::fromEnvironment());
    Vault vault(store, nobody, VaultLimits::reauthenticateAfter, Clock::system(), device);
    if (sheet.unlocked) {
        auto opening = vault.unlock();
        // Stops as soon as the vault is open, and after 100 passes at the latest, so a failed
        // unlock cannot hang the gallery.
        for (int i = 0; i < 100 && !vault.isUnlocked(); ++i) QCoreApplication::processEvents();
        for (int i = 0; i < sheet.logins; ++i) {
            const Login& l = logins[i];
            // Without a work pool the store is written in place: the login is in when this returns.
            auto adding = vault.add(QString::fromUtf8(l.website), QString::fromUtf8(l.username),
                                    QStringLiteral("not-a-secret"),
                                    l.email ? std::optional(QString::fromUtf8(l.email)) : std::nullopt,
                                    l.name ? std::optional(QString::fromUtf8(l.name)) : std::nullopt);
            Q_UNUSED(adding);
        }
    }
    StatusMenuNavigation navigation;
    StatusMenuView view(vault, navigation, theme, defaults, device, {}, {});
    // Set before settling, so the results have narrowed by the time the card is measured.
    if (!sheet.query.isEmpty()) view.searchField()->setText(sheet.query);
    if (sheet.showHighlights) {
        navigation.select(StatusMenuAction::openInbox, true);
        // The list may be empty, and first() needs an element.
        if (!view.results().isEmpty()) {
            // No real pointer moves here, so the hover is sent straight to the widget. sendEvent
            // handles it before returning, which is why the event can live on the stack.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(view.results().first(), &enter);
        }
    }
    settle(time);
    // The ideal size depends on the content, hence the settling before it. Activating the layout
    // applies the new geometry at once, and the second settle lands what the resize set off.
    view.resize(view.idealSize());
    view.layout()->activate();
    settle(time);

    constexpr int margin = 24;
    // A card of 300 by 400 gets 24 on each side, 348 by 448, and at a scale of 2 an image of 696
    // by 896 pixels.
    const QSize size = view.size() + QSize(2 * margin, 2 * margin);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A plain desktop behind the card, so its edges and corners show.
    image.fill(theme.isDark() ? QColor(40, 44, 52) : QColor(214, 218, 224));
    QPainter painter(&image);
    // The view's window background is left out, so the desktop colour shows around the card and
    // through its corners.
    view.render(&painter, QPoint(margin, margin), QRegion(), QWidget::DrawChildren);
    painter.end();
    return image;
}

} // namespace

// Puts the shared settings into standard contrast with motion on, and leaves them in the dark
// scheme. It stops at the first file that cannot be written; files saved before that stay.
int writeStatusPanelSheets(const QString& out, DesktopSettings& settings) {
    const QList<Sheet> sheets{
        {QStringLiteral("locked"), false, 0, {}, QStringLiteral("en"), false},
        {QStringLiteral("unlocked-0"), true, 0, {}, QStringLiteral("en"), false},
        {QStringLiteral("unlocked-1"), true, 1, {}, QStringLiteral("en"), false},
        {QStringLiteral("unlocked-4"), true, 6, {}, QStringLiteral("en"), false},
        {QStringLiteral("unlocked-4-highlighted"), true, 6, QStringLiteral("example"), QStringLiteral("en"), true},
        {QStringLiteral("unlocked-4-rtl"), true, 6, {}, QStringLiteral("ar"), true},
        {QStringLiteral("locked-rtl"), false, 0, {}, QStringLiteral("ar"), false},
        // Long words, right to left, no spaces between words, combining marks.
        {QStringLiteral("unlocked-4-de"), true, 6, {}, QStringLiteral("de"), true},
        {QStringLiteral("locked-de"), false, 0, {}, QStringLiteral("de"), false},
        {QStringLiteral("unlocked-4-fa"), true, 6, {}, QStringLiteral("fa"), true},
        {QStringLiteral("unlocked-4-ja"), true, 6, {}, QStringLiteral("ja"), true},
        {QStringLiteral("unlocked-4-th"), true, 6, {}, QStringLiteral("th"), true},
        {QStringLiteral("unlocked-4-hi"), true, 6, {}, QStringLiteral("hi"), true},
    };
    settings.setIncreasedContrast(false);
    settings.setReduceMotion(false);
    // One time serves both motion and settle. Were the theme on another clock, its animations
    // would not land before the shot.
    LandingTime time;
    MotionTime motion(time, time);
    Theme theme(settings, motion);
    int written = 0;
    for (const bool dark : {false, true}) {
        settings.setColorScheme(dark ? DesktopSettings::ColorScheme::Dark : DesktopSettings::ColorScheme::Light);
        for (const Sheet& sheet : sheets) {
            // The scale has to agree with the "@2x" in the file name below.
            const QImage image = render(sheet, theme, 2.0, time);
            const QString name = QStringLiteral("%1/status-panel_%2_%3@2x.png").arg(out, sheet.name, dark ? "dark" : "light");
            if (!image.save(name)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                                return -1;
            }
            ++written;
        }
    }
        // Two schemes of thirteen sheets make 26.
        return written;
}

} // namespace kv::gallery
