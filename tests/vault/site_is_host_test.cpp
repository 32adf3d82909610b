// Site::isHost against what it stands for: from() of the text gives the very same host back.
#include "vault/site.h"
#include "support/generated_logins.h"

#include <QRandomGenerator>

#include <iterator>

#include <gtest/gtest.h>

using namespace kv;

TEST(SiteIsHost, EqualsTheHostThatFromGivesBack) {
    QRandomGenerator random(21);
    // Lower-case hosts of every shape the checks tell apart, and texts that only look like one.
    const char* const alphabet[] = {"a", "z", "0", "9", "-", ".", "x", "co", "example", "A", "_", ":", "/", "%", " ", "\xC3\xBC", "@"};
    QStringList texts = {"", ".", "a.", ".a", "a..b", "a.b", "a.1", "1.a", "-a.b", "a-.b", "a.b-", "xn--bcher-kva.de", "1.2.3.com",
                         "localhost", "a.b:443", "https://a.b", "a.b/"};
    texts << QString(63, u'a') + ".com" << QString(64, u'a') + ".com";
    QString long253;
    while (long253.size() < 240) long253 += QString(60, u'b') + u'.';
    texts << long253 + QString(253 - long253.size() - 4, u'c') + ".com" << long253 + QString(254 - long253.size() - 4, u'c') + ".com";
    for (int i = 0; i < 4000; ++i) {
        QString text;
        const int pieces = 1 + random.bounded(8);
        for (int p = 0; p < pieces; ++p) {
            // Mostly the host alphabet, so that many texts pass.
            const int k = random.bounded(100) < 90 ? random.bounded(10) : random.bounded(int(std::size(alphabet)));
            text += QString::fromUtf8(alphabet[k]);
        }
        texts << text << test::generatedHost(random);
    }
    for (const QString& text : texts) {
        const std::optional<Site> site = Site::from(text);
        ASSERT_EQ(Site::isHost(text), site && site->host == text) << text.toStdString();
    }
}
