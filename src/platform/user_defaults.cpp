#include "platform/user_defaults.h"

#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <system_error>

namespace kv {

namespace {
constexpr qint64 kMaxFileSize = 1 << 20;
}

UserDefaults::UserDefaults(QString filePath, QObject* parent)
    : QObject(parent), m_path(std::move(filePath)) {
    load(m_path);
}

UserDefaults::UserDefaults(QString filePath, QString previousFilePath, QObject* parent)
    : QObject(parent), m_path(std::move(filePath)) {
    if (QFileInfo::exists(m_path) || previousFilePath.isEmpty() || !QFileInfo::exists(previousFilePath)) {
        load(m_path);
        return;
    }
    load(previousFilePath);
    // A failed copy is tried again by the next write; memory holds the values meanwhile.
    if (!m_stored.isEmpty()) save();
}

void UserDefaults::load(const QString& path) {
    m_stored.clear();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > kMaxFileSize) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const auto doc = QJsonDocument::fromJson(file.read(kMaxFileSize));
    if (!doc.isObject()) return;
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
        }
    }
}

bool UserDefaults::save() const {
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
