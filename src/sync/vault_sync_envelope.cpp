/*
 * Seals and opens the envelope under the recovery key itself, and fingerprints records under a
 * second key derived from it. The key's text is decoded to 32 bytes first; baselineKey then feeds
 * Fingerprints, whose mac writes a record's canonical JSON into one reused buffer. Raw
 * fingerprints, their base64 text and the ids of conflict copies all come from that one mac.
 */
#include "sync/vault_sync.h"

#include "platform/encoding.h"
#include "sync/sync_json.h"

#include <algorithm>

namespace kv {

namespace {
constexpr qsizetype kKeyBytes = 32;
constexpr qsizetype kNonceBytes = 12;
} // namespace

QString VaultSync::newRecoveryKey() {
    crypto::SecureBytes key(crypto::randomBytes(kKeyBytes));
    return QString::fromLatin1(encoding::base64Encode(key.bytes()));
}

// Valid means that the decoding succeeds, so this answer and recoveryKeyBytes cannot disagree.
bool VaultSync::validRecoveryKey(const QString& text) {
    try {
        recoveryKeyBytes(text);
        return true;
    } catch (const SyncFailure&) {
        return false;
    }
}

crypto::SecureBytes VaultSync::recoveryKeyBytes(const QString& text) {
    const auto refuse = [] { return SyncFailure(SyncFailure::Kind::invalidKey); };
    // Anything beyond ASCII cannot be base64; checking first keeps toLatin1 from folding it.
    for (QChar c : text)
        if (c.unicode() > 0x7F) throw refuse();
    QByteArray ascii = text.toLatin1();
    std::optional<QByteArray> decoded = encoding::base64DecodeStrict(ascii);
    if (!decoded || decoded->size() != kKeyBytes) {
        crypto::wipe(ascii);
        if (decoded) crypto::wipe(*decoded);
        throw refuse();
    }
    crypto::SecureBytes key(std::move(*decoded));
    // Encoding back must give the same text, so each key has one accepted spelling. The 43 digits
    // before the '=' carry 258 bits for a key of 256: the two spare bits must be zero, whatever
    // the decoder makes of them.
    QByteArray again = encoding::base64Encode(key.bytes());
    const bool same = again == ascii;
    crypto::wipe(again);
    crypto::wipe(ascii);
    if (!same) throw refuse();
    return key;
}

QByteArray VaultSync::seal(QByteArrayView plaintext, QByteArrayView key, const ByteSource& nonces) {
    // The largest plaintext is 4194304 - 28 = 4194276 bytes, checked before a nonce is drawn.
    if (plaintext.size() > maxEnvelope - envelopeOverhead) throw SyncFailure(SyncFailure::Kind::tooLarge);
    const QByteArray nonce = nonces(kNonceBytes);
    // GCM also needs a nonce that never repeats under one key; that part is up to the source.
    if (nonce.size() != kNonceBytes) throw crypto::CryptoError("nonce source gave the wrong length");
    return crypto::aesGcmSeal(key, nonce, plaintext, context());
}

QByteArray VaultSync::open(QByteArrayView envelope, QByteArrayView key) {
    if (envelope.size() > maxEnvelope) throw SyncFailure(SyncFailure::Kind::tooLarge);
    std::optional<QByteArray> plain = crypto::aesGcmOpen(key, envelope, context());
    // A wrong key, altered bytes and a different context fail the same tag check, so they cannot
    // be told apart here.
    if (!plain) throw SyncFailure(SyncFailure::Kind::cannotOpen);
    return std::move(*plain);
}

crypto::SecureBytes VaultSync::baselineKey(QByteArrayView key) {
    // No salt: the same recovery key gives the same baseline key on every device and run, which
    // keeps saved fingerprints comparable.
    return crypto::SecureBytes(crypto::hkdfSha256(key, {}, baselineInfo(), kKeyBytes));
}

QByteArray VaultSync::fingerprint(const SyncLogin& record, QByteArrayView baselineKey) {
    return Fingerprints(baselineKey).of(record);
}

QString VaultSync::fingerprintText(const SyncLogin& record, QByteArrayView baselineKey) {
    return Fingerprints(baselineKey).textOf(record);
}

SyncLogin VaultSync::conflictCopy(const SyncLogin& record, QByteArrayView baselineKey) {
    return Fingerprints(baselineKey).conflictCopy(record);
}

VaultSync::Fingerprints::Fingerprints(QByteArrayView baselineKey) : m_mac(baselineKey) {}

VaultSync::Fingerprints::~Fingerprints() { crypto::wipe(m_json); }

void VaultSync::Fingerprints::mac(const SyncLogin& record, unsigned char* out) {
    // Room for the longest form the record can take (six bytes per UTF-16 unit, keys and
    // punctuation), made before writing, so that the buffer never regrows over a secret: a
    // larger one replaces it only while it holds nothing.
    qsizetype units = record.host.size() + record.username.size() + record.password.size();
    for (const auto* optional : {&record.email, &record.name, &record.notes, &record.oneTimeCode})
        if (*optional) units += (*optional)->size();
    // Texts of 100 units in all get 6 * 100 + 256 = 856 bytes; the 256 also have to hold the id.
    const qsizetype room = 6 * units + 256;
    if (m_json.capacity() < room) {
        crypto::wipe(m_json);
        m_json.reserve(room);
    }
    // resize(0) keeps the reserved allocation, which clear() would give up.
    m_json.resize(0);
    {
        jsontext::Output into(m_json, room);
        SyncJson::appendCanonical(into, record);
    }
    m_mac.mac(m_json, out);
    std::fill(m_json.begin(), m_json.end(), '\0');
}

QByteArray VaultSync::Fingerprints::of(const SyncLogin& record) {
    QByteArray out(crypto::HmacSha256::size, Qt::Uninitialized);
    mac(record, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QString VaultSync::Fingerprints::textOf(const SyncLogin& record) {
    unsigned char bytes[crypto::HmacSha256::size];
    mac(record, bytes);
    // Standard base64 with padding, written straight into the one text that is kept.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // (32 + 2) / 3 * 4 = 44 characters. The last round starts at i = 30 with two bytes left, so
    // the text ends in one '='.
    constexpr qsizetype length = (crypto::HmacSha256::size + 2) / 3 * 4;
    QString text(length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < crypto::HmacSha256::size; i += 3) {
        const unsigned a = bytes[i];
        const unsigned b = i + 1 < crypto::HmacSha256::size ? bytes[i + 1] : 0;
        const unsigned c = i + 2 < crypto::HmacSha256::size ? bytes[i + 2] : 0;
        const unsigned triple = a << 16 | b << 8 | c;
        *out++ = QLatin1Char(alphabet[triple >> 18 & 63]);
        *out++ = QLatin1Char(alphabet[triple >> 12 & 63]);
        *out++ = i + 1 < crypto::HmacSha256::size ? QLatin1Char(alphabet[triple >> 6 & 63]) : QLatin1Char('=');
        *out++ = i + 2 < crypto::HmacSha256::size ? QLatin1Char(alphabet[triple & 63]) : QLatin1Char('=');
    }
    return text;
}

SyncLogin VaultSync::Fingerprints::conflictCopy(const SyncLogin& record) {
    unsigned char bytes[crypto::HmacSha256::size];
    mac(record, bytes);
    // The version sits in the top four bits: 0x3C becomes 0x8C.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x80);
    // The variant takes the top two bits: 0xFF becomes 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    SyncLogin copy = record;
    copy.id = QUuid::fromRfc4122(QByteArrayView(bytes, 16));
    return copy;
}

} // namespace kv
