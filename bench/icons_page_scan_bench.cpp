// Scanning a hostile home-page head for icon links. The client hands discovery at most 640,000
// bytes of head; the scan must stay far below 100 ms on any of it (a lookup has 20 s in all, and
// four lookups share the icon thread's time).
#include "icons/icon_page_scan.h"

#include <QRegularExpression>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

constexpr qsizetype headBytes = 640'000;

QString repeatedTo(const QString& piece, qsizetype length) {
    QString text = piece.repeated(length / piece.size() + 1);
    text.truncate(length);
    return text;
}

const QUrl base(QStringLiteral("https://www.example.com/"));

void scan(benchmark::State& state, const QString& head) {
    qsizetype found = 0;
    for (auto _ : state) {
        const auto links = IconPageScan::links(head, base);
        found = links.icons.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["icons"] = double(found);
    state.SetBytesProcessed(state.iterations() * head.size());
}

} // namespace

// A head made only of unclosed style tags: every one of them looks for its closing tag.
static void BM_LinksUnclosedStyles(benchmark::State& state) { scan(state, repeatedTo(QStringLiteral("<style>"), headBytes)); }
BENCHMARK(BM_LinksUnclosedStyles)->Unit(benchmark::kMillisecond);

// The same with scripts, comments and a link after each, so that the scan also finds tags.
static void BM_LinksUnclosedMixed(benchmark::State& state) {
    scan(state, repeatedTo(QStringLiteral("<script a><!--<STYLE x><link rel=icon href=/a.png>"), headBytes));
}
BENCHMARK(BM_LinksUnclosedMixed)->Unit(benchmark::kMillisecond);

// One link tag followed by a long run of spaces and no closing bracket.
static void BM_LinksOpenLinkTag(benchmark::State& state) {
    scan(state, QStringLiteral("<link") + QString(headBytes - 5, u' '));
}
BENCHMARK(BM_LinksOpenLinkTag)->Unit(benchmark::kMillisecond);

// An ordinary head of about 20 KB, for scale.
static void BM_LinksOrdinaryHead(benchmark::State& state) {
    QString head = QStringLiteral("<!doctype html><html><head><meta charset=utf-8><title>Example Mail</title>");
    for (int i = 0; i < 40; ++i) head += QStringLiteral("<link rel=stylesheet href=\"/css/%1.css\">").arg(i);
    head += QStringLiteral("<script>") + QString(12'000, u'x') + QStringLiteral("</script>");
    head += QStringLiteral("<link rel=icon sizes=32x32 href=/favicon-32.png><link rel=apple-touch-icon href=/touch.png>");
    head += QStringLiteral("<link rel=manifest href=/site.webmanifest></head><body>");
    scan(state, head);
}
BENCHMARK(BM_LinksOrdinaryHead)->Unit(benchmark::kMicrosecond);

// For comparison: the regular expression the one-pass remover stands for, on growing heads of
// unclosed style tags (its time grows with the square of the length).
static void BM_ExpressionUnclosedStyles(benchmark::State& state) {
    static const QRegularExpression expression(QStringLiteral(R"((?is)<!--.*?-->|<(script|style)\b[^>]*>.*?</\1\s*>)"));
    const QString head = repeatedTo(QStringLiteral("<style>"), state.range(0));
    for (auto _ : state) {
        QString copy = head;
        copy.remove(expression);
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(BM_ExpressionUnclosedStyles)->Arg(10'000)->Arg(20'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
