// Differential: the strict reader behind every secret-holding document against nlohmann::json.
// Both take the same documents, and read the same values from them.
#include "fuzz_support.h"

#include "platform/json_reader.h"

#include <nlohmann/json.hpp>

#include <QStringDecoder>

using kv::json::Value;
using Json = nlohmann::json;

namespace {

// The reference's UTF-8 as text, a leading U+FEFF kept: inside a JSON text it is a character
// (QString::fromUtf8 would drop it as a byte-order mark).
QString text(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// Compares a parsed value with the reference's, to a bounded depth.
bool same(const Value& v, const Json& j, int depth) {
    if (depth > 64) return true;
    switch (v.type()) {
    case Value::Type::null: return j.is_null();
    case Value::Type::boolean: return j.is_boolean() && j.get<bool>() == v.boolean();
    case Value::Type::integer:
        if (j.is_number_unsigned()) return v.integer() >= 0 && j.get<std::uint64_t>() == std::uint64_t(v.integer());
        return j.is_number_integer() && j.get<std::int64_t>() == v.integer();
    case Value::Type::number:
        // A fraction, an exponent, or an integer beyond 64 signed bits.
        return j.is_number_float() || (j.is_number_unsigned() && j.get<std::uint64_t>() > std::uint64_t(INT64_MAX));
    case Value::Type::text: {
        if (!j.is_string()) return false;
        const std::string& s = j.get_ref<const std::string&>();
        return v.text() == text(s);
    }
    case Value::Type::array: {
        if (!j.is_array() || j.size() != v.elements().size()) return false;
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!same(v.elements()[i], j[i], depth + 1)) return false;
        return true;
    }
    case Value::Type::object: {
        if (!j.is_object() || j.size() != v.members().size()) return false;
        auto it = j.begin(); // sorted by UTF-8 bytes, as the members are by code point
        for (const Value::Member& m : v.members()) {
            const std::string& name = it.key();
            if (m.name != text(name)) return false;
            if (!same(m.value, *it, depth + 1)) return false;
            ++it;
        }
        return true;
    }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* begin = reinterpret_cast<const char*>(data);
    const std::optional<Value> value = Value::parse(QByteArrayView(begin, static_cast<qsizetype>(size)));
    const Json reference = Json::parse(begin, begin + size, nullptr, false);
    if (value.has_value() == reference.is_discarded()) kv::fuzz::broken("the readers disagree on a document");
    if (value && !same(*value, reference, 0)) kv::fuzz::broken("the readers read different values");
    return 0;
}
