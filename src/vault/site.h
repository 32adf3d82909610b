#pragma once

#include <QString>

#include <optional>

namespace kv {

// A website as typed, reduced to a validated HTTPS host name of two or more labels.
struct Site {
    QString host; // lower case

    // Absent when the text is not an acceptable HTTPS website.
    static std::optional<Site> from(const QString& website);
    // from(text) gives this very text back as its host; decided without copies for a text
    // that is already a lower-case host name.
    static bool isHost(const QString& text);

    bool operator==(const Site&) const = default;
};

} // namespace kv
