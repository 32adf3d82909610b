#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace kv::crypto {

// Bytes that are wiped (OPENSSL_cleanse) when the holder is destroyed or cleared.
class SecureBytes {
public:
    SecureBytes() = default;
    explicit SecureBytes(QByteArray data) : m_data(std::move(data)) { m_data.detach(); }
    SecureBytes(const SecureBytes&) = delete;
    SecureBytes& operator=(const SecureBytes&) = delete;
    SecureBytes(SecureBytes&& other) noexcept : m_data(std::move(other.m_data)) { other.m_data = QByteArray(); }
    SecureBytes& operator=(SecureBytes&& other) noexcept;
    ~SecureBytes() { clear(); }

    void clear();
    const QByteArray& bytes() const { return m_data; }
    qsizetype size() const { return m_data.size(); }
    bool isEmpty() const { return m_data.isEmpty(); }

private:
    QByteArray m_data;
};

// The program's one way to wipe a secret: overwrites the contents in place (when the holder
// owns them; a shared copy is only let go) and empties the holder.
void wipe(QByteArray& data);
void wipe(QString& text);
void wipe(std::string& text);

class CryptoError : public std::runtime_error {
public:
    // step: what was being done, e.g. "hkdf".
    explicit CryptoError(const std::string& step) : std::runtime_error("cryptography failed: " + step) {}
};

// Bytes from the operating system's cryptographic generator; throws CryptoError on failure
// (never returns weak bytes).
QByteArray randomBytes(qsizetype count);

QByteArray sha1(QByteArrayView data);
QByteArray sha256(QByteArrayView data);
QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);

// SHA-256 of many messages: the algorithm is looked up once and one context serves them all
// (a one-shot digest looks the algorithm up every time, which costs more than the hashing of a
// short message). The context is cleansed when the object goes. Not for sharing between threads.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    static constexpr qsizetype size = 32;
    QByteArray digest(QByteArrayView data);
    // Writes the 32-byte digest of data to out.
    void digest(QByteArrayView data, unsigned char* out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// HMAC-SHA256 under one key for many messages: the key is set up once, and each message costs
// only its own hashing. The key schedule is wiped when the object goes. Not for sharing between
// threads.
class HmacSha256 {
public:
    explicit HmacSha256(QByteArrayView key);
    ~HmacSha256();
    HmacSha256(const HmacSha256&) = delete;
    HmacSha256& operator=(const HmacSha256&) = delete;

    static constexpr qsizetype size = 32;
    // Writes the 32-byte MAC of data to out.
    void mac(QByteArrayView data, unsigned char* out);
    QByteArray mac(QByteArrayView data);

private:
    struct State;
    std::unique_ptr<State> m_state;
    bool m_fresh = false; // keyed and not used yet
};
// HKDF-SHA256 (RFC 5869); an empty salt means no salt.
QByteArray hkdfSha256(QByteArrayView key, QByteArrayView salt, QByteArrayView info, int length);
QByteArray pbkdf2Sha1(QByteArrayView password, QByteArrayView salt, int iterations, int length);

// AES-256-GCM in the combined layout nonce(12) || ciphertext || tag(16).
QByteArray aesGcmSeal(QByteArrayView key32, QByteArrayView nonce12, QByteArrayView plaintext,
                      QByteArrayView aad = {});
// Absent when the box is too short or does not authenticate.
std::optional<QByteArray> aesGcmOpen(QByteArrayView key32, QByteArrayView combined, QByteArrayView aad = {});

// AES-128-CBC decryption with PKCS#7 padding; absent on a bad length or padding.
std::optional<QByteArray> aes128CbcDecrypt(QByteArrayView key16, QByteArrayView iv16, QByteArrayView ciphertext);

} // namespace kv::crypto
