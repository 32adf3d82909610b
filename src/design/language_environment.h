#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kv {

class DeviceLocale;
class UserDefaults;

// Keeps a widget tree in the chosen interface language: its locale (dates, numbers) and an
// explicit layout direction, right to left for the right-to-left languages. When the
// "vaultLanguage" setting changes it updates both and sends QEvent::LanguageChange to the root,
// which Qt hands on to every widget of the tree, so that open views retranslate. As with any
// LanguageChange, a view must not delete its siblings synchronously while handling it (use
// deleteLater). Owned by the tree's root.
class LanguageEnvironment : public QObject {
    Q_OBJECT
public:
    // The environment of root, made on first use. defaults: the settings store to follow (the
    // program's, handed down from its start-up); device: the languages the "system" choice
    // follows. Only the first call's store and device count; both must outlive the tree.
    static LanguageEnvironment* apply(QWidget* root, UserDefaults& defaults, const DeviceLocale& device);

    // The interface language the tree shows now.
    QString code() const { return m_code; }

signals:
    // After the tree was updated for a new choice.
    void languageChanged(const QString& code);

private:
    LanguageEnvironment(QWidget* root, UserDefaults& defaults, const DeviceLocale& device);
    void update();
    void retranslate();

    QWidget* m_root;
    QPointer<UserDefaults> m_defaults;
    const DeviceLocale& m_device;
    QString m_code;
};

// The operation every view offers: binds the tree under view to the chosen language.
inline LanguageEnvironment* languageEnvironment(QWidget* view, UserDefaults& defaults, const DeviceLocale& device) {
    return LanguageEnvironment::apply(view, defaults, device);
}

} // namespace kv
