/*
 * Wraps OpenSSL for random bytes, digests, MACs, key derivation and AES, and overwrites secrets
 * held in Qt and standard strings. The two decryption functions answer nullopt for bad input or a
 * failed check and throw only when no cipher context can be made; the other functions report the
 * failures they detect as CryptoError. Sha256 and HmacSha256 keep one OpenSSL context from call to
 * call, so calls on one object must not overlap. Contexts belong to owners that free them on a
 * throw as well.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/kdf.h>
#include <openssl/params.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>

namespace kv::crypto {

namespace {
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
CipherCtx newCipher() {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) throw CryptoError("cipher context");
    return ctx;
}
const unsigned char* u(QByteArrayView v) { return reinterpret_cast<const unsigned char*>(v.data()); }
unsigned char* u(QByteArray& v) { return reinterpret_cast<unsigned char*>(v.data()); }
} // namespace

// Wipes the bytes held so far before taking over the other's, and leaves other empty. The self
// test keeps an object that is moved onto itself from wiping its own content.
SecureBytes& SecureBytes::operator=(SecureBytes&& other) noexcept {
    if (this != &other) {
        clear();
        m_data = std::move(other.m_data);
        other.m_data = QByteArray();
    }
    return *this;
}

void SecureBytes::clear() { wipe(m_data); }

void wipe(QByteArray& data) {
    // Calling data() on a shared array would first make a private copy, and the cleansing would
    // then hit that copy and not the original; hence the isDetached() test.
    if (data.isDetached() && !data.isEmpty()) OPENSSL_cleanse(data.data(), static_cast<size_t>(data.size()));
    data = QByteArray();
}

void wipe(QString& text) {
    // The same rule as for QByteArray, but size() counts UTF-16 units of two bytes, so 10 units
    // mean 20 bytes to overwrite.
    if (text.isDetached() && !text.isEmpty())
        OPENSSL_cleanse(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text = QString();
}

void wipe(std::string& text) {
    // The whole capacity: a shrink leaves earlier bytes past the size.
    if (text.capacity() > 0) {
        // Growing to the existing capacity does not reallocate, so the old buffer is the one
        // cleansed: a string of 5 characters with capacity 15 has all 15 bytes overwritten.
        text.resize(text.capacity());
        OPENSSL_cleanse(text.data(), text.size());
    }
    text.clear();
}

QByteArray randomBytes(qsizetype count) {
    QByteArray out(count, Qt::Uninitialized);
    // A count of 0 skips the generator and gives an empty array.
    if (count > 0 && RAND_bytes(u(out), static_cast<int>(count)) != 1) {
        wipe(out);
        throw CryptoError("random bytes unavailable");
    }
    return out;
}

QByteArray sha1(QByteArrayView data) {
    QByteArray out(SHA_DIGEST_LENGTH, Qt::Uninitialized);
    SHA1(u(data), static_cast<size_t>(data.size()), u(out));
    return out;
}

QByteArray sha256(QByteArrayView data) {
    QByteArray out(SHA256_DIGEST_LENGTH, Qt::Uninitialized);
    SHA256(u(data), static_cast<size_t>(data.size()), u(out));
    return out;
}

struct Sha256::State {
    EVP_MD* algorithm = nullptr;
    EVP_MD_CTX* context = nullptr;
    // Both free functions accept null, so a half-built state can be destroyed too.
    ~State() {
        EVP_MD_CTX_free(context); // cleanses what the context holds of the last message
        EVP_MD_free(algorithm);
    }
};

Sha256::Sha256() : m_state(std::make_unique<State>()) {
    m_state->algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (m_state->algorithm) m_state->context = EVP_MD_CTX_new();
    // A failed fetch leaves context null as well, so this one test covers both steps. m_state is
    // already complete here and frees what was obtained when the constructor throws.
    if (!m_state->context) throw CryptoError("sha256");
}

Sha256::~Sha256() = default;

QByteArray Sha256::digest(QByteArrayView data) {
    QByteArray out(size, Qt::Uninitialized);
    digest(data, u(out));
    return out;
}

void Sha256::digest(QByteArrayView data, unsigned char* out) {
    unsigned int length = 0;
    // Initialising on each call resets the context, so nothing of an earlier message, even one
    // that failed half-way, enters this digest.
    if (EVP_DigestInit_ex2(m_state->context, m_state->algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(m_state->context, data.data(), static_cast<size_t>(data.size())) != 1 ||
        EVP_DigestFinal_ex(m_state->context, out, &length) != 1 || length != size)
        throw CryptoError("sha256");
}

QByteArray hmacSha256(QByteArrayView key, QByteArrayView data) {
    QByteArray out(32, Qt::Uninitialized);
    unsigned int length = 32;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), u(data), static_cast<size_t>(data.size()),
              u(out), &length))
        throw CryptoError("hmac");
    return out;
}

struct HmacSha256::State {
    EVP_MAC* algorithm = nullptr;
    EVP_MAC_CTX* context = nullptr;
    ~State() {
        EVP_MAC_CTX_free(context); // cleanses the key schedule
        EVP_MAC_free(algorithm);
    }
};

HmacSha256::HmacSha256(QByteArrayView key) : m_state(std::make_unique<State>()) {
    m_state->algorithm = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (m_state->algorithm) m_state->context = EVP_MAC_CTX_new(m_state->algorithm);
    // OpenSSL's parameter takes a pointer to non-const char, hence the local array; the length 0
    // below makes it measure the string itself.
    char digest[] = "SHA256";
    const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_construct_end()};
    if (!m_state->context ||
        EVP_MAC_init(m_state->context, u(key), static_cast<size_t>(key.size()), parameters) != 1)
        throw CryptoError("hmac");
    m_fresh = true;
}

HmacSha256::~HmacSha256() = default;

void HmacSha256::mac(QByteArrayView data, unsigned char* out) {
    // Initialising again without a key restarts from the key schedule made above, so each
    // message costs only its own blocks.
    if (!m_fresh && EVP_MAC_init(m_state->context, nullptr, 0, nullptr) != 1) throw CryptoError("hmac");
    // Cleared before the update, so that after a call that throws half-way the next one starts
    // again instead of continuing the broken message.
    m_fresh = false;
    size_t length = 0;
    if (EVP_MAC_update(m_state->context, u(data), static_cast<size_t>(data.size())) != 1 ||
        EVP_MAC_final(m_state->context, out, &length, size) != 1 || length != size)
        throw CryptoError("hmac");
}

QByteArray HmacSha256::mac(QByteArrayView data) {
    QByteArray out(size, Qt::Uninitialized);
    mac(data, u(out));
    return out;
}

QByteArray hkdfSha256(QByteArrayView key, QByteArrayView salt, QByteArrayView info, int length) {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr),
                                                                      &EVP_PKEY_CTX_free);
    QByteArray out(length, Qt::Uninitialized);
    size_t outLength = static_cast<size_t>(length);
    // OpenSSL treats a zero-length salt as "no salt" (a hash-length block of zeros).
    static const unsigned char noSalt[1] = {0};
    // Digest, salt, key and info must be set before the derivation, and the chain stops at the
    // first failure. These calls can report failure by a negative number as well as by 0, hence
    // the comparisons with <= 0. outLength goes in as the room in out and comes back as the bytes
    // written, so a short result is an error too.
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_hkdf_md(ctx.get(), EVP_sha256()) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_salt(ctx.get(), salt.isEmpty() ? noSalt : u(salt), static_cast<int>(salt.size())) <= 0 ||
        EVP_PKEY_CTX_set1_hkdf_key(ctx.get(), u(key), static_cast<int>(key.size())) <= 0 ||
        EVP_PKEY_CTX_add1_hkdf_info(ctx.get(), u(info), static_cast<int>(info.size())) <= 0 ||
        EVP_PKEY_derive(ctx.get(), u(out), &outLength) <= 0 || outLength != static_cast<size_t>(length))
        throw CryptoError("hkdf");
    return out;
}

QByteArray pbkdf2Sha1(QByteArrayView password, QByteArrayView salt, int iterations, int length) {
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), u(salt), static_cast<int>(salt.size()),
                          iterations, EVP_sha1(), length, u(out)) != 1)
        throw CryptoError("pbkdf2");
    return out;
}

// The caller must bring a fresh nonce for each message under the same key: a repeated one breaks
// GCM's secrecy and authentication, and nothing here can notice it.
QByteArray aesGcmSeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext, QByteArrayView aad) {
    if (key.size() != 32 || nonce.size() != 12) throw CryptoError("aes-gcm parameters");
    auto ctx = newCipher();
    // GCM adds no padding, so 5 bytes of plaintext give 12 + 5 + 16 = 33 bytes, with the tag
    // starting at offset 17.
    QByteArray out(12 + plaintext.size() + 16, Qt::Uninitialized);
    memcpy(out.data(), nonce.data(), 12);
    int length = 0;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(key), u(nonce)) != 1)
        throw CryptoError("aes-gcm init");
    // A null output makes OpenSSL authenticate the data without encrypting it, which has to happen
    // before the plaintext goes in. The next update overwrites length, so the aad does not shift
    // the offsets.
    if (!aad.isEmpty() && EVP_EncryptUpdate(ctx.get(), nullptr, &length, u(aad), static_cast<int>(aad.size())) != 1)
        throw CryptoError("aes-gcm aad");
    if (EVP_EncryptUpdate(ctx.get(), u(out) + 12, &length, u(plaintext), static_cast<int>(plaintext.size())) != 1)
        throw CryptoError("aes-gcm update");
    int tail = 0;
    // Writes no further bytes in GCM, but the tag can be fetched only after it.
    if (EVP_EncryptFinal_ex(ctx.get(), u(out) + 12 + length, &tail) != 1) throw CryptoError("aes-gcm final");
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, 16, u(out) + 12 + plaintext.size()) != 1)
        throw CryptoError("aes-gcm tag");
    return out;
}

std::optional<QByteArray> aesGcmOpen(QByteArrayView key, QByteArrayView combined, QByteArrayView aad) {
    // 28 is nonce plus tag, so a box of exactly 28 bytes is a valid one with empty text.
    if (key.size() != 32 || combined.size() < 28) return std::nullopt;
    const qsizetype textLength = combined.size() - 28;
    auto ctx = newCipher();
    QByteArray out(textLength, Qt::Uninitialized);
    int length = 0;
    QByteArray tag = combined.sliced(12 + textLength, 16).toByteArray();
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, u(key), u(combined.first(12))) != 1)
        return std::nullopt;
    if (!aad.isEmpty() && EVP_DecryptUpdate(ctx.get(), nullptr, &length, u(aad), static_cast<int>(aad.size())) != 1)
        return std::nullopt;
    // The plaintext comes out before the tag is checked, so out stays unproven until
    // EVP_DecryptFinal_ex succeeds. The tag must be set before that call, and on failure the bytes
    // are wiped and not returned.
    if (EVP_DecryptUpdate(ctx.get(), u(out), &length, u(combined.sliced(12)), static_cast<int>(textLength)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1) {
        wipe(out);
        return std::nullopt;
    }
    int tail = 0;
    if (EVP_DecryptFinal_ex(ctx.get(), u(out) + length, &tail) != 1) {
        wipe(out);
        return std::nullopt;
    }
    return out;
}

std::optional<QByteArray> aes128CbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView ciphertext) {
    // PKCS#7 always adds at least one byte, so even an empty text fills a whole block and an empty
    // ciphertext cannot be valid.
    if (key.size() != 16 || iv.size() != 16 || ciphertext.isEmpty() || ciphertext.size() % 16 != 0) return std::nullopt;
    auto ctx = newCipher();
    // With padding on, OpenSSL asks for room for one block beyond the input.
    QByteArray out(ciphertext.size() + 16, Qt::Uninitialized);
    int length = 0;
    int tail = 0;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, u(key), u(iv)) != 1 ||
        EVP_DecryptUpdate(ctx.get(), u(out), &length, u(ciphertext), static_cast<int>(ciphertext.size())) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), u(out) + length, &tail) != 1) {
        wipe(out);
        return std::nullopt;
    }
    // Update holds the last block back for the padding check: 32 bytes of ciphertext around 20
    // bytes of text give length 16 and tail 4. The result is always shorter than out, so left()
    // makes a separate copy and wipe still finds out unshared.
    QByteArray result = out.left(length + tail);
    wipe(out);
    return result;
}

} // namespace kv::crypto
