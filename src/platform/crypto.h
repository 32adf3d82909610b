#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

// Wipes every text of a parsed JSON document (nlohmann's types), without recursion so that deep
// nesting cannot exhaust the stack. The document keeps its shape with empty texts.
template <typename Json>
void wipeJson(Json& document) {
    std::vector<Json*> pending{&document};
    while (!pending.empty()) {
        Json* value = pending.back();
        pending.pop_back();
        if (value->is_string()) {
            wipe(value->template get_ref<std::string&>());
        } else if (value->is_structured()) {
            for (auto& child : *value) pending.push_back(&child);
        }
    }
}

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
