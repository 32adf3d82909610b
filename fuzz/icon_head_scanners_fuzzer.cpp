// The one-pass scanners of a home page's head against the regular expressions they stand for:
// the remover of comments, scripts and styles, and the finder of link tags must give exactly
// what the expressions give, on any text.
#include "fuzz_support.h"

#include "icons/icon_page_scan.h"

#include <QRegularExpression>
#include <QStringList>

using namespace kv;

namespace {

const QRegularExpression& commentsScriptsStyles() {
    static const QRegularExpression expression(QStringLiteral(R"((?is)<!--.*?-->|<(script|style)\b[^>]*>.*?</\1\s*>)"));
    return expression;
}

const QRegularExpression& linkTag() {
    static const QRegularExpression expression(QStringLiteral(R"((?i)<link\s+[^>]{1,4096}>)"));
    return expression;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    const int max = 1 + input.byte() % 8;
    // The expressions take quadratic time on some texts; a few thousand characters keep a run fast.
    const QString text = QString::fromUtf8(input.rest()).left(6000);

    QString expected = text;
    expected.remove(commentsScriptsStyles());
    if (IconPageScan::withoutCommentsScriptsStyles(text) != expected) fuzz::broken("the remover differs from its expression");

    QStringList tags;
    auto matches = linkTag().globalMatch(text);
    while (matches.hasNext() && tags.size() < max) tags.append(matches.next().captured(0));
    QStringList found;
    for (QStringView tag : IconPageScan::linkTags(text, max)) found.append(tag.toString());
    if (found != tags) fuzz::broken("the link finder differs from its expression");
    return 0;
}
