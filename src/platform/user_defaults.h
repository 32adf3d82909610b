#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv {

// Typed settings kept as one JSON file (the program's is AppPaths::settingsFile()). Registered
// defaults answer reads but are never written; stored values survive a restart with their
// types (bool, integer, double, text). Writes are atomic; missing folders are made private
// (0700) and the file is the owner's alone. Main thread only. The program makes one at start-up
// and hands it to what reads settings.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    explicit UserDefaults(QString filePath, QObject* parent = nullptr);
    // While filePath does not exist, the settings stored at previousFilePath (an older place)
    // are read and copied to filePath, so nothing stored there is lost; the old file is left.
    UserDefaults(QString filePath, QString previousFilePath, QObject* parent = nullptr);

    void registerDefaults(const QVariantMap& defaults);

    // Stored value, else registered default, else an invalid QVariant.
    QVariant value(const QString& key) const;
    bool hasStoredValue(const QString& key) const;

    bool boolValue(const QString& key, bool fallback = false) const;
    QString stringValue(const QString& key, const QString& fallback = {}) const;
    qint64 integerValue(const QString& key, qint64 fallback = 0) const;

    // Returns false when the file could not be written; memory keeps the value either way so
    // the running program behaves consistently.
    bool setValue(const QString& key, const QVariant& value);
    bool remove(const QString& key);

    QString filePath() const { return m_path; }

signals:
    void changed(const QString& key);

private:
    void load(const QString& path);
    bool save() const;

    QString m_path;
    QVariantMap m_stored;
    QVariantMap m_registered;
};

} // namespace kv
