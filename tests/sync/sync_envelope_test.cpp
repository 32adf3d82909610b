#include "sync_fixture.h"

#include "platform/encoding.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace kv::test;
using Kind = SyncFailure::Kind;

namespace {
const QString kFixedKeyText = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=");
} // namespace

TEST(SyncEnvelope, RecoveryKeyTest) {
    for (int i = 0; i < 20; ++i) {
        const QString key = VaultSync::newRecoveryKey();
        EXPECT_EQ(key.size(), 44);
        EXPECT_TRUE(key.endsWith(u'='));
        EXPECT_TRUE(VaultSync::validRecoveryKey(key));
    }
    // echo -n 000102...1f | xxd -r -p | base64
    EXPECT_TRUE(VaultSync::validRecoveryKey(kFixedKeyText));
    EXPECT_EQ(VaultSync::recoveryKeyBytes(kFixedKeyText).bytes(), fixedKey());

    const QString refused[] = {
        "",
        kFixedKeyText + " ",
        kFixedKeyText + "\n",
        " " + kFixedKeyText,
        kFixedKeyText.left(43),
        QString::fromLatin1(QByteArray(31, 'k').toBase64()),
        QString::fromLatin1(QByteArray(33, 'k').toBase64()),
        // URL-safe alphabet: bytes fb ff .. give "-" and "_" there.
        QString::fromLatin1(QByteArray::fromHex("fbff" + QByteArray(60, 'f')).toBase64(QByteArray::Base64UrlEncoding)),
        // Decodes to the same 32 bytes, but the last character carries non-zero unused bits.
        kFixedKeyText.left(42) + "f=",
        QString::fromUtf8("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh\u00e9="),
    };
    for (const QString& text : refused) {
        EXPECT_FALSE(VaultSync::validRecoveryKey(text)) << text.toStdString();
        EXPECT_EQ(failureOf([&] { VaultSync::recoveryKeyBytes(text); }), Kind::invalidKey);
    }
}

// Fixed vectors, recovery key bytes 00..1f (K=000102...1f):
//   openssl kdf -keylen 32 -kdfopt digest:SHA256 -kdfopt hexkey:$K -kdfopt info:"baseline v1" HKDF
//   printf '%s' '<canonical JSON below>' > canon.json
//   openssl dgst -sha256 -mac HMAC -macopt hexkey:$BASELINE_KEY canon.json
//   printf '%s' '{"format":1,"vaultID":"11111111-2222-4333-8444-555555555555","records":[]}' > snap.json
//   openssl enc -aes-256-ctr -K $K -iv 0c0d0e0f101112131415161700000002 -in snap.json | xxd -p
//     (GCM's ciphertext is CTR from counter 2; `openssl enc` refuses GCM itself, so the tag came
//     from /usr/bin/python3 cryptography: AESGCM(k).encrypt(nonce, snap, b"Kestravond Password Sync v1"))
//   Copy id: fingerprint bytes 0..15 with byte 6 = (0x90 & 0x0f) | 0x80 and byte 8 = (0x36 & 0x3f) | 0x80.
TEST(SyncEnvelope, FixedVectors) {
    const crypto::SecureBytes baselineKey = VaultSync::baselineKey(fixedKey());
    EXPECT_EQ(baselineKey.bytes().toHex(), "c1dde47b1a573dd0857c2b23fa64bc173027207dafef9c52019bf17265d5813b");

    SyncLogin r = record("6F9619FF-8B86-D011-B42D-00C04FC964FF", "p\"w\\", "a/b.example");
    r.email = "a@example.com";
    r.notes = QString::fromUtf8("line\nnext\t\x01\x1f");
    const QByteArray canonical =
        R"({"email":"a@example.com","host":"a/b.example","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","notes":"line\nnext\t\u0001\u001f","password":"p\"w\\","username":"alice"})";
    EXPECT_EQ(SyncJson::canonical(r), canonical);
    EXPECT_EQ(VaultSync::fingerprint(r, baselineKey.bytes()).toHex(),
              "2dece14d681e901536fdf054742efa0eccef792ac7dcb067a0b16ca6ed44b870");
    EXPECT_EQ(VaultSync::fingerprintText(r, baselineKey.bytes()), "LezhTWgekBU2/fBUdC76DszveSrH3LBnoLFspu1EuHA=");
    const SyncLogin copy = VaultSync::conflictCopy(r, baselineKey.bytes());
    EXPECT_EQ(encoding::uuidText(copy.id), "2DECE14D-681E-8015-B6FD-F054742EFA0E");
    SyncLogin sameButId = copy;
    sameButId.id = r.id;
    EXPECT_EQ(sameButId, r);

    const QByteArray nonce = QByteArray::fromHex("0c0d0e0f1011121314151617");
    const QByteArray snapshot = R"({"format":1,"vaultID":"11111111-2222-4333-8444-555555555555","records":[]})";
    const QByteArray envelope = VaultSync::seal(snapshot, fixedKey(), [&](qsizetype n) {
        EXPECT_EQ(n, 12);
        return nonce;
    });
    EXPECT_EQ(envelope.toHex(),
              "0c0d0e0f1011121314151617"
              "e3dc0fb70d1b9d27151079f9b3fd47923977a4aad447199baa93cbd1d591f1d71ec55817ccf115522cde3666da9837efb9638ee4"
              "9cc121867bca4f7e96cf38dd784532af8290e60aa805"
              "7028b130b5378a58649204dc5c7a29dc");
    EXPECT_EQ(VaultSync::open(envelope, fixedKey()), snapshot);
}

TEST(SyncEnvelope, CanonicalJsonSortsKeysAndLeavesOptionalKeysOut) {
    SyncLogin r = record("00000000-0000-4000-8000-000000000001", "pw");
    r.name = "n";
    r.oneTimeCode = "c";
    EXPECT_EQ(SyncJson::canonical(r), QByteArray(R"({"host":"example.com","id":"00000000-0000-4000-8000-000000000001","name":"n","oneTimeCode":"c","password":"pw","username":"alice"})"));
}

TEST(SyncEnvelope, SizeLimits) {
    const QByteArray key = fixedKey();
    const QByteArray atLimit(VaultSync::maxEnvelope - VaultSync::envelopeOverhead, 'x');
    const QByteArray envelope = VaultSync::seal(atLimit, key);
    ASSERT_EQ(envelope.size(), 4194304);
    EXPECT_EQ(VaultSync::open(envelope, key), atLimit);
    EXPECT_EQ(failureOf([&] { VaultSync::seal(atLimit + "x", key); }), Kind::tooLarge);
    // One byte more would fail to authenticate if it were decrypted; tooLarge shows it was not.
    EXPECT_EQ(failureOf([&] { VaultSync::open(envelope + "x", key); }), Kind::tooLarge);
}

TEST(SyncEnvelope, AnyChangeFailsToOpen) {
    const QByteArray key = fixedKey();
    const QByteArray envelope = VaultSync::seal("small", key);
    ASSERT_EQ(envelope.size(), 5 + 28);
    for (int bit = 0; bit < envelope.size() * 8; ++bit) {
        QByteArray flipped = envelope;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_EQ(failureOf([&] { VaultSync::open(flipped, key); }), Kind::cannotOpen) << bit;
    }
    EXPECT_EQ(failureOf([&] { VaultSync::open(envelope.left(27), key); }), Kind::cannotOpen);
    EXPECT_EQ(failureOf([&] { VaultSync::open({}, key); }), Kind::cannotOpen);
    EXPECT_EQ(failureOf([&] { VaultSync::open(envelope, VaultSync::recoveryKeyBytes(VaultSync::newRecoveryKey()).bytes()); }),
              Kind::cannotOpen);
    // Another authenticated-data constant does not open either.
    const QByteArray foreign = crypto::aesGcmSeal(key, crypto::randomBytes(12), "small", "Another Password Sync v1");
    EXPECT_EQ(failureOf([&] { VaultSync::open(foreign, key); }), Kind::cannotOpen);
}

TEST(SyncEnvelope, EverySealIsFresh) {
    const QByteArray key = fixedKey();
    const QByteArray a = VaultSync::seal("same", key);
    const QByteArray b = VaultSync::seal("same", key);
    EXPECT_NE(a, b);
    EXPECT_EQ(VaultSync::open(a, key), "same");
    EXPECT_EQ(VaultSync::open(b, key), "same");
}

TEST(SyncEnvelope, ConflictCopyIdsAreVersion8) {
    const crypto::SecureBytes bk = VaultSync::baselineKey(fixedKey());
    for (int i = 0; i < 50; ++i) {
        SyncLogin r = record("00000000-0000-4000-8000-000000000001", QString::number(i));
        const QString text = encoding::uuidText(VaultSync::conflictCopy(r, bk.bytes()).id);
        EXPECT_EQ(text[14], u'8') << text.toStdString();
        EXPECT_TRUE(QStringLiteral("89AB").contains(text[19])) << text.toStdString();
    }
}
