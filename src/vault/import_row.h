#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The import row lives with the vault, which takes lists of it; the importers build it.
namespace kv::LoginImport {

// One imported login before validation. Texts compare under canonical equivalence
// (text::canonicallyEqual); the values
// themselves are kept exactly as found.
struct Row {
    std::optional<QString> name;
    QString website;
    QString username;
    QString password;
    std::optional<QString> notes;
    std::optional<QString> oneTimeCode;

    Row() = default;
    Row(std::optional<QString> name, QString website, QString username, QString password,
        std::optional<QString> notes = std::nullopt, std::optional<QString> oneTimeCode = std::nullopt);

    bool operator==(const Row& other) const;

    // Overwrites the secret texts in place.
    void wipe();
};

} // namespace kv::LoginImport
