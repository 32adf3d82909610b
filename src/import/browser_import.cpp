#include "import/browser_import.h"

#include "platform/app_paths.h"
#include "platform/crypto.h"
#include "platform/text.h"

#include "vault/login.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kv::BrowserImport {

namespace {

// Both fixed by the browsers' password-storage format.
constexpr char kSalt[] = "saltysalt";
constexpr char kIv[] = "                "; // 16 spaces
constexpr int kIterations = 1;
constexpr int kKeyLength = 16;

// At most this many rows are read from one database.
constexpr char kQuery[] = "SELECT origin_url, username_value, password_value FROM logins LIMIT 50000";
// The file's own schema decides what "logins" is: only a table is read, never a view, whose
// query could run forever or build values of any size.
constexpr char kLoginsKind[] =
    "SELECT type FROM sqlite_schema WHERE type IN ('table', 'view') AND name = 'logins' COLLATE NOCASE";

// Bounds for reading a file from outside, far above what login data needs: no value (text or
// blob, or one statement of the schema) above 1 MiB, small expressions, no attachments or
// triggers, and at most ten million virtual-machine steps for the whole read (50000 login rows
// take about 300000).
constexpr int kMaxValueBytes = 1 << 20;
constexpr struct {
    int id;
    int value;
} kLimits[] = {
    {SQLITE_LIMIT_LENGTH, kMaxValueBytes},
    {SQLITE_LIMIT_SQL_LENGTH, kMaxValueBytes},
    {SQLITE_LIMIT_COLUMN, 500},
    {SQLITE_LIMIT_EXPR_DEPTH, 100},
    {SQLITE_LIMIT_COMPOUND_SELECT, 10},
    {SQLITE_LIMIT_VDBE_OP, 10000},
    {SQLITE_LIMIT_FUNCTION_ARG, 8},
    {SQLITE_LIMIT_ATTACHED, 0},
    {SQLITE_LIMIT_LIKE_PATTERN_LENGTH, 100},
    {SQLITE_LIMIT_VARIABLE_NUMBER, 10},
    {SQLITE_LIMIT_TRIGGER_DEPTH, 1},
    {SQLITE_LIMIT_WORKER_THREADS, 0},
};
constexpr int kStepsPerCheck = 1000;
constexpr long kMaxChecks = 10000;

// Counts the progress calls; a non-zero answer interrupts the statement.
int overBudget(void* checks) {
    return ++*static_cast<long*>(checks) > kMaxChecks ? 1 : 0;
}

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

bool codePointLess(const QString& a, const QString& b) {
    const auto left = a.toUcs4();
    const auto right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

bool entryExists(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return QString();
    return kv::text::fromUtf8Exact(QByteArrayView(text, sqlite3_column_bytes(statement, column)));
}

// True when the schema lists "logins" once, as a table.
bool loginsIsATable(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(db, kLoginsKind, -1, &raw, nullptr);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
    if (prepared != SQLITE_OK || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    const bool table = type && std::string_view(type) == "table";
    return table && sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Strict UTF-8: absent when the bytes are not valid UTF-8.
std::optional<QString> strictUtf8(const QByteArray& bytes) {
    bool valid = false;
    QString text = kv::text::fromUtf8Exact(bytes, &valid);
    if (!valid) {
        crypto::wipe(text);
        return std::nullopt;
    }
    return text;
}

} // namespace

const char* Failure::what() const noexcept {
    return m_kind == Kind::refused ? "browser import refused" : "browser import unreadable";
}

const QList<Browser>& browsers() {
    // The Linux builds file their Safe Storage secret under these application names.
    static const QList<Browser> table = {
        {"chrome", "google-chrome", "chrome"},
        {"chromium", "chromium", "chromium"},
        {"edge", "microsoft-edge", "chromium"},
        {"brave", "BraveSoftware/Brave-Browser", "brave"},
        {"opera", "opera", "chromium"},
        {"vivaldi", "vivaldi", "chrome"},
    };
    return table;
}

QString configHome() { return AppPaths::configHome(); }

QList<QString> stores(const Browser& browser, const QString& root) {
    const QString folder = root + QLatin1Char('/') + browser.folder;
    QList<QString> profiles;
    std::error_code error;
    std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), error);
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (name == u"Default" || name.startsWith(u"Profile ")) profiles.append(name);
    }
    std::stable_sort(profiles.begin(), profiles.end(), codePointLess);

    QList<QString> candidates{folder};
    for (const QString& profile : profiles) candidates.append(folder + QLatin1Char('/') + profile);
    QList<QString> found;
    for (const QString& candidate : candidates) {
        for (const char* name : {"Login Data", "Login Data For Account"}) {
            const QString path = candidate + QLatin1Char('/') + QLatin1String(name);
            if (entryExists(path)) found.append(path);
        }
    }
    return found;
}

kv::crypto::SecureBytes key(QByteArrayView secret) {
    return kv::crypto::SecureBytes(kv::crypto::pbkdf2Sha1(secret, kSalt, kIterations, kKeyLength));
}

std::optional<QByteArray> crypt(QByteArrayView input, const kv::crypto::SecureBytes& key) {
    return kv::crypto::aes128CbcDecrypt(key.bytes(), QByteArrayView(kIv, 16), input);
}

Keys::Keys(SecretSource secret) : m_secret(std::move(secret)) {}

const kv::crypto::SecureBytes& Keys::v10() {
    if (!m_v10) m_v10.emplace(key(v10Password));
    return *m_v10;
}

const kv::crypto::SecureBytes& Keys::v11() {
    if (!m_v11) {
        m_secretRead = true;
        kv::crypto::SecureBytes secret = m_secret();
        m_v11.emplace(key(secret.bytes()));
    }
    return *m_v11;
}

const kv::crypto::SecureBytes& Keys::empty() {
    if (!m_empty) m_empty.emplace(key(QByteArrayView()));
    return *m_empty;
}

QByteArray databaseUri(const QString& path) {
    const QByteArray bytes = QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
    QByteArray uri = "file://";
    static constexpr char hex[] = "0123456789ABCDEF";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '/' ||
                           b == '.' || b == '_' || b == '~' || b == '-';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += hex[b >> 4];
            uri += hex[b & 0x0F];
        }
    }
    uri += "?mode=ro&immutable=1";
    return uri;
}

QList<LoginImport::Row> rows(const QString& store, Keys& keys) {
    // Outside files are read only when they are regular files (a FIFO would block the open).
    std::error_code error;
    const std::string path = QFile::encodeName(store).toStdString();
    if (!std::filesystem::is_regular_file(path, error)) throw Failure::unreadable();
    const auto fileSize = static_cast<qint64>(std::filesystem::file_size(path, error));
    if (error) throw Failure::unreadable();

    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(databaseUri(store).constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, DatabaseCloser> db(raw);
    if (opened != SQLITE_OK || !db) throw Failure::unreadable();
    // The file comes from outside: no schema-defined functions, no writable schema, and bounds
    // on sizes and work that its schema cannot lift.
    if (sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr) != SQLITE_OK ||
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr) != SQLITE_OK)
        throw Failure::unreadable();
    for (const auto& limit : kLimits) sqlite3_limit(db.get(), limit.id, limit.value);
    long checks = 0;
    sqlite3_progress_handler(db.get(), kStepsPerCheck, overBudget, &checks);

    if (!loginsIsATable(db.get())) throw Failure::unreadable();
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), kQuery, -1, &rawStatement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(rawStatement);
        throw Failure::unreadable();
    }
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(rawStatement);
    // The values read cannot add up to more than the file holds (twice, for text kept as UTF-16):
    // anything more was made up by the schema, such as a long default repeated in every row.
    qint64 budget = 2 * fileSize;

    QList<LoginImport::Row> result;
    bool counted = false;
    int step = sqlite3_step(statement.get());
    // The secret reader may fail once a "v11" value is met; the passwords read so far go first.
    try {
        for (; step == SQLITE_ROW; step = sqlite3_step(statement.get())) {
            const auto* blob = static_cast<const char*>(sqlite3_column_blob(statement.get(), 2));
            const int length = sqlite3_column_bytes(statement.get(), 2);
            sqlite3_column_text(statement.get(), 0);
            sqlite3_column_text(statement.get(), 1);
            budget -= qint64(length) + sqlite3_column_bytes(statement.get(), 0) + sqlite3_column_bytes(statement.get(), 1);
            if (budget < 0) {
                step = SQLITE_TOOBIG;
                break;
            }
            if (!blob || length < 1) continue;
            counted = true;
            const QByteArrayView value(blob, length);
            if (value.size() <= 3) continue;
            const QByteArrayView body = value.sliced(3);
            std::optional<QByteArray> plain;
            if (value.startsWith(markerV10)) {
                plain = crypt(body, keys.v10());
            } else if (value.startsWith(markerV11)) {
                plain = crypt(body, keys.v11());
                // Some builds wrote "v11" values with the key of an empty password.
                if (!plain) plain = crypt(body, keys.empty());
            }
            if (!plain) continue;
            std::optional<QString> password = strictUtf8(*plain);
            kv::crypto::wipe(*plain);
            if (!password || password->isEmpty()) continue;
            result.append(LoginImport::Row(std::nullopt, LoginImport::tidy(columnText(statement.get(), 0)),
                                           columnText(statement.get(), 1), *password));
            crypto::wipe(*password);
        }
    } catch (...) {
        for (auto& row : result) row.wipe();
        throw;
    }
    // An error part-way (or instead of the first row) must not pass for a short or empty list.
    if (step != SQLITE_DONE) {
        for (auto& row : result) row.wipe();
        throw Failure::unreadable();
    }
    if (counted && result.isEmpty()) throw Failure::unreadable();
    return result;
}

QList<LoginImport::Row> rows(const Browser& browser, const QString& root, const SecretReader& secret) {
    const QList<QString> found = stores(browser, root);
    if (found.isEmpty()) throw Failure::unreadable();
    Keys keys([&] { return secret(browser); });
    QList<LoginImport::Row> all;
    try {
        for (const QString& store : found) all += rows(store, keys);
    } catch (...) {
        for (auto& row : all) row.wipe();
        throw;
    }
    return all;
}

} // namespace kv::BrowserImport
