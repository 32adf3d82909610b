#pragma once

#include <QByteArray>
#include <QString>

namespace kv::jsontext {

enum class Slash { asIs, escaped };

// Appends text as a JSON string: UTF-8 as is; only '"', '\\' and controls below U+0020 are
// escaped (short escapes \b \t \n \f \r, others \u00xx in lower-case hex), and "/" as "\/"
// where the format asks for it.
void appendString(QByteArray& out, const QString& text, Slash slash);

} // namespace kv::jsontext
