#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace kv {

// Typed settings kept as one JSON file (the program's is AppPaths::settingsFile()). Registered
// defaults answer reads but are never written; stored values survive a restart with their
// types (bool, integer, double, text). Writes are atomic; missing folders are made private
// (0700) and the file is the owner's alone. Main thread only. The program makes one at start-up
// and hands it to what reads settings.
//
// A settings file that exists but cannot be taken in is never written over: a damaged one (not
// JSON, not an object, over 1 MiB) is moved aside as "<name>.damaged-<UTC time>" and the
// settings start empty (the time is the clock's it is handed); one that cannot be opened or read (permissions, not a regular file, a
// symbolic link) is left where it is, the settings start empty and stay in memory only for this
// run. Nothing is ever written through a symbolic link.
class UserDefaults : public QObject {
    Q_OBJECT
public:
    enum class LoadFailure {
        // Moved aside; a fresh file is written from now on.
        damaged,
        // Left alone and never written (also a symbolic link in the file's place).
        unreadable,
    };

    UserDefaults(QString filePath, const Clock& clock, QObject* parent = nullptr);
    // While filePath does not exist, the settings stored at previousFilePath (an older place)
    // are read and copied to filePath, so nothing stored there is lost; the old file is left.
    UserDefaults(QString filePath, QString previousFilePath, const Clock& clock, QObject* parent = nullptr);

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
    // Why the stored settings were not read at start, if they were not.
    std::optional<LoadFailure> loadFailure() const { return m_failure; }
    // Where a damaged file was moved; empty otherwise.
    QString damagedCopyPath() const { return m_damagedCopy; }
    // The file held a value for key of a kind settings do not keep (null, a list, an object):
    // it was left out, and the next write drops it from the file.
    bool hadUnusableValue(const QString& key) const { return m_unusable.contains(key); }

signals:
    void changed(const QString& key);

private:
    // mayMoveAside: the file is ours to move when damaged (not so for the previous place).
    void load(const QString& path, bool mayMoveAside);
    void failUnreadable();
    void failDamaged(const QString& path, bool mayMoveAside);
    bool save() const;

    const Clock& m_clock;
    QString m_path;
    QVariantMap m_stored;
    QVariantMap m_registered;
    std::optional<LoadFailure> m_failure;
    QString m_damagedCopy;
    QSet<QString> m_unusable;
    // The file could not be read and is never written.
    bool m_readOnly = false;
};

} // namespace kv
