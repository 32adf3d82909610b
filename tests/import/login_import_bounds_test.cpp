// Hostile export files up to the import size limit: each is read, or refused with its reason, in a
// few times its size in memory. The memory is held to that in a child process whose address space
// may grow by no more (not under the address sanitizer, which reserves its shadow up front).
#include "import/login_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <string>

namespace li = kv::LoginImport;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceMeasurable = false;
#else
constexpr bool kAddressSpaceMeasurable = true;
#endif
#else
constexpr bool kAddressSpaceMeasurable = true;
#endif

// The size of every generated file: large enough that a reader holding tens of bytes per byte
// read passes any bound a few times the size, small enough for the sanitizer build.
constexpr qsizetype kSize = 4'000'000;

qsizetype addressSpace() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return -1;
    long pages = -1;
    if (std::fscanf(statm, "%ld", &pages) != 1) pages = -1;
    std::fclose(statm);
    return pages < 0 ? -1 : qsizetype(pages) * qsizetype(::sysconf(_SC_PAGESIZE));
}

// Runs `work` in a child process whose address space may grow by at most `growth` bytes; true
// when it finished and `work` said so. A reader that needs more fails to allocate and ends.
bool withinAddressSpace(qsizetype growth, const std::function<bool()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const qsizetype now = addressSpace();
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(now + growth);
        bool ok = now > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
        try {
            ok = ok && work();
        } catch (...) {
            ok = false;
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

QByteArray repeated(const QByteArray& piece, qsizetype size) {
    QByteArray out;
    out.reserve(size + piece.size());
    while (out.size() + piece.size() <= size) out += piece;
    return out;
}

// A file and what reading it gives: a number of rows, or a refusal.
struct Hostile {
    const char* what;
    std::function<QByteArray()> make;
    qsizetype rows;
    std::optional<li::Refusal> refused;
};

std::ostream& operator<<(std::ostream& os, const Hostile& h) { return os << h.what; }

const std::vector<Hostile>& hostileFiles() {
    using li::Refusal;
    static const std::vector<Hostile> files = {
        {"unclosed [ to the limit", [] { return QByteArray(kSize, '['); }, 0, Refusal::tooDeep},
        {"closed nesting", [] { return QByteArray(kSize / 2, '[') + QByteArray(kSize / 2, ']'); }, 0, Refusal::tooDeep},
        {"nesting inside an item",
         [] {
             const qsizetype depth = kSize / 4;
             return R"([{"url":"example.com","password":"p","extra":)" + QByteArray(depth, '[') + QByteArray(depth, ']') +
                    "}]";
         },
         0, Refusal::tooDeep},
        {"a flood of commas (CSV)", [] { return QByteArray(kSize, ','); }, 0, std::nullopt},
        {"a flood of commas after [", [] { return "[" + QByteArray(kSize - 1, ','); }, 0, std::nullopt},
        {"a huge array of empty objects", [] { return "[" + repeated("{},", kSize - 3) + "{}]"; }, 0, std::nullopt},
        {"a huge array of empty arrays", [] { return "[" + repeated("[],", kSize - 3) + "[]]"; }, 0, std::nullopt},
        {"a huge array inside an item",
         [] { return R"([{"url":"example.com","password":"p","list":[)" + repeated("0,", kSize) + "0]}]"; }, 1,
         std::nullopt},
        {"an item of a million distinct members",
         [] {
             QByteArray item = "[{";
             for (int i = 0; item.size() < kSize; ++i) item += "\"k" + QByteArray::number(i) + "\":0,";
             return item + R"("url":"example.com","password":"p"}])";
         },
         1, std::nullopt},
        {"one alias repeated a million times",
         [] { return "[{" + repeated(R"("URL":"a.example",)", kSize) + R"("password":"p"}])"; }, 1, std::nullopt},
        {"every letter case of the longest aliases",
         [] {
             QByteArray item = "[{";
             for (const char* alias : {"authenticator key", "one-time password"}) {
                 for (int mask = 0; mask < (1 << 16) && item.size() < kSize - 100; ++mask) {
                     QByteArray key = alias;
                     for (int b = 0, letter = 0; b < key.size(); ++b)
                         if (key[b] >= 'a' && key[b] <= 'z' && (mask >> letter++ & 1)) key[b] = char(key[b] - 32);
                     item += "\"" + key + "\":\"c\",";
                 }
             }
             return item + R"("url":"example.com","password":"p"}])";
         },
         1, std::nullopt},
        {"objects as keys' values, a million deep in total",
         [] { return "[{" + repeated(R"("a":{"b":{"c":[{}]}},)", kSize) + R"("url":"x.example","password":"p"}])"; }, 1,
         std::nullopt},
        {"a header of a million cells, then its columns",
         [] {
             const QByteArray padding(kSize / 2 - 20, ',');
             return padding + "password,url\n" + padding + "pw,site.example\n";
         },
         1, std::nullopt},
        {"a data row of millions of cells",
         [] { return "password,url\npw,site.example" + QByteArray(kSize - 40, ',') + "\n"; }, 1, std::nullopt},
        {"a header of decomposed letters",
         [] { return repeated("e\xCC\x81,", kSize - 20) + "password\np\n"; }, 0, std::nullopt},
        {"millions of tiny CSV logins", [] { return "password,url\n" + repeated("a,b\n", kSize - 20); }, 0,
         Refusal::tooManyRows},
        // Tiny logins in JSON take more bytes each: these fit the budget and are read.
        {"hundreds of thousands of tiny JSON logins",
         [] { return "[" + repeated(R"({"pwd":"a","uri":"b"},)", kSize - 30) + R"({"pwd":"a","uri":"b"}])"; },
         (kSize - 30) / 22 + 1, std::nullopt},
        {"a million tiny JSON logins in a document of two lists",
         [] {
             // Both lists' rows count, though only the last "items" is kept.
             const QByteArray list = "[" + repeated(R"({"pwd":"a","uri":"b"},)", kSize / 2 - 30) + R"({"pwd":"a","uri":"b"}])";
             return R"({"items":)" + list + R"(,"items":)" + list + "}";
         },
         (kSize / 2 - 30) / 22 + 1, std::nullopt},
        {"one password the size of the file",
         [] { return R"([{"url":"example.com","password":")" + QByteArray(kSize, 'p') + "\"}]"; }, 1, std::nullopt},
    };
    return files;
}

class HostileImport : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileImport, IsReadOrRefusedInAFewTimesItsSize) {
    const Hostile& h = GetParam();
    const QByteArray file = h.make();
    ASSERT_GE(file.size(), kSize / 2);
    const auto read = [&] {
        li::FileRows result = li::readUtf8(QByteArray(file.constData(), file.size()));
        return result.rows.size() == h.rows && result.refused == h.refused;
    };
    EXPECT_TRUE(read()) << "rows or refusal differ";
    if (kAddressSpaceMeasurable) {
        // The rows the budget lets a file hold (eight times its size, and 16 MiB for small
        // files), the copy the test reads from, and room for what any reader needs besides.
        const qsizetype growth = 10 * file.size() + (qsizetype(48) << 20);
        EXPECT_TRUE(withinAddressSpace(growth, read)) << "more than " << growth << " bytes, or a different outcome";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileImport, ::testing::ValuesIn(hostileFiles()),
                         [](const ::testing::TestParamInfo<Hostile>& param) {
                             std::string name;
                             for (const char* c = param.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The depth bound is the reader's only limit on the shape of a document: exactly maxDepth
// containers deep is read, one more is refused; containers side by side do not add up.
TEST(ImportBounds, DepthIsBoundedAtMaxDepthOpenContainers) {
    const auto nested = [](std::size_t depth, const QByteArray& inner) {
        return QByteArray(qsizetype(depth), '[') + inner + QByteArray(qsizetype(depth), ']');
    };
    // The item list and its item are two of the containers.
    const QByteArray deepItem =
        R"([{"url":"example.com","password":"p","x":)" + nested(li::maxDepth - 2, "") + "}]";
    const QByteArray tooDeepItem =
        R"([{"url":"example.com","password":"p","x":)" + nested(li::maxDepth - 1, "") + "}]";
    li::FileRows atLimit = li::readUtf8(deepItem);
    EXPECT_EQ(atLimit.rows.size(), 1);
    EXPECT_EQ(atLimit.refused, std::nullopt);
    li::FileRows beyond = li::readUtf8(tooDeepItem);
    EXPECT_TRUE(beyond.rows.isEmpty());
    EXPECT_EQ(beyond.refused, li::Refusal::tooDeep);

    EXPECT_EQ(li::readUtf8(nested(li::maxDepth, "")).refused, std::nullopt);
    EXPECT_EQ(li::readUtf8(nested(li::maxDepth + 1, "")).refused, li::Refusal::tooDeep);
    // A broken document is no refusal: it simply gives no rows.
    EXPECT_EQ(li::readUtf8(nested(li::maxDepth, "").chopped(1)).refused, std::nullopt);
    // The entry that gives rows alone gives none for a refused file.
    EXPECT_TRUE(li::rowsFromUtf8(tooDeepItem).isEmpty());
}

// Exports as applications write them are read whole at the limit: the budget refuses only
// floods of near-empty logins.
TEST(ImportBounds, ExportsOfUsualLoginsAreReadUpToTheSizeLimit) {
    constexpr qsizetype limit = 20'000'000;
    QByteArray csv = "name,url,username,password\n";
    qsizetype logins = 0;
    while (csv.size() < limit - 100) {
        const QByteArray n = QByteArray::number(logins++);
        csv += "a" + n + ".io,https://a" + n + ".io/,u" + n + ",p" + n + "\n";
    }
    QByteArray json = "{\"encrypted\":false,\"items\":[";
    qsizetype items = 0;
    while (json.size() < limit - 400) {
        const QByteArray n = QByteArray::number(items++);
        json += R"({"id":"0000-)" + n + R"(","type":1,"name":"Site )" + n +
                R"(","login":{"uris":[{"match":null,"uri":"https://site)" + n + R"(.example.com"}],"username":"user)" +
                n + R"(","password":"pw-)" + n + R"(","totp":null},"notes":null,"favorite":false},)";
    }
    json += "{}]}";
    const li::FileRows fromCsv = li::readUtf8(csv);
    EXPECT_EQ(fromCsv.refused, std::nullopt);
    EXPECT_EQ(fromCsv.rows.size(), logins);
    const li::FileRows fromJson = li::readUtf8(json);
    EXPECT_EQ(fromJson.refused, std::nullopt);
    EXPECT_EQ(fromJson.rows.size(), items);
}

} // namespace
