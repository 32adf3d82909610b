/*
 * Checks the exact bytes of the request head that iconRequestHead builds from a URL. A table pairs
 * each URL with its expected target and host, and the head is compared as one string, so a
 * changed, missing or reordered header line fails the test. A default-constructed QUrl must give
 * no head.
 */
#include "icons/icon_request_head.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The fixed lines after the Host line, as the request must carry them.
const QByteArray kFixedLines =
    "User-Agent: Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.6 Safari/605.1.15\r\n"
    "Accept: */*\r\n"
    "Accept-Language: en\r\n"
    "Accept-Encoding: identity\r\n"
    "Connection: close\r\n"
    "\r\n";

} // namespace

TEST(IconRequestHead, TargetHostAndFixedHeaders) {
    struct Case {
        QString url;
        QByteArray target;
        QByteArray host;
    };
    // The fragment stays out of the target, an empty path becomes "/", and a bare "?" is kept.
    // Percent-encoded CR LF must stay encoded: decoded, "/a%0D%0Ab" would split the request line.
    const Case cases[] = {
        {"https://www.example-shop.test/", "/", "www.example-shop.test"},
        {"https://www.example-shop.test", "/", "www.example-shop.test"},
        {"https://WWW.Example-Shop.test/Icon.PNG", "/Icon.PNG", "www.example-shop.test"},
        {"https://a.test/icons/a%20b.png?size=64&x=%C3%A9#fragment", "/icons/a%20b.png?size=64&x=%C3%A9", "a.test"},
        {"https://a.test/?", "/?", "a.test"},
        {"https://a.test/#only-fragment", "/", "a.test"},
        {QString::fromUtf8("https://a.test/\u00e4 b"), "/%C3%A4%20b", "a.test"},
        {"https://a.test/a%0D%0Ab", "/a%0D%0Ab", "a.test"},
        {"https://a.test:443/x", "/x", "a.test"},
        {QString::fromUtf8("https://b\u00fccher.test/"), "/", "xn--bcher-kva.test"},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> head = iconRequestHead(QUrl(c.url));
        // Leaves the test on an empty optional, which the next line would dereference.
        ASSERT_TRUE(head) << c.url.toStdString();
        EXPECT_EQ(*head, "GET " + c.target + " HTTP/1.1\r\nHost: " + c.host + "\r\n" + kFixedLines) << c.url.toStdString();
    }
}

TEST(IconRequestHead, NothingForAnInvalidUrl) {
    EXPECT_FALSE(iconRequestHead(QUrl()));
}
