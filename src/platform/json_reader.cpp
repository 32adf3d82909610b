/*
 * Reads JSON from bytes as a stream of events and, on top of that, builds a tree of values that
 * can be searched by name. Each call of next() skips white space, checks the next byte against
 * what the grammar allows at that point (m_want) and the containers still open (m_stack), and
 * hands back one event; the first error is final. Builder turns the events into Value objects and
 * puts an object's members in code point order when it closes, which the binary search in find
 * relies on. Text is wiped when the reader moves on or a value is destroyed.
 */
#include "platform/json_reader.h"

#include "platform/crypto.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace kv::json {

namespace {

bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtod in the C locale: the program's locale may use another decimal separator.
double parseDouble(const std::string& token) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(token.c_str(), nullptr, c);
}

// Where the next byte from `at` that ends a run of plain ASCII is ('"', '\\', a control or a
// byte from 0x80 on), or `end`.
qsizetype plainRunEnd(const unsigned char* data, qsizetype at, qsizetype end) {
#ifdef __SSE2__
    // Sixteen bytes at a time: a signed compare takes bytes from 0x80 on as below the space too.
    while (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        __m128i stop = _mm_cmplt_epi8(v, _mm_set1_epi8(0x20));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
        stop = _mm_or_si128(stop, _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
        const int mask = _mm_movemask_epi8(stop);
        // Bit k of the mask stands for byte k of the block, so the lowest set bit is the first
        // stop: a mask of 0x0020 gives at + 5.
        if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    while (at < end && data[at] >= 0x20 && data[at] < 0x80 && data[at] != '"' && data[at] != '\\') ++at;
    return at;
}

// Where the next '"' or '\\' from `at` is, or `end`.
qsizetype quoteOrEscape(const unsigned char* data, qsizetype at, qsizetype end) {
#ifdef __SSE2__
    while (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i stop = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\')));
        const int mask = _mm_movemask_epi8(stop);
        if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    while (at < end && data[at] != '"' && data[at] != '\\') ++at;
    // An `at` already past `end` comes back unchanged. readString counts on that when a backslash
    // is the last byte of the document and its scan jumps two ahead.
    return at;
}

// Code units ordered so that a surrogate (part of a scalar above U+FFFF) sorts after U+E000..U+FFFF.
char16_t codePointOrder(char16_t u) {
    // U+E000..U+FFFF move down to 0xD800..0xF7FF and surrogates up to 0xF800..0xFFFF, so no two
    // units share a place. U+FF5E becomes 0xF75E and the surrogate 0xD83D of U+1F600 becomes
    // 0xF83D, which puts U+1F600 later, as its code point demands.
    if (u >= 0xE000) return static_cast<char16_t>(u - 0x800);
    if (u >= 0xD800) return static_cast<char16_t>(u + 0x2000);
    return u;
}

} // namespace

// The first differing unit decides, and a text that is the beginning of the other comes first.
// Sorting and searching of members both depend on this order.
int compareCodePoints(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y) return codePointOrder(x) < codePointOrder(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareCodePoints(QStringView a, QLatin1StringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = codePointOrder(a[i].unicode());
        // Through unsigned char, as a Latin-1 letter such as 0xE9 could otherwise be sign-extended
        // to 0xFFE9. Units this low need no codePointOrder.
        const char16_t y = static_cast<unsigned char>(b[i].toLatin1());
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Keeps a pointer into the document, not a copy, so the bytes must outlive the reader and any name
// it still holds as a view. A maxDepth of 0 means no limit.
Reader::Reader(QByteArrayView document, std::size_t maxDepth)
    : m_data(reinterpret_cast<const unsigned char*>(document.data())), m_size(document.size()), m_maxDepth(maxDepth) {
    // A UTF-8 byte-order mark may open the document.
    if (m_size >= 3 && m_data[0] == 0xEF && m_data[1] == 0xBB && m_data[2] == 0xBF) m_pos = 3;
}

Reader::~Reader() { crypto::wipe(m_text); }

// Makes the failure permanent: next() tests m_failed before it reads anything more.
Reader::Event Reader::fail() {
    m_failed = true;
    crypto::wipe(m_text);
    return Event::error;
}

void Reader::skipSpace() {
    while (m_pos < m_size && isSpace(m_data[m_pos])) ++m_pos;
}

// With no container open the document's one value is complete and only its end may follow;
// otherwise a comma or the closing bracket must come.
void Reader::afterValue() { m_want = m_stack.empty() ? Want::end : Want::separatorOrClose; }

// Needs a container on the stack. It is popped before afterValue looks, so the new state is the
// parent's: the inner bracket of "[[]]" leaves separatorOrClose, the outer one leaves end.
Reader::Event Reader::closeContainer() {
    const char open = m_stack.back();
    m_stack.pop_back();
    ++m_pos;
    afterValue();
    return open == 'o' ? Event::endObject : Event::endArray;
}

// The text of the previous event is wiped first, so a caller must use it or move it out before
// calling again.
Reader::Event Reader::next() {
    crypto::wipe(m_text);
    m_plainKey = QLatin1StringView();
    if (m_failed) return Event::error;
    if (m_finished) return Event::end;
    skipSpace();
    // Like the reference parser, a NUL byte between tokens ends the input.
    const bool atEnd = m_pos >= m_size || m_data[m_pos] == 0;
    const unsigned char c = atEnd ? 0 : m_data[m_pos];
    switch (m_want) {
    case Want::end:
        // Only white space, or a NUL that ends the input, may follow the value, so "1 2" is
        // refused here.
        if (!atEnd) return fail();
        m_finished = true;
        return Event::end;
    case Want::separatorOrClose:
        if (atEnd) return fail();
        if (c == ',') {
            ++m_pos;
            if (m_stack.back() == 'o') {
                m_want = Want::key;
            } else {
                m_want = Want::value;
            }
            // Goes one level deep at most, since m_want is now key or value. Neither of them
            // accepts a closing bracket, which is what refuses the trailing comma in "[1,]".
            return next();
        }
        if (c == (m_stack.back() == 'o' ? '}' : ']')) return closeContainer();
        return fail();
    // Set only by an opening brace, so "{}" is accepted; after a comma the state is key and a name
    // is required.
    case Want::keyOrClose:
        if (!atEnd && c == '}') return closeContainer();
        [[fallthrough]];
    case Want::key:
        if (atEnd || c != '"' || !readString(true)) return fail();
        // readString has left m_pos behind the closing quote. The colon is consumed together with
        // the name, so the next call starts at the value.
        skipSpace();
        if (m_pos >= m_size || m_data[m_pos] != ':') return fail();
        ++m_pos;
        m_want = Want::value;
        return Event::key;
    case Want::valueOrClose:
        if (!atEnd && c == ']') return closeContainer();
        [[fallthrough]];
    case Want::value:
        if (atEnd) return fail();
        return value();
    }
    return fail();
}

Reader::Event Reader::value() {
    const unsigned char c = m_data[m_pos];
    switch (c) {
    case '{':
    case '[':
        // Tested before the push, so a limit of 2 accepts "[[1]]" and refuses the third bracket of
        // "[[[". m_tooDeep tells this apart from malformed text.
        if (m_maxDepth != 0 && m_stack.size() >= m_maxDepth) {
            m_tooDeep = true;
            return fail();
        }
        ++m_pos;
        m_stack.push_back(c == '{' ? 'o' : 'a');
        m_want = c == '{' ? Want::keyOrClose : Want::valueOrClose;
        return c == '{' ? Event::beginObject : Event::beginArray;
    case '"':
        if (!readString(false)) return fail();
        afterValue();
        return Event::text;
    case 't':
    case 'f':
        if (!literal(c == 't' ? "true" : "false")) return fail();
        m_boolean = c == 't';
        afterValue();
        return Event::boolean;
    case 'n':
        if (!literal("null")) return fail();
        afterValue();
        return Event::null;
    default: {
        bool integral = false;
        if (!readNumber(integral)) return fail();
        afterValue();
        return integral ? Event::integer : Event::number;
    }
    }
}

// m_pos moves only on a full match. What follows the word is not examined here: in "truex" the x
// is refused by the next call, which wants a separator or the end.
bool Reader::literal(const char* word) {
    const qsizetype length = static_cast<qsizetype>(std::char_traits<char>::length(word));
    if (m_size - m_pos < length) return false;
    for (qsizetype i = 0; i < length; ++i)
        if (m_data[m_pos + i] != static_cast<unsigned char>(word[i])) return false;
    m_pos += length;
    return true;
}

// First walks the grammar, then works out the value. `integral` becomes true for a number without
// fraction or exponent that fits in 64 bits; others are only checked for range.
bool Reader::readNumber(bool& integral) {
    const qsizetype start = m_pos;
    qsizetype p = m_pos;
    const bool negative = p < m_size && m_data[p] == '-';
    if (negative) ++p;
    if (p >= m_size || !isDigit(m_data[p])) return false;
    // A leading zero stands alone: "01" is read as 0, and the 1 is then refused by the next call.
    if (m_data[p] == '0') {
        ++p;
    } else {
        while (p < m_size && isDigit(m_data[p])) ++p;
    }
    const qsizetype digitsEnd = p;
    bool fraction = false;
    if (p < m_size && m_data[p] == '.') {
        ++p;
        if (p >= m_size || !isDigit(m_data[p])) return false;
        while (p < m_size && isDigit(m_data[p])) ++p;
        fraction = true;
    }
    if (p < m_size && (m_data[p] == 'e' || m_data[p] == 'E')) {
        ++p;
        if (p < m_size && (m_data[p] == '+' || m_data[p] == '-')) ++p;
        if (p >= m_size || !isDigit(m_data[p])) return false;
        while (p < m_size && isDigit(m_data[p])) ++p;
        fraction = true;
    }
    m_pos = p;

    if (!fraction) {
        // Accumulated toward the sign so that the most negative value fits.
        qint64 value = 0;
        bool fits = true;
        for (qsizetype i = negative ? start + 1 : start; i < digitsEnd && fits; ++i) {
            const int digit = m_data[i] - '0';
            // Each step appends one decimal digit, and the loop ends at the first overflow. "-12"
            // goes 0, -1, -12; 9223372036854775808 is one too large for qint64 and continues below
            // as a plain number.
            fits = !__builtin_mul_overflow(value, 10, &value) &&
                   !(negative ? __builtin_sub_overflow(value, digit, &value) : __builtin_add_overflow(value, digit, &value));
        }
        if (fits) {
            integral = true;
            m_integer = value;
            return true;
        }
    }
    // Any other number must still be finite as a double.
    const std::string token(reinterpret_cast<const char*>(m_data + start), static_cast<std::size_t>(p - start));
    integral = false;
    // "1e999" becomes infinite and is refused, while a value too small for a double comes out as
    // zero or close to it and passes.
    return std::isfinite(parseDouble(token));
}

// Called with m_pos on the opening quote; on success m_pos is behind the closing one. A failure
// leaves m_pos alone, and the callers turn it into fail().
bool Reader::readString(bool key) {
    // Plain ASCII up to the closing quote, the usual text, is widened in one step.
    const qsizetype plain = plainRunEnd(m_data, m_pos + 1, m_size);
    if (plain < m_size && m_data[plain] == '"') {
        const QLatin1StringView text(reinterpret_cast<const char*>(m_data + m_pos + 1), plain - m_pos - 1);
        // A name is kept as a view until someone asks for its text; an empty one is made at once.
        if (key && !text.isEmpty()) m_plainKey = text;
        else m_text = QString(text);
        m_pos = plain + 1;
        return true;
    }
    // Otherwise first find the closing quote, so that the text is allocated once, large enough.
    qsizetype end = quoteOrEscape(m_data, plain, m_size);
    while (end < m_size && m_data[end] == '\\') end = quoteOrEscape(m_data, end + 2, m_size);
    if (end >= m_size) return false;

    // One UTF-16 unit per source byte is enough, because no form grows: an escape takes at least
    // two bytes for one unit, and a four-byte UTF-8 sequence makes two units. put can therefore
    // write without a bounds check.
    QString text(end - m_pos - 1, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype written = 0;
    const auto put = [&](char32_t c) {
        if (c >= 0x10000) {
            out[written++] = QChar::highSurrogate(c);
            out[written++] = QChar::lowSurrogate(c);
        } else {
            out[written++] = static_cast<char16_t>(c);
        }
    };
    // Clears what has been decoded so far, so that a refused string does not leave its text behind
    // in released memory.
    const auto bad = [&] {
        std::fill(out, out + written, u'\0');
        crypto::wipe(text);
        return false;
    };
    const auto continuation = [&](qsizetype at, unsigned char low, unsigned char high) {
        return at < end && m_data[at] >= low && m_data[at] <= high;
    };
    const auto hex4 = [&](qsizetype at, char32_t& unit) {
        if (end - at < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(m_data[at + i]);
            if (h < 0) return false;
            unit = (unit << 4) | static_cast<char32_t>(h);
        }
        return true;
    };

    qsizetype p = m_pos + 1;
    while (p < end) {
        const unsigned char c = m_data[p];
        if (c == '\\') {
            const unsigned char e = m_data[p + 1];
            p += 2;
            switch (e) {
            case '"': put(U'"'); break;
            case '\\': put(U'\\'); break;
            case '/': put(U'/'); break;
            case 'b': put(U'\b'); break;
            case 'f': put(U'\f'); break;
            case 'n': put(U'\n'); break;
            case 'r': put(U'\r'); break;
            case 't': put(U'\t'); break;
            case 'u': {
                char32_t unit = 0;
                if (!hex4(p, unit)) return bad();
                p += 4;
                if (unit >= 0xD800 && unit <= 0xDBFF) {
                    // A high surrogate must be followed by an escaped low one.
                    char32_t low = 0;
                    if (end - p < 6 || m_data[p] != '\\' || m_data[p + 1] != 'u' || !hex4(p + 2, low) || low < 0xDC00 ||
                        low > 0xDFFF)
                        return bad();
                    p += 6;
                    // Each surrogate carries ten bits: the escaped pair D83D, DE00 gives 0x10000 +
                    // 0xF400 + 0x200 = 0x1F600.
                    put(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                    return bad();
                } else {
                    put(unit);
                }
                break;
            }
            default: return bad();
            }
        } else if (c < 0x20) {
            return bad(); // controls must be escaped
        } else if (c < 0x80) {
            // A run of plain ASCII is widened at once.
            const qsizetype run = plainRunEnd(m_data, p, end);
            for (qsizetype i = p; i < run; ++i) out[written++] = m_data[i];
            p = run;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // 0xC0 and 0xC1 are left out of this range, since they could only spell ASCII in two
            // bytes. C3 A9 gives 0xC0 | 0x29 = 0xE9.
            if (!continuation(p + 1, 0x80, 0xBF)) return bad();
            put((char32_t(c & 0x1F) << 6) | (m_data[p + 1] & 0x3F));
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // After 0xE0 a second byte below 0xA0 would spell a value that fits in two bytes, and
            // after 0xED one above 0x9F would spell a surrogate; UTF-8 allows neither.
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            if (!continuation(p + 1, low, high) || !continuation(p + 2, 0x80, 0xBF)) return bad();
            put((char32_t(c & 0x0F) << 12) | (char32_t(m_data[p + 1] & 0x3F) << 6) | (m_data[p + 2] & 0x3F));
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // The same for four bytes: the bounds keep the value between U+10000 and U+10FFFF, the
            // range that put can split into surrogates.
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
            if (!continuation(p + 1, low, high) || !continuation(p + 2, 0x80, 0xBF) || !continuation(p + 3, 0x80, 0xBF))
                return bad();
            put((char32_t(c & 0x07) << 18) | (char32_t(m_data[p + 1] & 0x3F) << 12) |
                (char32_t(m_data[p + 2] & 0x3F) << 6) | (m_data[p + 3] & 0x3F));
            p += 4;
        } else {
            return bad();
        }
    }
    if (p != end) return bad(); // an escape ran into the closing quote
    text.resize(written); // shrinks in place: the text keeps its one allocation
    m_text = std::move(text);
    m_pos = end + 1;
    return true;
}

// Builds a Value from the reader's events without recursion.
class Builder {
public:
    // Containers wait in `open` until their end event, so nesting uses the heap and not the call
    // stack. `names` has an entry for arrays too, because the two are pushed and popped together.
    // A document the reader refuses gives nullopt.
    static std::optional<Value> build(QByteArrayView document) {
        Reader reader(document);
        std::vector<Value> open;    // containers being filled, innermost last
        std::vector<QString> names; // per open container: the name of the member being read
        std::optional<Value> root;
        // Puts a finished value into its container, or makes it the document.
        const auto place = [&](Value&& value) {
            if (open.empty()) {
                root.emplace(std::move(value));
            } else if (open.back().m_type == Value::Type::array) {
                open.back().m_elements.push_back(std::move(value));
            } else {
                open.back().m_members.emplace_back(std::move(names.back()), std::move(value));
                names.back() = QString();
            }
        };
        for (;;) {
            const Reader::Event event = reader.next();
            Value value;
            switch (event) {
            case Reader::Event::beginObject:
            case Reader::Event::beginArray:
                value.m_type = event == Reader::Event::beginObject ? Value::Type::object : Value::Type::array;
                open.push_back(std::move(value));
                names.emplace_back();
                continue;
            // Taken before the next event, which would wipe it; it stays here while the member's
            // value, possibly a whole subtree, is read.
            case Reader::Event::key: names.back() = std::move(reader.text()); continue;
            case Reader::Event::endObject:
            case Reader::Event::endArray:
                value = std::move(open.back());
                open.pop_back();
                names.pop_back();
                if (event == Reader::Event::endObject) settle(value.m_members);
                break;
            case Reader::Event::text:
                value.m_type = Value::Type::text;
                value.m_text = std::move(reader.text());
                break;
            case Reader::Event::integer:
                value.m_type = Value::Type::integer;
                value.m_integer = reader.integer();
                break;
            case Reader::Event::number: value.m_type = Value::Type::number; break;
            case Reader::Event::boolean:
                value.m_type = Value::Type::boolean;
                value.m_boolean = reader.boolean();
                break;
            case Reader::Event::null: break;
            case Reader::Event::end: return root;
            case Reader::Event::error:
                // Names not yet given to a member are wiped by hand; the values in `open` wipe
                // their own text as they are destroyed.
                for (QString& name : names) crypto::wipe(name);
                return std::nullopt;
            }
            place(std::move(value));
        }
    }

private:
    // Orders an object's members by name and keeps the last of each repeated name.
    static void settle(std::vector<Value::Member>& members) {
        const auto less = [](const Value::Member& a, const Value::Member& b) {
            return compareCodePoints(a.name, b.name) < 0;
        };
        if (std::is_sorted(members.begin(), members.end(), less) &&
            std::adjacent_find(members.begin(), members.end(), [](const auto& a, const auto& b) {
                return compareCodePoints(a.name, b.name) == 0;
            }) == members.end())
            return;
        // Stability keeps equal names in document order, so the last of a run is the last one
        // written. {"a":1,"b":2,"a":3} sorts to a:1, a:3, b:2 and keeps a:3 and b:2.
        std::stable_sort(members.begin(), members.end(), less);
        std::vector<Value::Member> kept;
        kept.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i + 1 < members.size() && compareCodePoints(members[i].name, members[i + 1].name) == 0) continue;
            kept.push_back(std::move(members[i]));
        }
        members = std::move(kept);
    }
};

Value::~Value() {
    crypto::wipe(m_text);
    if (m_elements.empty() && m_members.empty()) return;
    // Children are taken apart one level at a time, so that a deeply nested document does not
    // recurse through its destructors.
    std::vector<Value> pending;
    const auto takeChildren = [&pending](Value& v) {
        for (Value& e : v.m_elements) pending.push_back(std::move(e));
        for (Member& m : v.m_members) pending.push_back(std::move(m.value));
        v.m_elements.clear();
        v.m_members.clear();
    };
    takeChildren(*this);
    while (!pending.empty()) {
        // `last` gives up its children before it is destroyed, so its destructor returns at the
        // early test above and the nesting costs only entries in `pending`.
        Value last = std::move(pending.back());
        pending.pop_back();
        takeChildren(last);
    }
}

Value::Member::~Member() { crypto::wipe(name); }

std::optional<Value> Value::parse(QByteArrayView document) { return Builder::build(document); }

namespace {
template <typename Name>
const Value* findMember(const std::vector<Value::Member>& members, Name name) {
    // Finds the first member not below the name, which may be a different one or the end, so both
    // are tested afterwards.
    const auto it = std::lower_bound(members.begin(), members.end(), name, [](const Value::Member& m, Name n) {
        return compareCodePoints(m.name, n) < 0;
    });
    if (it == members.end() || compareCodePoints(it->name, name) != 0) return nullptr;
    return &it->value;
}
} // namespace

// Null for a value that is not an object as well as for an absent name. The pointer refers into
// this value's own members.
const Value* Value::find(QStringView name) const {
    return m_type == Type::object ? findMember(m_members, name) : nullptr;
}

const Value* Value::find(QLatin1StringView name) const {
    return m_type == Type::object ? findMember(m_members, name) : nullptr;
}

} // namespace kv::json
