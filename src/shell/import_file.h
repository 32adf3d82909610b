#pragma once

#include "vault/import_row.h"

#include <QList>
#include <QString>

#include <optional>

namespace kv {

// Reading an export file the owner chose: regular files only, at most maxBytes, UTF-8 only,
// parsed by the file readers. Safe on any thread.
namespace ImportFile {

inline constexpr qint64 maxBytes = 20'000'000;

enum class Failure {
    // Not a regular file, or opening or reading it failed.
    unreadable,
    // More than maxBytes.
    tooLarge,
    // Not valid UTF-8.
    notText,
    // Refused by its reader: nested too deeply, or rows that would take too much memory.
    tooComplex,
};

struct Outcome {
    QList<LoginImport::Row> rows;
    std::optional<Failure> failure;
};

Outcome read(const QString& path);

} // namespace ImportFile

} // namespace kv
