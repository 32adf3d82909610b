// A home page's head and its web manifest, as the icon discovery reads them. Every candidate is
// an absolute address that is no SVG or PDF file, ranked within the scale, and nothing after the
// head counts; the title check and the ordering hold their rules on any text.
#include "fuzz_support.h"

#include "icons/icon_page_scan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace kv;

namespace {

void checkCandidate(const IconCandidate& candidate, int lowest, int highest) {
    const QUrl& url = candidate.url;
    if (!url.isValid() || url.isRelative()) fuzz::broken("a candidate that is no absolute address");
    const QString path = url.path(QUrl::FullyDecoded).toLower();
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString last = slash < 0 ? path : path.mid(slash + 1);
    if (!last.isEmpty() && (last.endsWith(u".svg") || last.endsWith(u".svgz") || last.endsWith(u".pdf")))
        fuzz::broken("a vector or document file as a candidate");
    if (candidate.rank < lowest || candidate.rank > highest) fuzz::broken("a rank outside the scale");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static const QUrl base(QStringLiteral("https://www.example.com/start/"));
    const uint8_t which = input.byte();
    const QByteArray bytes = input.rest();

    if (which & 1) {
        // A manifest, taken as the discovery takes it: an object whose "icons" is a list of objects.
        const QUrl manifest(QStringLiteral("https://cdn.example.com/app/manifest.json"));
        const QJsonDocument document = QJsonDocument::fromJson(bytes);
        const QJsonArray entries = document.object().value(QStringLiteral("icons")).toArray();
        QList<IconCandidate> candidates;
        for (const QJsonValue& entry : entries) {
            if (!entry.isObject()) continue;
            if (const auto candidate = IconPageScan::manifestCandidate(entry.toObject(), manifest)) {
                checkCandidate(*candidate, 1, 513);
                candidates.append(*candidate);
            }
        }
        QList<IconCandidate> sorted = candidates;
        IconPageScan::sortByRank(sorted);
        if (!std::is_sorted(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.rank > b.rank; }))
            fuzz::broken("candidates out of rank order");
        if (sorted.size() != candidates.size()) fuzz::broken("sorting lost a candidate");
        return 0;
    }

    const QString html = QString::fromUtf8(bytes);
    const IconPageScan::Links links = IconPageScan::links(html, base);
    if (links.icons.size() > 128) fuzz::broken("more icons than link tags examined");
    for (const IconCandidate& icon : links.icons) checkCandidate(icon, 0, 512);
    if (links.manifest && (!links.manifest->isValid() || links.manifest->isRelative()))
        fuzz::broken("a manifest that is no absolute address");
    // Text after the end of the head never counts.
    const qsizetype end = html.indexOf(QLatin1StringView("</head>"));
    if (end >= 0) {
        const IconPageScan::Links head = IconPageScan::links(html.left(end), base);
        if (head.icons != links.icons || head.manifest != links.manifest) fuzz::broken("text after the head counted");
    }
    // A title that contains a name contains every part of it.
    if (IconPageScan::titled(html, QStringLiteral("example")) && !IconPageScan::titled(html, QStringLiteral("amp")))
        fuzz::broken("a title holds a name but not a part of it");
    return 0;
}
