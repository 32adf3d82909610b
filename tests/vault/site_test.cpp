/*
 * Pins down which texts Site::from accepts as a website and which host it takes from them. A table
 * pairs each text with the expected host, or with nullopt where the text must be refused, and one
 * loop runs every row. A second test compares the resulting sites with each other.
 */
#include "vault/site.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(Site, Table) {
    const QString label63 = QString(63, u'a');
    const QString label64 = QString(64, u'a');
    // Hosts of an exact byte length: 63-character labels, a filler label and ".com".
    auto hostOf = [](int bytes) {
        // For 253 this adds three labels of 64 characters with their dots (192), then a filler of
        // 253 - 4 - 192 = 57 and ".com". For 254 the filler is 58, still a legal label, so only
        // the total length can make that host fail.
        QString h;
        while (h.size() + 64 < bytes - 4) h += QString(63, u'b') + u'.';
        h += QString(bytes - 4 - h.size(), u'c') + QStringLiteral(".com");
        return h;
    };
    const QString host253 = hostOf(253);
    const QString host254 = hostOf(254);
    ASSERT_EQ(host253.size(), 253);
    ASSERT_EQ(host254.size(), 254);

    struct Case {
        QString text;
        std::optional<QString> host;
    };
    // The rows with 'p' test the length of the whole text: "example.com/" has 12 characters, so
    // 2048 - 12 more give exactly 2048, which passes, and 2048 - 11 give 2049, which is refused.
    const Case cases[] = {
        {"  Example.COM \n", "example.com"},
        {"example.com/path?q=1#frag", "example.com"},
        {"https://example.com:443/login", "example.com"},
        {"HTTPS://Sub.Example.com", "sub.example.com"},
        {"example.com:8443", std::nullopt},
        {"example.com:", std::nullopt},
        {"example.com:443:443", std::nullopt},
        {"http://example.com", std::nullopt},
        {"ftp://example.com", std::nullopt},
        {"user@example.com", std::nullopt},
        {"https://user:pw@example.com", std::nullopt},
        {"exa%6Dple.com", std::nullopt},
        {"localhost", std::nullopt},
        {"example.com.", std::nullopt},
        {"-example.com", std::nullopt},
        {"example-.com", std::nullopt},
        {"ex_ample.com", std::nullopt},
        {"192.168.1.1", std::nullopt},
        {"1.2.3.com", "1.2.3.com"},
        {"exa mple.com", std::nullopt},
        // U+FEFF is beyond ASCII whether or not blanks around it were trimmed.
        {QStringView(u"\uFEFFexample.com").toString(), std::nullopt},
        {QStringView(u" \uFEFFexample.com").toString(), std::nullopt},
        {QStringView(u"\texample.com\uFEFF\n").toString(), std::nullopt},
        {QString::fromUtf8("b\u00fccher.de"), std::nullopt},
        {"xn--bcher-kva.de", "xn--bcher-kva.de"},
        {"example..com", std::nullopt},
        {"example.com\\path", std::nullopt},
        {"", std::nullopt},
        {" \t ", std::nullopt},
        {"https://", std::nullopt},
        {"https:///path", std::nullopt},
        {"[::1].com", std::nullopt},
        {label63 + ".com", label63 + ".com"},
        {label64 + ".com", std::nullopt},
        {host253, host253},
        {host254, std::nullopt},
        // RFC 3986 refusals that QUrl's strict mode lets through.
        {"example.com/[x]", std::nullopt},
        {"example.com/a#b#c", std::nullopt},
        {"example.com/a{b}", std::nullopt},
        {"example.com/a|b", std::nullopt},
        {"example.com/%zz", std::nullopt},
        {"example.com/%4", std::nullopt},
        {"example.com/%41?x=%2F#f?/", "example.com"},
        {"example.com?a=b?c", "example.com"},
        {"example.com/" + QString(2048 - 12, u'p'), "example.com"},
        {"example.com/" + QString(2048 - 11, u'p'), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Site> site = Site::from(c.text);
        if (c.host) {
            // An assertion rather than an expectation, because the next line dereferences the
            // optional. Texts are cut to 80 characters to keep the long rows readable in a failure
            // message.
            ASSERT_TRUE(site.has_value()) << c.text.left(80).toStdString();
            EXPECT_EQ(site->host, *c.host) << c.text.left(80).toStdString();
        } else {
            EXPECT_FALSE(site.has_value()) << c.text.left(80).toStdString();
        }
    }
}

// Case, scheme and path do not take part in the comparison. Two refused texts would be equal too,
// as empty optionals, so the first check counts on such forms being accepted, which the table
// covers.
TEST(Site, EqualityIsByHost) {
    EXPECT_EQ(Site::from("Example.com"), Site::from("https://example.com/x"));
    EXPECT_NE(Site::from("example.com"), Site::from("example.org"));
}
