#pragma once

#include <QDBusConnection>

#include <qcoro/qcorotask.h>

namespace kv {

// Which kind of biometric check the PAM stack can offer; only the wording depends on it.
enum class BiometryType { none, fingerprint };

// Asks fprintd whether the default fingerprint reader has fingers enrolled for the user running
// the program. Without fprintd, a reader or enrolled fingers, and on any error: none.
QCoro::Task<BiometryType> biometryType(QDBusConnection bus = QDBusConnection::systemBus());

} // namespace kv
