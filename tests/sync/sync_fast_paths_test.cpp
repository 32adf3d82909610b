// The sync engine's fast paths against the general way of doing the same work: the streaming
// snapshot reader against a document parsed by nlohmann::json and read member by member, the
// record rule against its plain form, fingerprints under one keyed MAC against one-shot HMAC,
// and the whole merge against the plain algorithm built from those general parts, on
// generated vaults of mixed scripts.
#include "sync_fixture.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "platform/text.h"
#include "support/generated_logins.h"
#include "vault/site.h"
#include "vault/vault.h"
#include "vault/vault_validation.h"

#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <variant>

using namespace kv;
using namespace kv::test;

namespace {

using Json = nlohmann::json;

// Every field, presence included (record equality counts an absent text as empty).
bool identical(const SyncLogin& a, const SyncLogin& b) {
    // Equality alone would let an absent email match a present, empty one; comparing has_value()
    // as well tells the two apart, so a reader or merge that turned one into the other is caught.
    return a == b && a.email.has_value() == b.email.has_value() && a.name.has_value() == b.name.has_value() &&
           a.notes.has_value() == b.notes.has_value() && a.oneTimeCode.has_value() == b.oneTimeCode.has_value();
}

bool identical(const QList<SyncLogin>& a, const QList<SyncLogin>& b) {
    // The sizes must agree before the loop, because b is indexed by positions of a. The order of
    // the records counts too.
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!identical(a[i], b[i])) return false;
    return true;
}

// The snapshot read from a whole parsed document, member by member. Absent for anything the
// reader must refuse.
std::optional<SyncSnapshot> referenceSnapshot(const QByteArray& bytes) {
    // With exceptions turned off, a syntax error yields a discarded value instead of a throw. When
    // a key repeats, nlohmann::json keeps the last value, so {"format":"x","format":2,...} reads
    // as format 2, and the streaming reader has to agree.
    const Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto text = [](const Json& v) -> std::optional<QString> {
        if (!v.is_string()) return std::nullopt;
        const std::string& s = v.get_ref<const std::string&>();
        // A name in front of :: is looked up among namespaces and types only, so the lambda called
        // text does not hide the text namespace here.
        return text::fromUtf8Exact(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    };
    // Fails both for a value that is no string and for a string that does not parse as an id; the
    // callers treat the two alike.
    const auto uuid = [&](const Json& v) -> std::optional<QUuid> {
        const auto t = text(v);
        return t ? encoding::parseUuid(*t) : std::nullopt;
    };
    SyncSnapshot snapshot;
    const auto format = doc.find("format");
    if (format == doc.end()) return std::nullopt;
    // The unsigned test must come first, since is_number_integer() is true for unsigned values as
    // well. 9223372036854775807 passes, while 9223372036854775808 is refused here instead of
    // wrapping to a negative format in the cast.
    if (format->is_number_unsigned()) {
        if (format->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) return std::nullopt;
        snapshot.format = static_cast<qint64>(format->get<std::uint64_t>());
    } else if (format->is_number_integer()) {
        snapshot.format = format->get<qint64>();
    } else {
        // Reached by texts, null and other non-integers, and by floating-point numbers: 4.0 and
        // 4e0 are refused although their value is whole, as is 18446744073709551616, which no
        // longer fits 64 bits and is parsed as a float.
        return std::nullopt;
    }
    // An absent vaultID and a null one both leave the field unset. A value that is there but is
    // not an id refuses the whole snapshot.
    if (const auto id = doc.find("vaultID"); id != doc.end() && !id->is_null()) {
        snapshot.vaultID = uuid(*id);
        if (!snapshot.vaultID) return std::nullopt;
    }
    const auto records = doc.find("records");
    if (records == doc.end() || !records->is_array()) return std::nullopt;
    for (const Json& r : *records) {
        if (!r.is_object()) return std::nullopt;
        SyncLogin login;
        const auto required = [&](const char* key) -> std::optional<QString> {
            const auto it = r.find(key);
            return it == r.end() ? std::nullopt : text(*it);
        };
        // The return value means "acceptable", not "present": a missing or null member returns
        // true and leaves out unset, while a member of another type returns false and refuses the
        // snapshot.
        const auto optional = [&](const char* key, std::optional<QString>& out) {
            const auto it = r.find(key);
            if (it == r.end() || it->is_null()) return true;
            out = text(*it);
            return out.has_value();
        };
        const auto id = r.find("id");
        const std::optional<QUuid> parsed = id == r.end() ? std::nullopt : uuid(*id);
        const auto host = required("host");
        const auto username = required("username");
        const auto password = required("password");
        // One bad record refuses the whole document; records are not skipped, so a partly read
        // vault can't pass for a complete one.
        if (!parsed || !host || !username || !password) return std::nullopt;
        login.id = *parsed;
        login.host = *host;
        login.username = *username;
        login.password = *password;
        if (!optional("email", login.email) || !optional("name", login.name) || !optional("notes", login.notes) ||
            !optional("oneTimeCode", login.oneTimeCode))
            return std::nullopt;
        snapshot.records.append(login);
    }
    return snapshot;
}

// Turns the reader's refusal into an absent value, to match referenceSnapshot. Only DecodingError
// counts as a refusal; another exception passes through and fails the test.
std::optional<SyncSnapshot> fastSnapshot(const QByteArray& bytes) {
    try {
        return SyncJson::decodeSnapshot(bytes);
    } catch (const SyncJson::DecodingError&) {
        return std::nullopt;
    }
}

// Returns void because the ASSERT macros need that: on failure they leave this helper, not the
// calling test.
void expectSameSnapshot(const QByteArray& bytes) {
    const auto expected = referenceSnapshot(bytes);
    const auto got = fastSnapshot(bytes);
    ASSERT_EQ(got.has_value(), expected.has_value()) << bytes.toStdString();
    // Both sides refused the document, which is agreement, and there is nothing further to
    // compare.
    if (!got) return;
    ASSERT_EQ(got->format, expected->format) << bytes.toStdString();
    ASSERT_EQ(got->vaultID, expected->vaultID) << bytes.toStdString();
    ASSERT_TRUE(identical(got->records, expected->records)) << bytes.toStdString();
}

// Gives about one text in six a single character that needs escaping in JSON or belongs to the
// control or format categories the record rule looks for. The bound of size() + 1 lets it land
// after the last character and keeps the bound above zero for an empty text.
QString maybeControl(QRandomGenerator& random, QString text) {
    static const char16_t odd[] = {u'\n', u'\t', 0x01, 0x7F, 0x200D, 0xFEFF, 0x85, u'"', u'\\', u'/'};
    if (random.bounded(6) == 0) text.insert(random.bounded(text.size() + 1), QChar(odd[random.bounded(10)]));
    return text;
}

// Builds a record that may or may not meet the record rule, so callers needing valid ones must
// filter. Ids come from createUuid() and not from the seeded generator, so they differ between
// runs even though the choices drawn from the seed repeat.
SyncLogin generatedRecord(QRandomGenerator& random) {
    SyncLogin r;
    r.id = QUuid::createUuid();
    r.host = generatedHost(random);
    r.username = random.bounded(10) == 0 ? QString() : maybeControl(random, generatedText(random));
    // The appended number keeps the password from being empty, which the rule would refuse.
    r.password = maybeControl(random, generatedText(random)) + QString::number(random.generate());
    if (random.bounded(3) == 0) r.email = maybeControl(random, generatedText(random, 1) + QStringLiteral("@mail.example"));
    if (random.bounded(3) == 0) r.name = maybeControl(random, generatedText(random));
    if (random.bounded(4) == 0) r.notes = maybeControl(random, generatedText(random, 8));
    if (random.bounded(6) == 0) r.oneTimeCode = QStringLiteral("otpauth://totp/%1").arg(random.generate());
    return r;
}

// The record rule as first written: a scalar list for the control test, Site::from for the host.
bool referenceSyncable(const SyncLogin& r) {
    const auto controlOrFormat = [](const QString& s) {
        // Walking code points instead of UTF-16 units matters beyond U+FFFF: the format character
        // U+E0001 would otherwise be seen as two surrogates, neither of which is in the format
        // category.
        for (char32_t c : s.toUcs4())
            if (QChar::category(c) == QChar::Other_Control || QChar::category(c) == QChar::Other_Format) return true;
        return false;
    };
    // Absent passes, but a present text needs at least one byte, so a present, empty email is
    // refused although record equality treats it as absent. Lengths are UTF-8 bytes, not
    // characters: 256 letters of two bytes each already fill a limit of 512.
    const auto within = [](const std::optional<QString>& s, qsizetype max) {
        return !s || (text::utf8Length(*s) >= 1 && text::utf8Length(*s) <= max);
    };
    const qsizetype hostBytes = text::utf8Length(r.host);
    if (hostBytes < 1 || hostBytes > 253 || text::utf8Length(r.username) > 512) return false;
    // A record without a username needs a non-empty email to stand in for it.
    if (r.username.isEmpty() && (!r.email || r.email->isEmpty())) return false;
    if (!within(r.email, 512) || (r.email && controlOrFormat(*r.email))) return false;
    if (!within(r.name, 512) || (r.name && controlOrFormat(*r.name))) return false;
    if (!within(r.notes, 10000) || !within(r.oneTimeCode, 2048) || r.password.isEmpty()) return false;
    const std::optional<Site> site = Site::from(r.host);
    // The host must come back from Site::from unchanged. A host that it would rewrite is refused,
    // not quietly stored under another spelling.
    if (!site || site->host != r.host) return false;
    try {
        VaultValidation::validated(loginOf(r));
    } catch (const VaultError&) {
        return false;
    }
    return true;
}

// The merge as the plain algorithm: the general parts above, a fingerprint made whenever one is
// needed, records sorted by their id texts.
struct ReferenceMerge {
    SyncResult result;
    std::optional<SyncSnapshot> upload;
};

// Fills out by id and returns the failure, or nothing when the list is good. A second record with
// the same id is refused even if it equals the first. After a failure out holds the records before
// the bad one, so the caller must not use it.
std::optional<SyncFailure::Kind> referenceIndex(const QList<SyncLogin>& records, QHash<QUuid, SyncLogin>& out) {
    for (const SyncLogin& r : records) {
        if (!referenceSyncable(r) || out.contains(r.id)) return SyncFailure::Kind::invalidSnapshot;
        out.insert(r.id, r);
    }
    return std::nullopt;
}

// Opens and checks the remote copy, indexes both sides by id, then decides id by id with the
// baseline telling which side changed. The order of the checks is part of the result: when several
// things are wrong, it settles which failure is reported, and the real merge must report the same
// one.
std::variant<ReferenceMerge, SyncFailure::Kind> referenceReconcile(const QList<SyncLogin>& local, const SyncBaseline& baseline,
                                                                   const std::optional<QByteArray>& remote, const QByteArray& key,
                                                                   const std::optional<QUuid>& previous) {
    QList<SyncLogin> remoteRecords;
    std::optional<QUuid> remoteVaultID;
    if (remote) {
        const std::optional<SyncSnapshot> snapshot = referenceSnapshot(VaultSync::open(*remote, key));
        if (!snapshot) {
            ADD_FAILURE() << "the generated envelope does not read";
            return SyncFailure::Kind::invalidSnapshot;
        }
        if (!VaultSync::acceptsFormat(snapshot->format, snapshot->records)) return SyncFailure::Kind::invalidSnapshot;
        // This compares two optionals, so a remote snapshot with no id at all also counts as a
        // different vault once a previous id is known.
        if (previous && snapshot->vaultID != previous) return SyncFailure::Kind::differentVault;
        remoteRecords = snapshot->records;
        remoteVaultID = snapshot->vaultID;
    } else if (!baseline.isEmpty() || previous) {
        // A baseline or a previous id shows that this device has synced before, so an absent
        // remote is a loss and not a first upload. Only with neither does the merge go on with an
        // empty remote side.
        return SyncFailure::Kind::missing;
    }
    const QByteArray baseKey = crypto::hkdfSha256(key, {}, VaultSync::baselineInfo(), 32);
    const auto print = [&](const SyncLogin& r) {
        return QString::fromLatin1(crypto::hmacSha256(baseKey, SyncJson::canonical(r)).toBase64());
    };
    // The copy's id is the first 16 bytes of the record's own MAC, so devices with the same key
    // derive the same id from the same record. Byte 6 gets version 8 and byte 8 the variant bits:
    // 0xF7 in both places would become 0x87 and 0xB7.
    const auto copyOf = [&](const SyncLogin& r) {
        QByteArray bytes = crypto::hmacSha256(baseKey, SyncJson::canonical(r)).left(16);
        bytes[6] = char((uchar(bytes[6]) & 0x0F) | 0x80);
        bytes[8] = char((uchar(bytes[8]) & 0x3F) | 0x80);
        SyncLogin copy = r;
        copy.id = QUuid::fromRfc4122(bytes);
        return copy;
    };
    QHash<QUuid, SyncLogin> localIndex, remoteIndex;
    if (auto failure = referenceIndex(local, localIndex)) return *failure;
    if (auto failure = referenceIndex(remoteRecords, remoteIndex)) return *failure;
    // The union of both sides' ids. An id that only the baseline still knows was deleted on both
    // sides; it is not visited and so drops out of the result.
    QSet<QUuid> ids;
    for (auto it = localIndex.keyBegin(); it != localIndex.keyEnd(); ++it) ids.insert(*it);
    for (auto it = remoteIndex.keyBegin(); it != remoteIndex.keyEnd(); ++it) ids.insert(*it);
    QHash<QUuid, SyncLogin> result;
    QList<SyncLogin> copies;
    for (const QUuid& id : ids) {
        const bool hasL = localIndex.contains(id), hasR = remoteIndex.contains(id);
        // value() returns a default record for a missing id, so l and r mean something only
        // together with hasL and hasR.
        const SyncLogin l = localIndex.value(id), r = remoteIndex.value(id);
        // Tested before the baseline, so the same edit made on both sides is no conflict and needs
        // no copy.
        if (hasL && hasR && l == r) {
            result.insert(id, l);
            continue;
        }
        if (baseline.contains(id)) {
            // The local record is as it was at the last sync, so the remote side decides. If the
            // remote has no such record, nothing is inserted, and that carries the deletion over.
            if (hasL && print(l) == baseline.value(id)) {
                if (hasR) result.insert(id, r);
                continue;
            }
            // The mirror case: the remote is unchanged, so a local edit or a local deletion wins.
            if (hasR && print(r) == baseline.value(id)) {
                if (hasL) result.insert(id, l);
                continue;
            }
        }
        // Both sides changed the record, or it has no baseline entry and differs. The remote
        // version keeps the id and the local one lives on as a copy under its derived id.
        if (hasL && hasR) {
            result.insert(id, r);
            copies.append(copyOf(l));
        } else {
            // One side has the record and the rule above did not settle it: it is new, or it was
            // edited on one side and deleted on the other, where the edit wins. Since ids is a
            // union, at least one side has it.
            result.insert(id, hasL ? l : r);
        }
    }
    // Copies go in only after the loop, because an id visited later could be the very id of a
    // copy. If that id is taken, the record already there stays, so a copy made earlier by another
    // device is neither doubled nor overwritten.
    for (const SyncLogin& copy : copies)
        if (!result.contains(copy.id)) result.insert(copy.id, copy);
    ReferenceMerge merge;
    merge.result.records = result.values();
    // values() of a hash has no dependable order. The ids are unique, so sorting by their
    // upper-case text gives one fixed order to compare.
    std::sort(merge.result.records.begin(), merge.result.records.end(), [](const SyncLogin& a, const SyncLogin& b) {
        return a.id.toString(QUuid::WithoutBraces).toUpper() < b.id.toString(QUuid::WithoutBraces).toUpper();
    });
    for (const SyncLogin& r : merge.result.records) merge.result.baseline.insert(r.id, print(r));
    // There is nothing to upload when the remote has a vault id and already holds the result. A
    // remote without an id is uploaded again even if its records match, and its id is left open
    // here for expectSameMerge to fill in.
    if (!(remoteVaultID && result == remoteIndex))
        merge.upload = SyncSnapshot{VaultSync::formatFor(merge.result.records), std::nullopt, merge.result.records};
    // A null id marks a vault that has none yet. The reference can't predict the one reconcile
    // picks, so the caller skips that comparison.
    merge.result.vaultID = remoteVaultID.value_or(QUuid());
    return merge;
}

// One run of both merges on the same inputs; a local list that meets the rule is merged a
// second time as one checked before (as the records SyncRecords hands out), with the same outcome.
void expectSameMerge(const QList<SyncLogin>& local, const SyncBaseline& baseline, const std::optional<QByteArray>& remote,
                     const std::optional<QUuid>& previous, const char* what) {
    SCOPED_TRACE(what);
    const QByteArray key = fixedKey();
    const auto expected = referenceReconcile(local, baseline, remote, key, previous);
    using LocalRecords = VaultSync::LocalRecords;
    // The checked mode states that the local records already meet the rule. Lists with a record
    // that doesn't are therefore run in unchecked mode alone.
    const bool meetsRule = std::all_of(local.begin(), local.end(), [](const SyncLogin& r) { return referenceSyncable(r); });
    for (const LocalRecords localRecords : {LocalRecords::unchecked, LocalRecords::checked}) {
        if (localRecords == LocalRecords::checked && !meetsRule) continue;
        SCOPED_TRACE(localRecords == LocalRecords::checked ? "local records checked before" : "local records unchecked");
        std::optional<VaultSync::Merge> merge;
        std::optional<SyncFailure::Kind> failure;
        try {
            merge = VaultSync::reconcile(local, baseline, remote, key, previous, &crypto::randomBytes, localRecords);
        } catch (const SyncFailure& f) {
            failure = f.kind();
        }
        if (std::holds_alternative<SyncFailure::Kind>(expected)) {
            // If reconcile succeeded, failure is empty and the comparison fails, so a missing
            // refusal is caught as well as a wrong kind.
            ASSERT_EQ(failure, std::get<SyncFailure::Kind>(expected));
            continue;
        }
        // From here on merge is known to be set. The dereference of failure in the message is
        // evaluated only when the assertion fails.
        ASSERT_FALSE(failure.has_value()) << static_cast<int>(*failure);
        const ReferenceMerge& reference = std::get<ReferenceMerge>(expected);
        ASSERT_TRUE(identical(merge->result.records, reference.result.records));
        ASSERT_EQ(merge->result.baseline, reference.result.baseline);
        if (!reference.result.vaultID.isNull()) {
            ASSERT_EQ(merge->result.vaultID, reference.result.vaultID);
        }
        ASSERT_EQ(merge->upload.has_value(), reference.upload.has_value());
        if (merge->upload) {
            // The same plaintext, byte for byte (texts that UTF-8 cannot carry, such as an unpaired
            // surrogate, are written the same way by both).
            SyncSnapshot expectedUpload = *reference.upload;
            // Takes over the id reconcile settled on, so that the plaintexts can match. The
            // envelopes can't be compared directly, because each seal draws a new nonce.
            expectedUpload.vaultID = merge->result.vaultID;
            ASSERT_EQ(VaultSync::open(*merge->upload, key), SyncJson::encodeSnapshot(expectedUpload));
        }
    }
}

} // namespace

// Runs both readers over three groups of documents: snapshots from the writer, hand-written edge
// cases, and randomly damaged copies of the two. The reference decides what is expected, so no
// document needs a verdict of its own, and a new case is just one more entry.
TEST(SyncFastPaths, SnapshotReaderEqualsReadingTheParsedDocument) {
    QRandomGenerator random(31);
    QList<QByteArray> documents;
    // Snapshots as written, of generated records in mixed scripts with the characters that need
    // escaping.
    for (int i = 0; i < 40; ++i) {
        QList<SyncLogin> records;
        for (int n = random.bounded(20); n > 0; --n) records.append(generatedRecord(random));
        // Formats run from 1 to 4, and every fifth of the 40 documents, 8 in all, has no vault id.
        documents << SyncJson::encodeSnapshot(SyncSnapshot{1 + random.bounded(4),
                                                           i % 5 ? std::optional<QUuid>(QUuid::createUuid()) : std::nullopt, records});
    }
    // Forms the writer never makes but another device's reader must take or refuse alike.
    const char* const written[] = {
        R"({"format":1,"records":[]})",
        "\xEF\xBB\xBF{\"format\":1,\"records\":[]}",
        "{\"format\":1,\"records\":[]}\0garbage",
        " \t\r\n{ \"format\" : 1 , \"records\" : [ ] } \n",
        R"({"format":1,"format":2,"records":[]})",
        R"({"format":"x","format":2,"records":[]})",
        R"({"format":2,"format":"x","records":[]})",
        R"({"format":1,"records":[1],"records":[]})",
        R"({"format":1,"records":[],"records":[1]})",
        R"({"format":1,"vaultID":null,"records":[]})",
        R"({"format":1,"vaultID":"x","vaultID":"6F9619FF-8B86-D011-B42D-00C04FC964FF","records":[]})",
        R"({"format":1,"vaultID":"6f9619ff-8b86-d011-b42d-00c04fc964ff","records":[]})",
        R"({"format":1,"vaultID":"00000000-0000-0000-0000-000000000000","records":[]})",
        R"({"\u0066ormat":3,"records":[]})",
        R"({"format":-0,"records":[]})",
        R"({"format":9223372036854775807,"records":[]})",
        R"({"format":9223372036854775808,"records":[]})",
        R"({"format":-9223372036854775808,"records":[]})",
        R"({"format":-9223372036854775809,"records":[]})",
        R"({"format":18446744073709551616,"records":[]})",
        R"({"format":4.0,"records":[]})",
        R"({"format":4e0,"records":[]})",
        R"({"format":1,"records":[],"other":1e400})",
        R"({"format":1,"records":[],"other":-1e308})",
        R"({"format":1,"records":[],"other":[{"a":[[],{}]},true,false,null,"x\u00e9\ud83d\ude00"]})",
        R"({"format":1,"records":[],"other":"\ud83d"})",
        R"({"format":1,"records":[],"other":"\ude00"})",
        R"({"format":1,"records":[],"other":"\x"})",
        R"({"format":1,"records":[],"other":01})",
        R"({"format":1,"records":[],"other":1.})",
        R"({"format":1,"records":[],"other":.5})",
        R"({"format":1,"records":[],"other":+1})",
        R"({"format":1,"records":[],})",
        R"({"format":1,"records":[,]})",
        R"({"format":1,"records":[]]})",
        R"({"format":1,"records":[]} x)",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":"p"}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":"p","id":"11111111-2222-4333-8444-555555555555"}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":"p","email":null,"name":"\u0000","notes":"\ud83d\ude00","x":{"y":[1]}}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":null}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":"p","email":5}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u","password":"p","email":5,"email":"e"}]})",
        R"({"format":1,"records":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","host":"a.b","username":"u"}]})",
        "{\"format\":1,\"records\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"host\":\"\xEF\xBB\xBF\xC3\xA9\",\"username\":\"u\",\"password\":\"p\"}]}",
        "{\"format\":1,\"records\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"host\":\"\xC0\xAF\",\"username\":\"u\",\"password\":\"p\"}]}",
        "{\"format\":1,\"records\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"host\":\"\xED\xA0\x80\",\"username\":\"u\",\"password\":\"p\"}]}",
        "{\"format\":1,\"records\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"host\":\"\xF4\x90\x80\x80\",\"username\":\"u\",\"password\":\"p\"}]}",
        "{\"format\":1,\"records\":[{\"id\":\"6F9619FF-8B86-D011-B42D-00C04FC964FF\",\"host\":\"a\tb\",\"username\":\"u\",\"password\":\"p\"}]}",
        "{\"format\":1,\"records\":[]\0}",
        "\xEF\xBB{\"format\":1,\"records\":[]}",
        "", " ", "\0", "[]", "null", "1", "\"x\"", "{", "{\"format\":1,\"records\":[", "[[[[[[[[[[",
    };
    // strlen stops at the first NUL byte, so an entry with an embedded one is cut short there. The
    // appends after this loop pass explicit lengths to get such bytes into a document: 25 for the
    // object, 1 for the NUL and 7 for "garbage" make 33.
    for (const char* text : written) documents << QByteArray(text, static_cast<qsizetype>(std::strlen(text)));
    documents << QByteArray("{\"format\":1,\"records\":[]}\0garbage", 33) << QByteArray("{\"format\":1,\"records\":[]\0}", 26)
              << QByteArray("\0", 1) << QByteArray(300'000, '[') << QByteArray(100'000, '{');
    // Every document above, and thousands of damaged copies of the small ones: bytes replaced,
    // dropped or doubled at random, from an alphabet of the bytes that matter to JSON.
    static const char alphabet[] = "{}[]\",:\\ 0123456789-+.eEtrufalsn\x00\x1F\x7F\xC3\xA9\xED\xF0\x9F\x98\x80u";
    // Fixed before the loop because documents grows inside it; damage is thus applied to the
    // original documents and does not pile up on damaged ones.
    const qsizetype seeds = documents.size();
    for (int i = 0; i < 3000; ++i) {
        QByteArray doc = documents[random.bounded(static_cast<int>(seeds))];
        // Keeps the huge bracket runs and large snapshots out, so the loop adds fewer than 3000
        // documents if it draws any of them.
        if (doc.size() > 4000) continue;
        // One to three edits each. Removals can use up a short document, and the empty check stops
        // before a position is drawn from an empty range.
        for (int edits = 1 + random.bounded(3); edits > 0 && !doc.isEmpty(); --edits) {
            const qsizetype at = random.bounded(static_cast<int>(doc.size()));
            // sizeof minus one leaves out the terminating NUL but keeps the \x00 inside the
            // alphabet, where strlen would have stopped.
            const char byte = alphabet[random.bounded(int(sizeof alphabet - 1))];
            switch (random.bounded(3)) {
            case 0: doc[at] = byte; break;
            case 1: doc.remove(at, 1); break;
            default: doc.insert(at, byte); break;
            }
        }
        documents << doc;
    }
    for (const QByteArray& doc : documents) expectSameSnapshot(doc);
}

TEST(SyncFastPaths, RecordRuleAndFingerprintsEqualTheirPlainForms) {
    QRandomGenerator random(32);
    const QByteArray baseKey = crypto::randomBytes(32);
    // One object serves all 3000 records and several calls for each, so state left over from an
    // earlier fingerprint would show up as a mismatch with the one-shot MAC.
    VaultSync::Fingerprints prints(baseKey);
    qsizetype accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        SyncLogin r = generatedRecord(random);
        // Pushes some records over a limit on purpose: a name of 600 bytes against 512, and notes
        // of 10001 bytes, just one over 10000.
        if (i % 50 == 0) r.name = QString(600, u'n');
        if (i % 70 == 0) r.notes = QString(10001, u'x');
        ASSERT_EQ(syncable(r), referenceSyncable(r)) << SyncJson::encode(r).toStdString();
        accepted += referenceSyncable(r) ? 1 : 0;
        const QByteArray mac = crypto::hmacSha256(baseKey, SyncJson::canonical(r));
        ASSERT_EQ(prints.of(r), mac);
        ASSERT_EQ(prints.textOf(r), QString::fromLatin1(mac.toBase64()));
        ASSERT_EQ(VaultSync::fingerprint(r, baseKey), mac);
        const SyncLogin copy = prints.conflictCopy(r);
        ASSERT_TRUE(identical(copy, VaultSync::conflictCopy(r, baseKey)));
        // Works the copy id out from the MAC by hand, so the check still holds something if both
        // library paths shared the same mistake.
        QByteArray id = mac.left(16);
        id[6] = char((uchar(id[6]) & 0x0F) | 0x80);
        id[8] = char((uchar(id[8]) & 0x3F) | 0x80);
        ASSERT_EQ(copy.id, QUuid::fromRfc4122(id));
    }
    // The table reaches both answers.
    EXPECT_GT(accepted, 500);
    // Together the bounds demand over 500 accepted and over 100 refused records out of 3000;
    // otherwise the comparison could pass while seeing almost one answer only.
    EXPECT_LT(accepted, 2900);
}

// Each round builds a vault, its baseline and two diverging sides, then runs both merges over the
// situations a device can meet, from plain edits to refusals. The sides share ids with the
// baseline, which is what lets the merge tell an edit from a new record.
TEST(SyncFastPaths, MergeEqualsThePlainAlgorithm) {
    QRandomGenerator random(33);
    const QByteArray key = fixedKey();
    const QByteArray baseKey = crypto::hkdfSha256(key, {}, VaultSync::baselineInfo(), 32);
    for (int round = 0; round < 4; ++round) {
        // A synced vault of records the rule accepts, its baseline, and each side's changes.
        QList<SyncLogin> synced;
        // Generated records can fail the rule, and a single refused one would turn the whole merge
        // into a failure, so drawing goes on until 250 pass.
        while (synced.size() < 250) {
            const SyncLogin r = generatedRecord(random);
            if (syncable(r)) synced.append(r);
        }
        SyncBaseline baseline;
        for (const SyncLogin& r : synced)
            baseline.insert(r.id, QString::fromLatin1(crypto::hmacSha256(baseKey, SyncJson::canonical(r)).toBase64()));
        QList<SyncLogin> local, remote;
        for (const SyncLogin& r : synced) {
            SyncLogin here = r, there = r;
            // Out of 20 values, 0 edits here, 1 there and 2 both, which makes a conflict; 3
            // changes the notes there and 4 the email and username here; 5 deletes here, 6 there
            // and 7 on both sides. The other twelve leave the record alone.
            const int change = random.bounded(20);
            if (change == 0 || change == 2) here.password += QStringLiteral("-here");
            if (change == 1 || change == 2) there.password += QStringLiteral("-there");
            if (change == 3) there.notes = QStringLiteral("there");
            // The comma puts both changes under the one if. Setting a username keeps the record
            // valid, since the rule refuses one with neither username nor email.
            if (change == 4) here.email.reset(), here.username = QStringLiteral("u");
            if (change != 5 && change != 7) local.append(here);
            if (change != 6 && change != 7) remote.append(there);
        }
        for (int n = 0; n < 20; ++n) {
            const SyncLogin r = generatedRecord(random);
            // Odd n goes to the local side and even n to the remote. These ids are not in the
            // baseline, so they must count as new and not as deleted on the other side.
            if (syncable(r)) (n % 2 ? local : remote).append(r);
        }
        // A copy already made on another device, under the id this merge gives its copy.
        if (round % 2 == 1) {
            for (const SyncLogin& l : local) {
                const auto r = std::find_if(remote.begin(), remote.end(), [&](const SyncLogin& x) { return x.id == l.id; });
                if (r != remote.end() && !(*r == l)) {
                    SyncLogin copy = VaultSync::conflictCopy(l, baseKey);
                    // Round 1 leaves the planted copy identical to the one this merge would make;
                    // round 3 edits it, and then the edited record must stay under that id.
                    if (round == 3) copy.password += QStringLiteral("-edited");
                    remote.append(copy);
                    break;
                }
            }
        }
        const QUuid vaultID = QUuid::createUuid();
        const auto envelope = [&](const QList<SyncLogin>& records, std::optional<QUuid> id) {
            return std::optional<QByteArray>(envelopeOf(records, id));
        };
        expectSameMerge(local, baseline, envelope(remote, vaultID), vaultID, "both sides changed");
        // Each record equals its counterpart, so the result is what the remote already holds and
        // no upload is expected.
        expectSameMerge(local, baseline, envelope(local, vaultID), vaultID, "remote equals local");
        // Few records that differ between the sides, and many.
        QList<SyncLogin> oneEdit = synced;
        // The round number picks the record, so each round edits a different one.
        oneEdit[round].password += QStringLiteral("-edited");
        expectSameMerge(oneEdit, baseline, envelope(synced, vaultID), vaultID, "one record edited here");
        // The same two lists with their roles swapped: an edit here needs an upload, while an edit
        // there is only taken over.
        expectSameMerge(synced, baseline, envelope(oneEdit, vaultID), vaultID, "one record edited there");
        QList<SyncLogin> allEdited = synced;
        for (SyncLogin& r : allEdited) r.password += QStringLiteral("-edited");
        expectSameMerge(allEdited, baseline, envelope(synced, vaultID), vaultID, "every record edited here");
        expectSameMerge(synced, baseline, envelope(allEdited, vaultID), vaultID, "every record edited there");
        expectSameMerge(local, baseline, envelope(remote, std::nullopt), std::nullopt, "remote without a vault id");
        // With no baseline there is no telling who changed what: differing records become
        // conflicts, and records deleted on one side come back from the other.
        expectSameMerge(local, {}, envelope(remote, vaultID), std::nullopt, "joining without a baseline");
        expectSameMerge(local, {}, std::nullopt, std::nullopt, "first upload");
        // The non-empty baseline alone is enough to make this a missing vault and not a first
        // upload, although no previous id is passed.
        expectSameMerge(local, baseline, std::nullopt, std::nullopt, "missing remote");
        expectSameMerge(local, baseline, envelope(remote, QUuid::createUuid()), vaultID, "another vault");
        QList<SyncLogin> refused = remote;
        refused.append(generatedRecord(random));
        refused.back().host = QStringLiteral("Upper.Example");
        expectSameMerge(local, baseline, envelope(refused, vaultID), vaultID, "a refused remote record");
        // Equal to its local record by the merge's comparison (an empty text equals an absent
        // one), yet refused by the rule: the remote check may not take the local verdict for it.
        const auto plain = std::find_if(local.begin(), local.end(), [](const SyncLogin& l) { return !l.email; });
        if (plain != local.end()) {
            SyncLogin emptied = *plain;
            emptied.email = QStringLiteral(""); // present and empty
            ASSERT_TRUE(emptied == *plain);
            QList<SyncLogin> withEmpty = remote;
            // The remote's own record with this id has to go first, or the list would be refused
            // for a repeated id and the empty text would not be what is tested.
            withEmpty.removeIf([&](const SyncLogin& r) { return r.id == emptied.id; });
            withEmpty.append(emptied);
            expectSameMerge(local, baseline, envelope(withEmpty, vaultID), vaultID, "an empty text for an absent one");
        }
        QList<SyncLogin> repeated = local;
        // The repeated record breaks no rule by itself, so a valid list still gets the checked run
        // too: records checked one by one say nothing about unique ids, and both modes must
        // refuse.
        repeated.append(local.front());
        expectSameMerge(repeated, baseline, envelope(remote, vaultID), vaultID, "a repeated local id");
        // A failed ASSERT in expectSameMerge leaves only that helper. Asking here ends the test
        // after the round that failed instead of repeating the failure in later ones.
        if (HasFatalFailure()) return;
    }
}
