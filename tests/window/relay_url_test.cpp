#include "window/settings/relay_url.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace kv {
namespace {

using Kind = RelayURL::Invalid::Kind;

// What normalising gives: an origin or the rule that failed. Plain data, so that the cases'
// table copies trivially (GCC's optimiser misreads copies of a QString inside a variant here).
struct Outcome {
    Outcome(Kind kind) : error(kind) {} // NOLINT: a case names its failing rule directly
    const char* origin = nullptr;
    Kind error = Kind::empty;
};

struct Case {
    const char* typed;
    Outcome expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << '"' << c.typed << '"'; }

std::string describeError(Kind kind) {
    static const char* names[] = {"empty", "unreadable", "scheme", "credentials", "extraParts"};
    return std::string("error ") + names[static_cast<int>(kind)];
}

std::string describe(const Outcome& o) {
    return o.origin ? std::string("origin ") + o.origin : describeError(o.error);
}

// The outcome for typed text, described as describe() does, and the origin when there is one.
std::string outcomeOf(const QString& typed, QString* origin = nullptr) {
    try {
        const QString normalized = RelayURL::normalize(typed);
        if (origin) *origin = normalized;
        return "origin " + normalized.toStdString();
    } catch (const RelayURL::Invalid& invalid) {
        return describeError(invalid.kind());
    }
}

Outcome origin(const char* s) {
    Outcome o(Kind::empty);
    o.origin = s;
    return o;
}

class RelayNormalize : public ::testing::TestWithParam<Case> {};

TEST_P(RelayNormalize, GivesTheCanonicalOriginOrTheFirstFailingRule) {
    const Case& c = GetParam();
    QString normalized;
    const std::string got = outcomeOf(QString::fromUtf8(c.typed), &normalized);
    EXPECT_EQ(got, describe(c.expected));
    if (!normalized.isNull()) {
        // Readers normalise the stored origin again: an origin must come back unchanged.
        EXPECT_EQ(outcomeOf(normalized), got);
        // What is shown and stored is exactly what the inbox opens: the toolkit's URL parser
        // writes it back unchanged, host included.
        const QUrl opened(normalized + u'/', QUrl::StrictMode);
        EXPECT_EQ(opened.toString(QUrl::FullyEncoded), normalized + u'/');
        const QString host = normalized.section(QStringLiteral("://"), 1);
        EXPECT_TRUE(host.startsWith(u'[') ? host.startsWith(u'[' + opened.host(QUrl::FullyEncoded) + u']')
                                          : host.section(u':', 0, 0) == opened.host(QUrl::FullyEncoded))
            << host.toStdString();
    }
}

// The rules' own edges.
INSTANTIATE_TEST_SUITE_P(Rules, RelayNormalize, ::testing::Values(
    Case{"", Kind::empty},
    Case{" \n\t\r\n ", Kind::empty},
    Case{"HTTPS://RELAY.EXAMPLE.COM/", origin("https://relay.example.com")},
    Case{"  https://relay.example.com/ \n", origin("https://relay.example.com")},
    Case{"https://relay.example.com:443", origin("https://relay.example.com")},
    Case{"https://relay.example.com:443/", origin("https://relay.example.com")},
    Case{"https://relay.example.com:8443", origin("https://relay.example.com:8443")},
    Case{"https://relay.example.com:1", origin("https://relay.example.com:1")},
    Case{"https://relay.example.com:65535", origin("https://relay.example.com:65535")},
    Case{"https://relay.example.com:0", Kind::unreadable},
    Case{"https://relay.example.com:65536", Kind::unreadable},
    Case{"http://relay.example.com", Kind::scheme},
    Case{"ftp://relay.example.com", Kind::scheme},
    Case{"http://localhost:8787", origin("http://localhost:8787")},
    Case{"http://127.0.0.1:8787", origin("http://127.0.0.1:8787")},
    Case{"localhost", origin("http://localhost")},
    Case{"LocalHost", origin("http://localhost")},
    Case{"LOCALHOST:8787", origin("http://localhost:8787")},
    Case{"127.0.0.1", origin("http://127.0.0.1")},
    Case{"relay.example.com", origin("https://relay.example.com")},
    Case{"relay.example.com:8443", origin("https://relay.example.com:8443")},
    Case{"https://owner@relay.example.com", Kind::credentials},
    Case{"https://owner:secret@relay.example.com", Kind::credentials},
    Case{"https://relay.example.com/inbox", Kind::extraParts},
    Case{"https://relay.example.com//", Kind::extraParts},
    Case{"https://relay.example.com?x=1", Kind::extraParts},
    Case{"https://relay.example.com/?", Kind::extraParts},
    Case{"https://relay.example.com#", Kind::extraParts},
    Case{"https://relay.example.com#top", Kind::extraParts},
    Case{"https://relay", Kind::unreadable},
    Case{"https://.relay.example.com", Kind::unreadable},
    Case{"https://relay.example.com.", Kind::unreadable},
    Case{"https://relay.\texample.com", Kind::unreadable},
    Case{"https://relay example.com", Kind::unreadable},
    Case{"https://relais-\xC3\xA9t\xC3\xA9.example", Kind::unreadable},
    Case{"[::1]:8787", origin("http://[::1]:8787")},
    Case{"[2001:db8::1]:8787", Kind::scheme}));

// What a strict reader must add: userinfo, ports, IP literals, IDN, percent-encoding,
// backslashes, trailing dots, over-long and numeric hosts.
INSTANTIATE_TEST_SUITE_P(Strict, RelayNormalize, ::testing::Values(
    Case{"https://@relay.example.com", Kind::credentials},
    Case{"https://owner:@relay.example.com", Kind::credentials},
    Case{"https://a@b@relay.example.com", Kind::unreadable},
    Case{"relay.example.com@evil.example", Kind::credentials},
    Case{"https://relay.example.com:", origin("https://relay.example.com")},
    Case{"https://relay.example.com:0443", origin("https://relay.example.com")},
    Case{"https://relay.example.com:08443", origin("https://relay.example.com:8443")},
    Case{"https://relay.example.com:99999999999999999999", Kind::unreadable},
    Case{"https://relay.example.com:-1", Kind::unreadable},
    Case{"https://relay.example.com:44a", Kind::unreadable},
    Case{"https://relay.example.com:443:443", Kind::unreadable},
    Case{"http://localhost:80", origin("http://localhost")},
    Case{"https://localhost:443", origin("https://localhost")},
    Case{"http://relay.example.com:0", Kind::scheme},
    Case{"https://[::1]", origin("https://[::1]")},
    Case{"http://[::1]", origin("http://[::1]")},
    Case{"HTTP://[::1]:8787/", origin("http://[::1]:8787")},
    Case{"https://[2001:db8::1]", Kind::unreadable},
    Case{"https://[::ffff:192.0.2.1]", origin("https://[::ffff:192.0.2.1]")},
    Case{"http://[0:0:0:0:0:0:0:1]", Kind::scheme},
    Case{"https://[::1", Kind::unreadable},
    Case{"https://[::1]x", Kind::unreadable},
    Case{"https://[::g]", Kind::unreadable},
    Case{"https://[v1.relay]", Kind::unreadable},
    Case{"https://[fe80::1%25eth0]", Kind::unreadable},
    Case{"https://b\xC3\xBC" "cher.example", Kind::unreadable},
    Case{"https://xn--bcher-kva.example", origin("https://xn--bcher-kva.example")},
    Case{"https://relay%2eexample.com", Kind::unreadable},
    Case{"https://relay.example.com/%2e%2e", Kind::unreadable},
    Case{"https://%72elay.example.com", Kind::unreadable},
    Case{"https://relay.example.com\\@evil.example", Kind::unreadable},
    Case{"https:\\\\relay.example.com", Kind::unreadable},
    Case{"https://relay.example.com\\", Kind::unreadable},
    Case{"http://localhost.", Kind::scheme},
    Case{"https://localhost.", Kind::unreadable},
    Case{"https://relay..example.com", Kind::unreadable},
    Case{"https://.", Kind::unreadable},
    Case{"https://relay_1.example.com", Kind::unreadable},
    Case{"https://-relay.example.com", Kind::unreadable},
    Case{"https://relay-.example.com", Kind::unreadable},
    Case{"https://re-lay.example.com", origin("https://re-lay.example.com")},
    Case{"https://127.1", Kind::unreadable},
    Case{"https://0x7f.0.0.1", Kind::unreadable},
    Case{"https://relay.0x10", Kind::unreadable},
    Case{"https://01.2.3.4", Kind::unreadable},
    Case{"https://1.2.3.256", Kind::unreadable},
    Case{"https://192.0.2.1", origin("https://192.0.2.1")},
    Case{"https://relay.example.com/<x>", Kind::unreadable},
    Case{"https:///relay.example.com", Kind::unreadable},
    Case{"https:relay.example.com", Kind::unreadable},
    Case{"1https://relay.example.com", Kind::unreadable},
    Case{"relay.example.com/x://y", Kind::unreadable},
    Case{"https://", Kind::unreadable},
    Case{"HtTpS://Relay.Example.COM:8443", origin("https://relay.example.com:8443")}));

// Hosts the toolkit that opens the inbox reads differently from how they are written: numbers in
// other spellings, IP literals in other notations. A name it reads as another address is refused;
// a literal is stored in the spelling it opens, when that still passes the rules.
INSTANTIATE_TEST_SUITE_P(OpenedHost, RelayNormalize, ::testing::Values(
    // Found by the relay fuzzer: "0b" is read as a binary number.
    Case{"https://127.0.0.0b1", Kind::unreadable},
    Case{"192.168.1.0b1", Kind::unreadable},
    Case{"0.00.0B0", Kind::unreadable},
    Case{"0.0B0", Kind::unreadable},
    Case{"https://127.0.0.0B1:8443", Kind::unreadable},
    Case{"https://1.0b1", Kind::unreadable},
    Case{"https://0x7F.0.0.1", Kind::unreadable},
    Case{"https://0177.0.0.1", Kind::unreadable},
    Case{"https://127.0.1", Kind::unreadable},
    Case{"http://127.0.0.1.:8787", Kind::scheme},
    // Labels that only look like numbers stay names.
    Case{"https://0b1.example", origin("https://0b1.example")},
    Case{"https://relay.0b1", origin("https://relay.0b1")},
    Case{"https://1.2.3.4e", origin("https://1.2.3.4e")},
    Case{"https://xn--bcher-kva.de", origin("https://xn--bcher-kva.de")},
    Case{"https://0.0.0.0", origin("https://0.0.0.0")},
    // IP literals take the toolkit's spelling.
    Case{"https://[0:0:0:0:0:ffff:192.0.2.1]", origin("https://[::ffff:192.0.2.1]")},
    Case{"https://[::FFFF:192.0.2.1]:8443", origin("https://[::ffff:192.0.2.1]:8443")},
    Case{"https://[::0.0.0.1]", origin("https://[::1]")},
    Case{"https://[::ffff:c000:201]", Kind::unreadable},  // written without a dot
    Case{"https://[2001:db8::1.2.3.4]", Kind::unreadable}, // opens 2001:db8::102:304, without one
    Case{"http://[0::1]:8787", Kind::scheme}));

// Every spelling of an IPv4 address's last part, after prefixes in any letter case and with a
// trailing dot: the toolkit decides which it reads as another address (those are refused); of
// the rest, a last label browsers read as a number (digits, or hex after "0x") is accepted only
// in the one dotted-decimal spelling, and any other name of letters, digits and hyphens stays one.
TEST(RelayNormalizeNumbers, AHostIsRefusedWhereverTheToolkitOpensAnotherOne) {
    const QStringList prefixes = {"127.0.0.", "192.168.1.", "1.", "10.0.", "0.00.", "relay.", "RELAY.0."};
    const QStringList lasts = {"1",   "0",    "00",  "01",  "08",   "255", "256", "0b1", "0B1",  "0b",  "0b2",
                               "0x1", "0X1F", "0x",  "0xg", "0o7",  "4e",  "1_0", "1e2", "0b1.", "1.",  "fff",
                               "0x7f000001"};
    int refused = 0;
    int accepted = 0;
    for (const QString& prefix : prefixes) {
        for (const QString& last : lasts) {
            const QString host = prefix + last;
            const QString lower = host.toLower();
            const QString opens = QUrl(QStringLiteral("https://") + host + u'/', QUrl::StrictMode).host(QUrl::FullyEncoded);
            const QString label = lower.endsWith(u'.') ? QString() : lower.section(u'.', -1);
            bool hexDigits = true;
            for (const QChar c : label.mid(2)) hexDigits = hexDigits && QStringView(u"0123456789abcdef").contains(c);
            const bool numeric = (!label.isEmpty() && std::all_of(label.begin(), label.end(), [](QChar c) { return c.isDigit(); })) ||
                                 (label.startsWith(u"0x") && hexDigits);
            bool dottedDecimal = lower.count(u'.') == 3;
            for (const QString& part : lower.split(u'.')) {
                bool ok = false;
                const int value = part.toInt(&ok);
                dottedDecimal = dottedDecimal && ok && value <= 255 && QString::number(value) == part;
            }
            // Names are letters, digits and hyphens only.
            const bool letterDigitHyphen = std::all_of(lower.begin(), lower.end(), [](QChar c) {
                return QStringView(u"abcdefghijklmnopqrstuvwxyz0123456789-.").contains(c);
            });
            const bool expectRefused =
                opens != lower || lower.endsWith(u'.') || !letterDigitHyphen || (numeric && !dottedDecimal);
            const std::string got = outcomeOf(QStringLiteral("https://") + host);
            if (expectRefused) {
                EXPECT_EQ(got, describe(Kind::unreadable)) << host.toStdString() << " opens " << opens.toStdString();
                ++refused;
            } else {
                EXPECT_EQ(got, "origin https://" + lower.toStdString()) << host.toStdString();
                ++accepted;
            }
        }
    }
    EXPECT_GT(refused, 40);
    EXPECT_GT(accepted, 20);
}

// Lengths: labels of 63 and hosts of 253 characters are the most there may be.
TEST(RelayNormalizeLimits, LabelHostAndTextLengths) {
    const QString label63(63, u'a');
    EXPECT_EQ(RelayURL::normalize(QStringLiteral("https://") + label63 + QStringLiteral(".example")),
              QStringLiteral("https://") + label63 + QStringLiteral(".example"));
    EXPECT_EQ(outcomeOf(QStringLiteral("https://") + QString(64, u'a') + QStringLiteral(".example")),
              describe(Kind::unreadable));

    // 4 labels of 62 and one of 1, with dots: 4 * 63 + 1 = 253 characters.
    QString host253 = QString(62, u'a') + u'.' + QString(62, u'b') + u'.' + QString(62, u'c') + u'.' +
                      QString(62, u'd') + QStringLiteral(".e");
    ASSERT_EQ(host253.size(), 253);
    EXPECT_EQ(RelayURL::normalize(QStringLiteral("https://") + host253), QStringLiteral("https://") + host253);
    EXPECT_EQ(outcomeOf(QStringLiteral("https://a") + host253), describe(Kind::unreadable));

    // 320 characters pass the length rule (and fail the path rule); 321 do not.
    const QString base = QStringLiteral("https://relay.example.com/");
    const QString at320 = base + QString(320 - base.size(), u'p');
    ASSERT_EQ(at320.size(), 320);
    EXPECT_EQ(outcomeOf(at320), describe(Kind::extraParts));
    EXPECT_EQ(outcomeOf(at320 + u'p'), describe(Kind::unreadable));
    // White space around the text does not count towards the length.
    EXPECT_EQ(outcomeOf(QStringLiteral("   ") + at320 + QStringLiteral("\n")), describe(Kind::extraParts));
}

TEST(RelayURLTexts, MessagesAndConstants) {
    using RelayURL::Invalid;
    EXPECT_EQ(Invalid(Kind::empty).message(), QStringLiteral("Enter a relay address, such as https://relay.example.com."));
    EXPECT_EQ(Invalid(Kind::unreadable).message(), QStringLiteral("That is not a web address. Try https://relay.example.com."));
    EXPECT_EQ(Invalid(Kind::scheme).message(),
              QStringLiteral("Use HTTPS. Plain HTTP is accepted only for localhost on this Mac."));
    EXPECT_EQ(Invalid(Kind::credentials).message(),
              QStringLiteral("Leave out any user name or password. Sign-in stays in the browser."));
    EXPECT_EQ(Invalid(Kind::extraParts).message(),
              QStringLiteral("Use the address alone, without a path, query or fragment."));
    // Both examples name the example address the constants hold.
    EXPECT_TRUE(Invalid(Kind::empty).message().contains(RelayURL::example));

    EXPECT_EQ(RelayURL::loopbackHosts(),
              (QSet<QString>{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("::1")}));
    // The built-in addresses are origins the rules accept unchanged.
    EXPECT_EQ(RelayURL::normalize(RelayURL::hosted()), RelayURL::hosted());
    EXPECT_TRUE(RelayURL::hosted().startsWith(QStringLiteral("https://")));
    EXPECT_EQ(RelayURL::normalize(RelayURL::localDefault), QStringLiteral("http://localhost:8787"));
    EXPECT_EQ(RelayURL::normalize(RelayURL::example), RelayURL::example);
}

TEST(RelayURLInbox, IsTheOriginFollowedByASlash) {
    const std::optional<QUrl> local = RelayURL::inbox(QStringLiteral("http://localhost:8787"));
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->toString(), QStringLiteral("http://localhost:8787/"));
    EXPECT_EQ(local->host(), QStringLiteral("localhost"));
    EXPECT_EQ(local->port(), 8787);

    const std::optional<QUrl> v6 = RelayURL::inbox(QStringLiteral("http://[::1]:8787"));
    ASSERT_TRUE(v6.has_value());
    EXPECT_EQ(v6->host(), QStringLiteral("::1"));
    EXPECT_EQ(v6->path(), QStringLiteral("/"));

    EXPECT_FALSE(RelayURL::inbox(QStringLiteral("not an address")).has_value());
    EXPECT_FALSE(RelayURL::inbox(QString()).has_value());
}

} // namespace
} // namespace kv
