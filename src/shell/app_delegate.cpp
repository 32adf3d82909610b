#include "shell/app_delegate.h"

#include "design/mac_preferences.h"
#include "design/password_icon_tile.h"
#include "design/theme.h"
#include "design/vault_appearance.h"
#include "icons/mac_icon_disk.h"
#include "icons/website_icon_memo.h"
#include "platform/user_defaults.h"
#include "shell/app_defaults.h"
#include "shell/import_file.h"
#include "shell/status_menu_controller.h"
#include "shell/status_panel.h"
#include "shell/tray_host.h"
#include "shell/vault_stand_in.h"
#include "sound/vault_feedback.h"
#include "text/mac_strings.h"
#include "vault/auto_lock.h"
#include "vault/mac_vault_keychain.h"
#include "vault/vault.h"
#include "window/relay_url.h"
#include "window/vault_model.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFuture>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPromise>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>

#include <qcoro/qcorofuture.h>

namespace kv {

namespace {

// The vault window: closing and minimising go to the delegate; the window object is kept and
// shown again later.
class VaultMainWindow : public QMainWindow {
public:
    explicit VaultMainWindow(AppDelegate& app) : m_app(app) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        m_app.windowClosing();
        QMainWindow::closeEvent(event);
    }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) m_app.windowMinimized(isMinimized());
        QMainWindow::changeEvent(event);
    }

private:
    AppDelegate& m_app;
};

QString menuText(const QString& key) { return MacStrings::text(key); }

// Runs `work` on the pool and resumes on the calling thread with its result.
QCoro::Task<ImportFile::Outcome> readOffThread(QString path, QThreadPool& pool) {
    auto outcome = std::make_shared<ImportFile::Outcome>();
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    pool.start([promise, outcome, path = std::move(path)] {
        *outcome = ImportFile::read(path);
        promise->finish();
    });
    co_await future;
    co_return std::move(*outcome);
}

} // namespace

AppDelegate::AppDelegate(AppServices services, AppParts parts, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_parts(std::move(parts)),
      m_quit([this] { if (m_vault) m_vault->lock(); },
             [this] { return m_services.feedback.remaining(); }, m_services.scheduler,
             [this] {
                 if (m_parts.quitApplication) m_parts.quitApplication();
                 else QCoreApplication::quit();
             }) {
    if (!m_parts.chooseFile) {
        m_parts.chooseFile = [](QWidget* owner) -> std::optional<QString> {
            QString start = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            QFileDialog dialog(owner);
            dialog.setFileMode(QFileDialog::ExistingFile);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setNameFilters({QStringLiteral("*.csv *.tsv *.json *.txt")});
            QString prompt = MacStrings::text(QStringLiteral("Import Logins…"));
            prompt.remove(QChar(0x2026));
            dialog.setLabelText(QFileDialog::Accept, prompt);
            if (!start.isEmpty()) dialog.setDirectory(start);
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
            return dialog.selectedFiles().constFirst();
        };
    }
    if (!m_parts.openUrl) {
        m_parts.openUrl = [this](const QUrl& url, std::function<void(bool)> done) {
            auto* process = new QProcess(this);
            auto reported = std::make_shared<bool>(false);
            auto finish = [process, done, reported](bool ok) {
                if (*reported) return;
                *reported = true;
                done(ok);
                process->deleteLater();
            };
            connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError) { finish(false); });
            connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
                finish(status == QProcess::NormalExit && code == 0);
            });
            // The address is one argument of its own; no shell sees it.
            process->start(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
        };
    }
    if (!m_parts.isKeyWindow) {
        m_parts.isKeyWindow = [](QWidget* window) { return QApplication::activeWindow() == window; };
    }
}

AppDelegate::~AppDelegate() {
    // The window's content and the model read the vault: they go before it.
    delete m_window.data();
    delete m_statusMenu;
    delete m_autoLock;
    delete m_model;
    m_model = nullptr;
}

MacVaultKeychain& AppDelegate::keychain() {
    if (!m_keychain) {
        m_keychain = m_parts.makeKeychain(
            vaultWindowFunction<AppDelegate>(this, [](AppDelegate& app) -> QObject* { return app.vaultWindow(); }));
    }
    return *m_keychain;
}

Vault& AppDelegate::vault() {
    if (!m_vault) {
        auto& wrapper = keychain();
        m_vault = std::make_unique<Vault>(wrapper.vault.store(), *wrapper.owner);
    }
    return *m_vault;
}

VaultModel& AppDelegate::model() {
    if (!m_model) {
        VaultModelServices services{m_services.clipboard, m_services.scheduler, m_services.defaults,
                                    [feedback = &m_services.feedback](VaultCue cue) { feedback->play(cue); },
                                    m_services.breachTransport, m_services.announcer, {}};
        if (m_services.iconMemo && m_services.iconDisk) {
            services.attachIconCache = [memo = m_services.iconMemo, disk = m_services.iconDisk](const QByteArray& key) {
                memo->attach(disk->open(key));
            };
        }
        auto& wrapper = keychain();
        m_model = new VaultModel(vault(), [&wrapper] { return wrapper.completeUpgrade(); }, std::move(services), this);
    }
    return *m_model;
}

bool AppDelegate::hasTray() const { return m_trayShown; }

void AppDelegate::launch() {
    AppDefaults::applyAtLaunch(m_services.defaults);
    m_services.theme.setAppearance(VaultAppearances::stored(m_services.defaults));

    m_trayShown = m_parts.showTray ? m_parts.showTray() : (m_parts.tray && m_parts.tray->show());
    if (m_trayShown && m_parts.tray) {
        StatusMenuController::Services panel{vault(), m_services.feedback, m_services.theme, m_services.defaults,
                                             m_services.session, m_services.clock, m_services.scheduler};
        QPointer<AppDelegate> weak(this);
        m_statusMenu = new StatusMenuController(
            panel, [tray = m_parts.tray] { return tray->iconGeometry(); },
            [weak](QUuid id) -> QCoro::Task<std::optional<MacNotice>> {
                if (weak) weak->model().copyPassword(id);
                co_return std::nullopt;
            },
            [weak](StatusMenuAction action) {
                if (weak) weak->perform(action);
            },
            [weak](const MacNotice& problem) {
                if (weak && weak->m_parts.tray)
                    weak->m_parts.tray->showMessage(MacStrings::text(QStringLiteral("Kestravond® Password")),
                                                    problem.localized(MacStrings::currentLocale()));
            },
            this);
        connect(m_parts.tray, &TrayHost::activated, m_statusMenu, [this] { m_statusMenu->toggle(); });
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The session is ending: lock before the desktop takes the program away.
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { if (m_vault) m_vault->lock(); });
        connect(app, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) MacPreferences::updateAudio(std::nullopt);
            else MacPreferences::updateAudio(false);
        });
    }
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        MacPreferences::updateAudio(false);
        if (m_vault) m_vault->lock();
    });

    refreshLanguage();
    QPointer<AppDelegate> weak(this);
    AutoLock::Dependencies idle{&m_services.clock, &m_services.scheduler, m_services.session,
                                QCoreApplication::instance()};
    m_autoLock = new AutoLock([weak] { if (weak && weak->m_vault) weak->m_vault->lock(); }, idle, this);
    openVault();
}

void AppDelegate::buildWindow() {
    auto* window = new VaultMainWindow(*this);
    window->setObjectName(MacPreferences::vaultWindowID);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setWindowTitle(MacStrings::text(QStringLiteral("Kestravond® Password")));
    window->setWindowIcon(PasswordIconTile::icon());
    QWidget* content = m_parts.makeContent ? m_parts.makeContent(*this) : new VaultStandIn(model());
    window->setCentralWidget(content);
    m_window = window;
    buildMenu();
    // 900 × 640 of content; a menu bar drawn in the window comes on top of that.
    QMenuBar* bar = window->menuBar();
    window->resize(900, 640 + (bar->isNativeMenuBar() ? 0 : bar->sizeHint().height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void AppDelegate::openVault() {
    if (!m_window) buildWindow();
    if (m_autoLock) m_autoLock->touch(m_services.clock.now());
    if (m_window->isMinimized()) m_window->showNormal();
    else m_window->show();
    m_window->raise();
    m_window->activateWindow();
    MacPreferences::updateAudio(std::nullopt);
}

void AppDelegate::perform(StatusMenuAction action) {
    switch (action) {
    case StatusMenuAction::openVault: openVault(); break;
    case StatusMenuAction::lockVault: model().lock(); break;
    case StatusMenuAction::openInbox: openInbox(); break;
    case StatusMenuAction::quit: requestQuit(); break;
    }
}

QString AppDelegate::relay() const {
    try {
        return RelayURL::normalize(m_services.defaults.stringValue(QStringLiteral("relayOrigin")));
    } catch (const RelayURL::Invalid&) {
        return RelayURL::hosted(); // unset, empty or invalid: the hosted relay, silently
    }
}

void AppDelegate::openInbox() {
    const auto url = RelayURL::inbox(relay());
    if (!url) {
        showInboxFailure();
        return;
    }
    QPointer<AppDelegate> weak(this);
    m_parts.openUrl(*url, [weak](bool ok) {
        if (weak && !ok) weak->showInboxFailure();
    });
}

void AppDelegate::showInboxFailure() {
    QMessageBox alert(QMessageBox::Warning, MacStrings::text(QStringLiteral("Kestravond® Password")),
                      MacStrings::text(QStringLiteral("The approval inbox could not be opened")), QMessageBox::Ok,
                      m_window && m_window->isVisible() ? m_window.data() : nullptr);
    alert.setInformativeText(MacStrings::text(
        QStringLiteral("No browser accepted %@. Check the relay URL and your default browser."), {relay()}));
    alert.activateWindow();
    alert.exec();
}

void AppDelegate::refreshLanguage() {
    if (m_parts.tray) m_parts.tray->setToolTip(MacStrings::text(QStringLiteral("Kestravond® Password")));
    if (!m_window) return;
    buildMenu();
    m_window->setWindowTitle(MacStrings::text(QStringLiteral("Kestravond® Password")));
}

QMenuBar* AppDelegate::menuBar() const { return m_window ? m_window->menuBar() : nullptr; }

void AppDelegate::buildMenu() {
    if (!m_window) return;
    auto* bar = new QMenuBar(m_window);
    auto item = [](QMenu* menu, const QString& key, const QKeySequence& keys, auto slot, QObject* target) {
        QAction* action = menu->addAction(menuText(key));
        if (!keys.isEmpty()) action->setShortcut(keys);
        QObject::connect(action, &QAction::triggered, target, slot);
        return action;
    };

    // The program's own menu: its title is the program's name, as the desktop shows it.
    QMenu* app = bar->addMenu(menuText(QStringLiteral("Kestravond® Password")));
    item(app, QStringLiteral("Settings"), QKeySequence(Qt::CTRL | Qt::Key_Comma), [this] { showSettings(); }, this)
        ->setText(menuText(QStringLiteral("Settings")) + QChar(0x2026));
    app->addSeparator();
    item(app, QStringLiteral("Lock Vault"), QKeySequence(Qt::CTRL | Qt::Key_L), [this] { lockVault(); }, this);
    app->addSeparator();
    item(app, QStringLiteral("Quit Kestravond Password"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { requestQuit(); }, this);

    QMenu* file = bar->addMenu(menuText(QStringLiteral("File")));
    item(file, QStringLiteral("Add Login"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { addLogin(); }, this);
    item(file, QStringLiteral("Import Logins…"), QKeySequence(), [this] { importLogins(); }, this);

    // The editing items act on whichever text field has the focus.
    QMenu* edit = bar->addMenu(menuText(QStringLiteral("Edit")));
    auto editing = [](const char* method) {
        return [method] {
            if (QWidget* focus = QApplication::focusWidget()) QMetaObject::invokeMethod(focus, method);
        };
    };
    item(edit, QStringLiteral("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), editing("undo"), this);
    item(edit, QStringLiteral("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), editing("redo"), this);
    item(edit, QStringLiteral("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), editing("cut"), this);
    item(edit, QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), editing("copy"), this);
    item(edit, QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), editing("paste"), this);
    item(edit, QStringLiteral("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A), editing("selectAll"), this);
    edit->addSeparator();
    item(edit, QStringLiteral("Search logins"), QKeySequence(Qt::CTRL | Qt::Key_F), [this] { findLogins(); }, this);

    QMenu* windowMenu = bar->addMenu(menuText(QStringLiteral("Window")));
    item(windowMenu, QStringLiteral("Close"), QKeySequence(Qt::CTRL | Qt::Key_W),
         [this] { if (m_window) m_window->close(); }, this);

    // The text fields' own shortcuts win while one has the focus; the menu's do elsewhere.
    for (QAction* action : bar->findChildren<QAction*>()) action->setShortcutContext(Qt::WindowShortcut);
    QMenuBar* previous = m_window->menuBar();
    m_window->setMenuBar(bar);
    if (previous && previous != bar) previous->deleteLater();
}

bool AppDelegate::vaultIsReady() const {
    if (!m_vault || !m_vault->isUnlocked() || !m_window || !m_model) return false;
    if (!m_parts.isKeyWindow(m_window)) return false;
    if (m_model->draft() || m_model->showingImportGuide()) return false;
    for (const QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible() && child->windowModality() != Qt::NonModal) return false;
    }
    return true;
}

void AppDelegate::findLogins() {
    if (vaultIsReady()) m_model->requestSearch();
}

void AppDelegate::addLogin() {
    if (!vaultIsReady()) return;
    m_services.feedback.play(VaultCue::add);
    m_model->startAdding();
}

void AppDelegate::lockVault() {
    if (!m_vault || !m_vault->isUnlocked()) return;
    m_services.feedback.play(VaultCue::lock);
    model().lock();
}

void AppDelegate::showSettings() {
    openVault();
    MacPreferences::postOpenSettings();
}

void AppDelegate::importLogins() {
    if (vaultIsReady()) m_model->setShowingImportGuide(true);
}

bool AppDelegate::chooseImportFile() {
    if (!m_vault || !m_vault->isUnlocked()) return false;
    const auto path = m_parts.chooseFile(m_window);
    if (!path || path->isEmpty()) return false;
    if (!m_vault->isUnlocked()) return true;
    importFile(*path);
    return true;
}

void AppDelegate::importFile(const QString& path) {
    const int run = ++m_importRun;
    QPointer<AppDelegate> weak(this);
    [](QPointer<AppDelegate> self, QString file, int started) -> QCoro::Task<void> {
        const auto outcome = co_await readOffThread(std::move(file), self->m_services.pool);
        if (!self) co_return;
        // A lock while reading drops the rows; so does a newer import.
        if (started == self->m_importRun && self->m_vault && self->m_vault->isUnlocked()) {
            if (outcome.failure == ImportFile::Failure::unreadable) {
                self->model().setNotice(MacNotice());
                self->model().setProblem(MacNotice(QStringLiteral("That file could not be read.")));
                self->m_services.feedback.play(VaultCue::error);
            } else {
                self->model().importRows(outcome.rows);
            }
        }
        emit self->fileImportFinished();
    }(weak, path, run);
}

void AppDelegate::requestQuit() { m_quit.request(); }

void AppDelegate::windowClosing() {
    MacPreferences::updateAudio(false);
    model().lock();
    if (!hasTray()) requestQuit();
}

void AppDelegate::windowMinimized(bool minimized) {
    if (minimized) {
        if (m_keychain) m_keychain->owner->cancelPendingAuthentication();
        MacPreferences::updateAudio(false);
    } else {
        MacPreferences::updateAudio(std::nullopt);
    }
}

} // namespace kv
