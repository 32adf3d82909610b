#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QTranslator;

namespace kv {

// The compiled tables of one language: "<root>/<code>.qm", holding the contexts "Shell",
// "Localizable" and "Welcome". Opened by exact path only; nothing is installed globally and no
// locale-based file search takes place.
class StringTable {
public:
    // Root of the tables built into the program.
    static QString defaultRoot();

    // Nothing when the code is not a plain language code, the file is missing or unreadable.
    static std::optional<StringTable> open(const QString& root, const QString& code);

    // The stored translation; empty when the table has none.
    QString translate(const char* context, const QString& key) const;

    StringTable(StringTable&&) noexcept;
    StringTable& operator=(StringTable&&) noexcept;
    ~StringTable();

private:
    StringTable();
    QByteArray m_data; // the translator reads from these bytes in place
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace kv
