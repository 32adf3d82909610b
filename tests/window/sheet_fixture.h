#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "import/desktop_applications.h"
#include "platform/desktop_settings.h"
#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "sound/vault_cue.h"
#include "window/model/import_commands.h"
#include "window/sheets/sheet_parts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace kv::test {

// The theme and settings a sheet draws with, made by the test and handed down.
struct SheetLook {
    SheetLook() { Theme::setApplicationTheme(&theme); }
    ~SheetLook() { Theme::setApplicationTheme(nullptr); }
    DesktopSettings settings{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme{settings, motion};
    QTemporaryDir folder;
    UserDefaults defaults{folder.path() + "/defaults.json", Clock::system()};
    DeviceLocale device{DeviceLocale::fromEnvironment()};
};

// The desktop's applications as a table the test writes.
class FakeApplications : public DesktopApplications {
public:
    std::optional<InstalledApplication> find(const QString& desktopID) const override {
        ++finds;
        const auto found = installed.find(desktopID);
        if (found == installed.end()) return std::nullopt;
        return found.value();
    }
    bool open(const InstalledApplication& application) const override {
        opened.append(application);
        return true;
    }
    void install(const QString& desktopID) {
        installed.insert(desktopID, InstalledApplication{"/usr/share/applications/" + desktopID + ".desktop", QString()});
    }

    QMap<QString, InstalledApplication> installed;
    mutable QList<InstalledApplication> opened;
    mutable int finds = 0;
};

// The application shell's import commands, with the direct import held until the test answers.
class FakeShell : public ImportCommands {
public:
    // The window's import buttons are not under test here.
    void importLogins() override {}
    bool chooseImportFile() override {
        ++fileChoosers;
        if (duringChooser) duringChooser();
        return fileChosen;
    }
    std::optional<BrowserImport::Browser> readableBrowser(const QString& sourceID) override {
        asked.append(sourceID);
        const auto found = readable.find(sourceID);
        if (found == readable.end()) return std::nullopt;
        return found.value();
    }
    QCoro::Task<BrowserImportOutcome> importDirectly(BrowserImport::Browser browser) override {
        imports.append(browser);
        Wait wait{this};
        co_await wait;
        co_return m_outcome;
    }

    // Answers the waiting direct import.
    void answer(BrowserImportOutcome outcome) {
        ASSERT_TRUE(m_waiting) << "no import is waiting";
        m_outcome = outcome;
        auto handle = m_waiting;
        m_waiting = {};
        handle.resume();
    }
    bool waiting() const { return bool(m_waiting); }

    static BrowserImport::Browser browser(const char* id) {
        return BrowserImport::Browser{QString::fromLatin1(id), QStringLiteral("fake/") + id, QStringLiteral("fake")};
    }

    QMap<QString, BrowserImport::Browser> readable;
    QStringList asked;
    QList<BrowserImport::Browser> imports;
    bool fileChosen = false;
    int fileChoosers = 0;
    std::function<void()> duringChooser;

private:
    struct Wait {
        FakeShell* shell;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { shell->m_waiting = h; }
        void await_resume() const noexcept {}
    };
    std::coroutine_handle<> m_waiting;
    BrowserImportOutcome m_outcome = BrowserImportOutcome::unreadable;
};

// A widget by object name among those the sheet shows (parts being rebuilt have no name).
template <typename T = QWidget>
T* part(QWidget* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no " << name.toStdString();
    return found;
}

inline bool shown(QWidget* root, const QString& name) {
    QWidget* w = root->findChild<QWidget*>(name);
    return w && w->isVisibleTo(root);
}

// Every text a person could read or a screen reader could speak in the tree.
inline QStringList everyText(QWidget* root) {
    QStringList texts;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        texts << w->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->text() << edit->displayText();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* face = qobject_cast<FittingLabel*>(w)) texts << face->text();
    }
    return texts;
}

// Lets queued work (deferred deletes, posted events) run.
inline void drain() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace kv::test
