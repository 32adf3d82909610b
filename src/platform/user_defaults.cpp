#include "platform/user_defaults.h"

#include "platform/app_paths.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kv {

namespace {
constexpr qint64 kMaxFileSize = 1 << 20;

// Whether anything is at path, a dangling symbolic link included.
bool present(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 || errno != ENOENT;
}

bool isLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}
} // namespace

UserDefaults::UserDefaults(QString filePath, const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_path(std::move(filePath)) {
    load(m_path, true);
}

UserDefaults::UserDefaults(QString filePath, QString previousFilePath, const Clock& clock, QObject* parent)
    : QObject(parent), m_clock(clock), m_path(std::move(filePath)) {
    // A link in the file's place counts as a file there, even when it leads nowhere.
    if (present(m_path) || previousFilePath.isEmpty() || !QFileInfo::exists(previousFilePath)) {
        load(m_path, true);
        return;
    }
    // The old file is never written or moved; a fresh file takes what could be read of it.
    load(previousFilePath, false);
    m_readOnly = false;
    // A failed copy is tried again by the next write; memory holds the values meanwhile.
    if (!m_stored.isEmpty()) save();
}

void UserDefaults::load(const QString& path, bool mayMoveAside) {
    m_stored.clear();
    m_unusable.clear();
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that a pipe in the file's place cannot hold the start-up. A link in
    // place of our own file is not followed: it is left alone like any other odd file, since
    // the file written later would go wherever the link leads.
    const int noFollow = mayMoveAside ? O_NOFOLLOW : 0;
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | noFollow);
    if (fd < 0) {
        if (errno != ENOENT) failUnreadable();
        return;
    }
    QByteArray bytes;
    bool readable = true;
    bool tooLarge = false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        readable = false;
    } else if (info.st_size > kMaxFileSize) {
        tooLarge = true;
    } else {
        // One byte past the limit tells a file that grew since it was measured.
        bytes.resize(kMaxFileSize + 1);
        qsizetype have = 0;
        while (have < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                readable = false;
                break;
            }
            if (got == 0) break;
            have += got;
        }
        bytes.resize(have);
        tooLarge = have > kMaxFileSize;
    }
    ::close(fd);
    if (!readable) {
        failUnreadable();
        return;
    }
    QJsonParseError error{};
    const auto doc = tooLarge ? QJsonDocument() : QJsonDocument::fromJson(bytes, &error);
    if (tooLarge || error.error != QJsonParseError::NoError || !doc.isObject()) {
        failDamaged(path, mayMoveAside);
        return;
    }
    const auto object = doc.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue v = it.value();
        if (v.isBool()) {
            m_stored.insert(it.key(), v.toBool());
        } else if (v.isString()) {
            m_stored.insert(it.key(), v.toString());
        } else if (v.isDouble()) {
            const double d = v.toDouble();
            const qint64 i = v.toInteger();
            if (static_cast<double>(i) == d) m_stored.insert(it.key(), i);
            else m_stored.insert(it.key(), d);
        } else {
            m_unusable.insert(it.key());
        }
    }
}

void UserDefaults::failUnreadable() {
    m_failure = LoadFailure::unreadable;
    m_readOnly = true;
}

void UserDefaults::failDamaged(const QString& path, bool mayMoveAside) {
    m_failure = LoadFailure::damaged;
    if (!mayMoveAside) return;
    const QString stamp = m_clock.now().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QByteArray from = QFile::encodeName(path);
    for (int n = 0; n < 100; ++n) {
        const QString aside =
            path + QStringLiteral(".damaged-") + stamp + (n ? QStringLiteral("-%1").arg(n) : QString());
        const QByteArray to = QFile::encodeName(aside);
        // Never over an earlier copy; a file system without that kind of rename gets a link.
        int moved = ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
        if (moved != 0 && errno == EINVAL && (moved = ::link(from.constData(), to.constData())) == 0)
            ::unlink(from.constData());
        if (moved == 0) {
            m_damagedCopy = aside;
            return;
        }
        if (errno != EEXIST) break;
    }
    // Not moved: left where it is, and so never written over.
    m_failure = LoadFailure::unreadable;
    m_readOnly = true;
}

bool UserDefaults::save() const {
    // A link put in the file's place since it was read is left alone too: QSaveFile would
    // write wherever it leads.
    if (m_readOnly || isLink(m_path)) return false;
    try {
        AppPaths::makeFolders(QFileInfo(m_path).absolutePath());
    } catch (const std::system_error&) {
        return false;
    }
    QJsonObject object;
    for (auto it = m_stored.begin(); it != m_stored.end(); ++it) {
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Indented));
    return file.commit();
}

void UserDefaults::registerDefaults(const QVariantMap& defaults) {
    for (auto it = defaults.begin(); it != defaults.end(); ++it) m_registered.insert(it.key(), it.value());
}

QVariant UserDefaults::value(const QString& key) const {
    if (auto it = m_stored.find(key); it != m_stored.end()) return *it;
    return m_registered.value(key);
}

bool UserDefaults::hasStoredValue(const QString& key) const { return m_stored.contains(key); }

bool UserDefaults::boolValue(const QString& key, bool fallback) const {
    const QVariant v = value(key);
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) return v.toLongLong() != 0;
    return fallback;
}

QString UserDefaults::stringValue(const QString& key, const QString& fallback) const {
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QString ? v.toString() : fallback;
}

qint64 UserDefaults::integerValue(const QString& key, qint64 fallback) const {
    const QVariant v = value(key);
    bool ok = false;
    const qint64 i = v.toLongLong(&ok);
    return ok ? i : fallback;
}

bool UserDefaults::setValue(const QString& key, const QVariant& value) {
    QVariant normalised = value;
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt) normalised = value.toLongLong();
    m_stored.insert(key, normalised);
    const bool ok = save();
    emit changed(key);
    return ok;
}

bool UserDefaults::remove(const QString& key) {
    if (!m_stored.remove(key)) return true;
    const bool ok = save();
    emit changed(key);
    return ok;
}

} // namespace kv
