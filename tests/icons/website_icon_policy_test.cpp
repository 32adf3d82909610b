#include "icons/website_icon_policy.h"

#include <gtest/gtest.h>

#include <optional>

using namespace kv;

namespace {

struct RegistrableCase {
    const char* host;
    std::optional<QString> expected;
};

void expectRegistrable(const WebsiteIconPolicy& policy, std::initializer_list<RegistrableCase> cases) {
    for (const RegistrableCase& c : cases) {
        EXPECT_EQ(policy.registrable(QString::fromUtf8(c.host)), c.expected) << c.host;
    }
}

} // namespace

TEST(WebsiteIconPolicy, PlainWildcardAndExceptionRules) {
    // Single letters stand for labels: plain rules T and S.T, wildcard *.U, exception !W.U.
    const WebsiteIconPolicy policy(QStringLiteral("t\ns.t\n*.u\n!w.u\nlocal\nonion\ntest"));
    expectRegistrable(policy, {
        {"a.b.s.t", "b.s.t"},
        {"b.s.t", "b.s.t"},
        {"s.t", std::nullopt},      // itself a public suffix
        {"x.t", "x.t"},
        {"t", std::nullopt},        // one label
        {"w.u", "w.u"},             // the exception leaves one label as suffix
        {"a.w.u", "w.u"},
        {"b.u", std::nullopt},      // a public suffix under the wildcard
        {"a.b.u", "a.b.u"},
        {"c.a.b.u", "a.b.u"},
        {"u", std::nullopt},
        {"a.zz", std::nullopt},     // no rule for the top-level domain and no implicit "*"
        {"..a.b.s.t.", "b.s.t"},    // empty labels are dropped
        {"printer.local", std::nullopt}, // reserved last labels, even with a rule for them
        {"a.b.onion", std::nullopt},
        {"a.test", std::nullopt},
        {"a.localhost", std::nullopt},
        {"a.home", std::nullopt},
        {"a.alt", std::nullopt},
    });
}

TEST(WebsiteIconPolicy, RulesTextParsing) {
    // Comments are skipped, every kind of line break separates rules, ASCII lines are kept as
    // written and non-ASCII rules become their ASCII-compatible form (xn--55qx5d is the IDNA
    // form of the two characters, as Python's idna codec gives it).
    const QString text = QString::fromUtf8(
        "// a comment\r\ncom\r\n// another\nnet\x0b" "org\x0c" "io\u0085de\u2028fr\u2029uk\r"
        "cn\n\xe5\x85\xac\xe5\x8f\xb8.cn\n*.\xe5\x85\xac\xe5\x8f\xb8.de\n!\xe5\x85\xac\xe5\x8f\xb8.fr\n");
    const WebsiteIconPolicy policy(text);
    const QSet<QString> expected = {"com", "net", "org", "io", "de", "fr", "uk", "cn",
                                    "xn--55qx5d.cn", "*.xn--55qx5d.de", "!xn--55qx5d.fr"};
    EXPECT_EQ(policy.rules(), expected);
    expectRegistrable(policy, {
        {"shop.xn--55qx5d.cn", "shop.xn--55qx5d.cn"},
        {"xn--55qx5d.cn", std::nullopt},
        {"a.b.xn--55qx5d.de", "a.b.xn--55qx5d.de"},
        {"xn--55qx5d.fr", "xn--55qx5d.fr"},
    });

    // A rule is taken exactly as written: a trailing space makes a different rule.
    const WebsiteIconPolicy spaced(QStringLiteral("com \n"));
    EXPECT_EQ(spaced.registrable(QStringLiteral("a.com")), std::nullopt);
}

TEST(WebsiteIconPolicy, BundledList) {
    const WebsiteIconPolicy& policy = WebsiteIconPolicy::bundled();
    ASSERT_FALSE(policy.rules().isEmpty());
    expectRegistrable(policy, {
        {"www.bbc.co.uk", "bbc.co.uk"},
        {"bbc.co.uk", "bbc.co.uk"},
        {"co.uk", std::nullopt},
        {"someone.github.io", "someone.github.io"},
        {"a.b.someone.github.io", "someone.github.io"},
        {"github.io", std::nullopt},
        {"www.ck", "www.ck"},          // !www.ck under *.ck
        {"a.www.ck", "www.ck"},
        {"other.ck", std::nullopt},
        {"a.other.ck", "a.other.ck"},
        {"shop.xn--55qx5d.cn", "shop.xn--55qx5d.cn"}, // the IDN rule 公司.cn
        {"xn--55qx5d.cn", std::nullopt},
        {"mail.google.com", "google.com"},
        {"router.lan", std::nullopt},
        {"a.nosuchtld", std::nullopt},
    });
}

TEST(WebsiteIconPolicy, IconHost) {
    const WebsiteIconPolicy& policy = WebsiteIconPolicy::bundled();
    struct Case {
        const char* website;
        std::optional<QString> host;
    };
    const Case cases[] = {
        {"mail.google.com", "mail.google.com"}, // sub-domains stay
        {"https://WWW.Example-Shop.co.uk/login", "www.example-shop.co.uk"},
        {"github.com", "github.com"},
        {"co.uk", std::nullopt},
        {"example.com", std::nullopt},
        {"www.example.org", std::nullopt},
        {"deep.sub.example.net", std::nullopt},
        {"notexample.com", "notexample.com"},
        {"example.com.au", "example.com.au"},
        {"printer.local", std::nullopt},
        {"localhost", std::nullopt},
        {"http://github.com", std::nullopt},
        {"github.com:8443", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(policy.host(QString::fromUtf8(c.website)), c.host) << c.website;
}

TEST(WebsiteIconPolicy, NoRulesRefuseEveryWebsite) {
    for (const std::optional<QString>& text : {std::optional<QString>(), std::optional<QString>(QString())}) {
        const WebsiteIconPolicy policy(text);
        EXPECT_TRUE(policy.rules().isEmpty());
        EXPECT_EQ(policy.registrable(QStringLiteral("www.github.com")), std::nullopt);
        EXPECT_EQ(policy.host(QStringLiteral("github.com")), std::nullopt);
        EXPECT_FALSE(policy.permits(QUrl(QStringLiteral("https://github.com/")), QStringLiteral("github.com"), false));
    }
}

TEST(WebsiteIconPolicy, Permits) {
    const WebsiteIconPolicy& policy = WebsiteIconPolicy::bundled();
    // A URL of exactly n bytes on github.com.
    auto urlOfLength = [](int n) {
        const QString start = QStringLiteral("https://github.com/");
        return start + QString(n - start.size(), u'a');
    };
    ASSERT_EQ(urlOfLength(2048).size(), 2048);
    struct Case {
        QString url;
        const char* owner;
        bool asset;
        bool allowed;
    };
    const Case cases[] = {
        {"https://github.com/favicon.ico", "github.com", false, true},
        {"https://www.github.com/favicon.ico", "github.com", false, true},   // same registrable domain
        {"https://github.com/", "www.github.com", false, true},
        {"https://www.google.com/x.png", "mail.google.com", false, true},
        {"HTTPS://GitHub.com/", "github.com", false, true},
        {"https://github.com:443/", "github.com", false, true},
        {"http://github.com/", "github.com", false, false},
        {"ftp://github.com/", "github.com", false, false},
        {"https://github.com:8443/", "github.com", false, false},
        {"https://github.com:80/", "github.com", false, false},
        {"https://user@github.com/", "github.com", false, false},
        {"https://user:secret@github.com/", "github.com", false, false},
        {"https://:secret@github.com/", "github.com", false, false},
        {"https://github.com/a?b=c#d", "github.com", false, true},
        {urlOfLength(2048), "github.com", false, true},
        {urlOfLength(2049), "github.com", false, false},
        {"https://gitlab.com/", "github.com", false, false},                 // another owner
        {"https://githubassets.com/x.png", "github.com", true, true},        // listed asset domain
        {"https://img.githubassets.com/x.png", "www.github.com", true, true},
        {"https://githubassets.com/x.png", "github.com", false, false},      // not an image request
        {"https://fbcdn.net/x.png", "github.com", true, false},              // another service's assets
        {"https://fbcdn.net/x.png", "www.facebook.com", true, true},
        {"https://github.com/", "github.io", false, false},                  // owner has no registrable domain
        {"https://github.com/", "localhost", false, false},
        {"https://example.com/", "example.com", false, false},               // documentation domain
        {"https://co.uk/", "co.uk", false, false},
        {"https:///favicon.ico", "github.com", false, false},
        {"https://127.0.0.1/", "github.com", false, false},
        {QString::fromUtf8("https://b\u00fccher.de/i.png"), "xn--bcher-kva.de", false, true}, // IDN host in ACE form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(policy.permits(QUrl(c.url), QString::fromUtf8(c.owner), c.asset), c.allowed)
            << c.url.left(80).toStdString() << " for " << c.owner << (c.asset ? " (asset)" : "");
    }
}
