#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kv {

// New random passwords for the login form: 24 characters, every character class present.
class VaultPasswordGenerator {
public:
    static constexpr int length = 24;
    // Supplies the requested number of random bytes; must never return weak bytes.
    using ByteSource = std::function<QByteArray(qsizetype)>;

    // Upper case, lower case, digits, then the printable ASCII symbols in code order (94).
    static const QString& pool();

    static QString generate();
    static QString generate(const ByteSource& bytes);
};

} // namespace kv
