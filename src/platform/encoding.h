#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

namespace kv::encoding {

// Standard padded base64 ("+/", "=" padding, length a multiple of 4, no white space, zero
// unused bits). Anything else is refused.
std::optional<QByteArray> base64DecodeStrict(QByteArrayView text);
QByteArray base64Encode(QByteArrayView data);

// Canonical UUID text: 36 characters, upper-case hex, no braces.
QString uuidText(const QUuid& id);
// The same text, its 36 characters written from out on.
void writeUuidText(const QUuid& id, char* out);
// uuidText(a) < uuidText(b), from the 16 bytes (which order the same) without making the texts.
bool uuidTextLess(const QUuid& a, const QUuid& b);
// Accepts exactly the 8-4-4-4-12 hex form in either case; braces, URNs and nil are not refused
// here (callers decide), other shapes are.
std::optional<QUuid> parseUuid(QStringView text);

} // namespace kv::encoding
