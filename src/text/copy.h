#pragma once

#include "text/notice.h"
#include "text/strings.h"

#include <QObject>
#include <QPointer>

namespace kv {

class DeviceLocale;
class UserDefaults;

// Text lookup for views, bound to the "vaultLanguage" setting: a view that holds one redraws
// (retranslates) on selectionChanged.
class Copy : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString selection READ selection NOTIFY selectionChanged)
public:
    // defaults: the settings store to follow (the program's, handed down from its start-up); a
    // store that goes away leaves the choice at "system". device: the languages "system" follows;
    // it must outlive the copy.
    Copy(UserDefaults& defaults, const DeviceLocale& device, QObject* parent = nullptr,
         QString bundle = Strings::defaultBundle());

    // The stored choice, "system" when nothing is stored.
    QString selection() const;
    // The interface language the choice resolves to on this device now.
    QString code() const;
    QLocale locale() const;
    const DeviceLocale& device() const { return m_device; }

    QString operator()(const QString& key, const QList<FormatArg>& arguments = {}) const;
    QString operator()(const char* key, const QList<FormatArg>& arguments = {}) const {
        return (*this)(QString::fromUtf8(key), arguments);
    }
    QString operator()(const Notice& notice) const;

signals:
    void selectionChanged();

private:
    QPointer<UserDefaults> m_defaults;
    const DeviceLocale& m_device;
    QString m_bundle;
};

} // namespace kv
