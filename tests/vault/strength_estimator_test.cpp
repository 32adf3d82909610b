#include "vault/strength_estimator.h"

#include "support/run_task.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qcoro/qcorofuture.h>

using namespace kv;

namespace {

std::optional<int> scoreOf(StrengthEstimator& estimator, const QString& password) {
    QFuture<std::optional<int>> future = estimator.score(password);
    EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }, std::chrono::seconds(60)));
    return future.result();
}

// Scores computed independently by the same zxcvbn.js under node. The passwords travel on
// stdin, never in argv; node cuts to 100 UTF-16 units and replaces a split pair itself.
QList<int> nodeScores(const QStringList& passwords) {
    const QString program = QStringLiteral(
        "const z = require(process.argv[1]);"
        "let input = ''; process.stdin.on('data', d => input += d);"
        "process.stdin.on('end', () => console.log(JSON.stringify(JSON.parse(input).map(p => {"
        "  let s = p.slice(0, 100); if (/[\\uD800-\\uDBFF]$/.test(s)) s = s.slice(0, -1) + '\\uFFFD';"
        "  return z(s).score; }))));");
    QProcess node;
    node.start(QStringLiteral("node"), {QStringLiteral("-e"), program, QStringLiteral(KV_ZXCVBN_JS)});
    if (!node.waitForStarted()) return {};
    node.write(QJsonDocument(QJsonArray::fromStringList(passwords)).toJson(QJsonDocument::Compact));
    node.closeWriteChannel();
    node.waitForFinished(60000);
    QList<int> out;
    for (const auto v : QJsonDocument::fromJson(node.readAllStandardOutput()).array()) out << v.toInt(-100);
    return out;
}

class FakeScripts : public ::testing::Test {
protected:
    QString script(const QString& name, const QByteArray& source) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST(StrengthEstimator, AgreesWithZxcvbnUnderNode) {
    const QStringList passwords = {
        QStringLiteral("password"),
        QStringLiteral("q7#Lm9$Vt2@Rw8!Kx4&Np6Zs"), // 24 characters as the generator makes them
        QStringLiteral("correct horse battery staple"),
        QStringLiteral("Tr0ub4dour&3"),
        QStringLiteral("qwerty123"),
        QStringLiteral("kestravond"),
        QStringLiteral("1111111111"),
        QStringLiteral("пароль2024"),
        QStringLiteral("😀😀😀x"),
        QStringLiteral("JohnSmith1987"),
        QStringLiteral("a").repeated(99) + QStringLiteral("😀tail"), // pair split by the cut
        QStringLiteral("Zq8!").repeated(40),                        // scored on its first 100 units
    };
    const QList<int> expected = nodeScores(passwords);
    ASSERT_EQ(expected.size(), passwords.size()) << "node could not score the passwords";
    StrengthEstimator estimator;
    for (qsizetype i = 0; i < passwords.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scoreOf(estimator, passwords[i]), expected[i]);
    }
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("password")), 0);
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("q7#Lm9$Vt2@Rw8!Kx4&Np6Zs")), 4);
}

TEST_F(FakeScripts, ScoreConversionAndFailures) {
    struct Case {
        const char* what;
        QByteArray source;
        std::optional<int> score;
    };
    const Case cases[] = {
        {"integer", "function zxcvbn(p) { return {score: 3}; }", 3},
        {"no clamping, truncation toward zero", "function zxcvbn(p) { return {score: 7.9}; }", 7},
        {"negative", "function zxcvbn(p) { return {score: -1.5}; }", -1},
        {"ToInt32 wraps", "function zxcvbn(p) { return {score: 4294967297}; }", 1},
        {"NaN is zero", "function zxcvbn(p) { return {score: NaN}; }", 0},
        {"score as text", "function zxcvbn(p) { return {score: '4'}; }", std::nullopt},
        {"no score", "function zxcvbn(p) { return {}; }", std::nullopt},
        {"no result", "function zxcvbn(p) { }", std::nullopt},
        {"throws when called", "function zxcvbn(p) { throw new Error('x'); }", std::nullopt},
        // A thrown value is no result, even one that looks like an answer.
        {"throws a scored object", "function zxcvbn(p) { throw {score: 2}; }", std::nullopt},
        {"no function", "var zxcvbn = 4;", std::nullopt},
        {"script throws", "throw new Error('x'); function zxcvbn(p) { return {score: 1}; }", std::nullopt},
        // The declaration is hoisted, so the function exists although the script threw.
        {"script throws a plain value", "throw 5; function zxcvbn(p) { return {score: 1}; }", std::nullopt},
        {"syntax error", "function zxcvbn(p) { return {score: 1; }", std::nullopt},
        {"not UTF-8", "function zxcvbn(p) { return {score: 1}; } // \xff", std::nullopt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StrengthEstimator estimator(script(QStringLiteral("s%1.js").arg(n++), c.source));
        EXPECT_EQ(scoreOf(estimator, QStringLiteral("secret")), c.score);
    }
}

TEST_F(FakeScripts, CutsToOneHundredUnits) {
    // Answers with the length and the last code unit the script was given.
    StrengthEstimator estimator(script(QStringLiteral("echo.js"),
                                       "function zxcvbn(p) { return {score: p.length * 100000 + p.charCodeAt(p.length - 1)}; }"));
    const QString a99 = QStringLiteral("a").repeated(99);
    EXPECT_EQ(scoreOf(estimator, a99 + QStringLiteral("bcd")), 100 * 100000 + 'b');
    EXPECT_EQ(scoreOf(estimator, a99 + QStringLiteral("bxyz")), 100 * 100000 + 'b');
    // The 100th and 101st units form one pair: the half left over becomes U+FFFD.
    EXPECT_EQ(scoreOf(estimator, a99 + QStringLiteral("😀")), 100 * 100000 + 0xFFFD);
    // A pair that ends exactly at the cut stays whole.
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("a").repeated(98) + QStringLiteral("😀b")),
              100 * 100000 + QStringLiteral("😀").at(1).unicode());
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("ab")), 2 * 100000 + 'b');
}

TEST_F(FakeScripts, EmptyPasswordLoadsNothing) {
    const QString path = script(QStringLiteral("one.js"), "function zxcvbn(p) { return {score: 1}; }");
    StrengthEstimator estimator(path);
    EXPECT_EQ(scoreOf(estimator, QString()), std::nullopt);
    // Had the empty request loaded the script, it would still score without the file.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("x")), std::nullopt);
}

TEST_F(FakeScripts, MissingScriptIsLookedForOnEveryRequest) {
    const QString path = dir.filePath(QStringLiteral("later.js"));
    StrengthEstimator estimator(path);
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("x")), std::nullopt);
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("y")), std::nullopt);
    script(QStringLiteral("later.js"), "function zxcvbn(p) { return {score: 2}; }");
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("z")), 2);
    // Once loaded, the context is kept.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(scoreOf(estimator, QStringLiteral("z")), 2);
}

TEST(StrengthEstimator, AwaitsFromACoroutineAndOutlivesUnansweredRequests) {
    auto estimator = std::make_unique<StrengthEstimator>();
    auto scoring = [&]() -> QCoro::Task<std::optional<int>> { co_return co_await estimator->score(QStringLiteral("password")); };
    EXPECT_EQ(test::runTask(scoring(), std::chrono::seconds(60)), 0);
    // Requests still queued when the estimator goes away finish without a score.
    QList<QFuture<std::optional<int>>> pending;
    for (int i = 0; i < 5; ++i) pending << estimator->score(QStringLiteral("Tr0ub4dour&3"));
    estimator.reset();
    for (auto& f : pending) {
        EXPECT_TRUE(f.isFinished());
        EXPECT_EQ(f.resultCount(), 1);
    }
}
