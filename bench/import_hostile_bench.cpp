// Reading hostile files of the largest accepted size: each is read, or refused, in about the time
// a pass over it takes. Counters: rows, the rows read; refused, 1 when the reader refused the file.
#include "import_bench_data.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

using kv::bench::importLimit;

// Appends whole pieces only, so the text never ends inside one: after the 13 bytes of
// "password,url\n", 4,999,996 pieces of "a,b\n" fit and three bytes stay unused. The piece must
// not be empty, or the loop would never end.
QByteArray repeated(const QByteArray& piece, QByteArray text = {}) {
    text.reserve(importLimit);
    while (text.size() + piece.size() <= importLimit) text += piece;
    return text;
}

// Calls make once, before the timing, so building the input costs the result nothing.
void readRounds(benchmark::State& state, const std::function<QByteArray()>& make) {
    const QByteArray bytes = make();
    qsizetype rows = 0;
    bool refused = false;
    for (auto _ : state) {
        state.PauseTiming();
        // Pointer and size force a deep copy; a plain copy would share the buffer with bytes, and
        // the first write to it would duplicate it inside the timing.
        QByteArray file(bytes.constData(), bytes.size());
        state.ResumeTiming();
        const kv::LoginImport::FileRows result = kv::LoginImport::readUtf8(std::move(file));
        rows = result.rows.size();
        refused = result.refused.has_value();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["refused"] = refused ? 1 : 0;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

void BM_UnclosedBrackets(benchmark::State& state) {
    readRounds(state, [] { return QByteArray(importLimit, '['); });
}
// Balanced, unlike the case above: 10,000,000 levels deep before the first one closes.
void BM_ClosedNesting(benchmark::State& state) {
    readRounds(state, [] { return QByteArray(importLimit / 2, '[') + QByteArray(importLimit / 2, ']'); });
}
void BM_CommaFlood(benchmark::State& state) {
    readRounds(state, [] { return QByteArray(importLimit, ','); });
}
// The last object goes without a comma, so the array stays valid JSON.
void BM_EmptyObjects(benchmark::State& state) {
    readRounds(state, [] { return repeated("{},", "[") + "{}]"; });
}
// One item only; its bulk is an array of numbers under "x".
void BM_HugeArrayInAnItem(benchmark::State& state) {
    readRounds(state, [] { return repeated("0,", R"([{"url":"a.example","password":"p","x":[)") + "0]}]"; });
}
// Each four-byte piece is an "e", a combining acute accent (U+0301) and a comma, which makes
// 5,000,000 header columns over a one-field row.
void BM_DecomposedHeader(benchmark::State& state) {
    readRounds(state, [] { return repeated("e\xCC\x81,") + "\npassword\n"; });
}
void BM_TinyCsvLogins(benchmark::State& state) {
    readRounds(state, [] { return repeated("a,b\n", "password,url\n"); });
}
// At 22 bytes a piece this gives 909,090 objects, and the tail adds one more.
void BM_TinyJsonLogins(benchmark::State& state) {
    readRounds(state, [] { return repeated(R"({"pwd":"a","uri":"b"},)", "[") + R"({"pwd":"a","uri":"b"}])"; });
}

} // namespace

BENCHMARK(BM_UnclosedBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClosedNesting)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommaFlood)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeArrayInAnItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecomposedHeader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyCsvLogins)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyJsonLogins)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
