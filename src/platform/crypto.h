#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stdexcept>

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

// Overwrites a byte array's contents in place (when it owns them) and empties it.
void wipe(QByteArray& data);
// The same for a text: a text shared with another holder is only let go, and that holder
// overwrites it when it lets go last.
void wipe(QString& text);

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Bytes from the operating system's cryptographic generator; throws CryptoError on failure
// (never returns weak bytes).
QByteArray randomBytes(qsizetype count);

QByteArray sha1(QByteArrayView data);
QByteArray sha256(QByteArrayView data);
QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);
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
