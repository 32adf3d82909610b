/*
 * Decides whether a record may be synced, and supplies the comparison, conversion and wiping that
 * go with it. The check runs in stages: size and character limits, then the host, then the vault's
 * own validation of the converted login. The last stage makes extra copies of the secrets, which
 * are wiped before the result is returned.
 */
#include "sync/sync_login.h"

#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"
#include "vault/site.h"
#include "vault/vault_error.h"
#include "vault/vault_validation.h"

namespace kv {

namespace {
// Categories Cc and Cf: controls and format characters such as the zero-width joiner.
bool hasControlOrFormat(const QString& s) {
    // Goes by code points, since a format character above U+FFFF, such as U+E0001, would appear in
    // UTF-16 only as two surrogates.
    for (char32_t c : s.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Other_Format) return true;
    }
    return false;
}

// An absent text passes but a present empty one fails, although operator== treats the two as
// equal.
bool optionalWithin(const std::optional<QString>& s, qsizetype maxBytes) {
    if (!s) return true;
    const qsizetype bytes = text::utf8Length(*s);
    return bytes >= 1 && bytes <= maxBytes;
}

bool withinLimits(const SyncLogin& r) {
    const qsizetype hostBytes = text::utf8Length(r.host);
    if (hostBytes < 1 || hostBytes > SyncLogin::Limits::host) return false;
    if (text::utf8Length(r.username) > SyncLogin::Limits::username) return false;
    // An empty username is allowed only when a non-empty email can stand in for it.
    if (r.username.isEmpty() && (!r.email || r.email->isEmpty())) return false;
    if (!optionalWithin(r.email, SyncLogin::Limits::email) || (r.email && hasControlOrFormat(*r.email))) return false;
    if (!optionalWithin(r.name, SyncLogin::Limits::name) || (r.name && hasControlOrFormat(*r.name))) return false;
    if (!optionalWithin(r.notes, SyncLogin::Limits::notes)) return false;
    if (!optionalWithin(r.oneTimeCode, SyncLogin::Limits::oneTimeCode)) return false;
    return !r.password.isEmpty();
}
} // namespace

bool SyncLogin::operator==(const SyncLogin& o) const {
    using text::byteEqual;
    return id == o.id && byteEqual(host, o.host) && byteEqual(username, o.username) &&
           byteEqual(password, o.password) && byteEqual(email, o.email) && byteEqual(name, o.name) &&
           byteEqual(notes, o.notes) && byteEqual(oneTimeCode, o.oneTimeCode);
}

// Covers the password, notes and one-time code; the host, username, email and name keep their
// text.
void SyncLogin::wipe() {
    crypto::wipe(password);
    if (notes) crypto::wipe(*notes);
    if (oneTimeCode) crypto::wipe(*oneTimeCode);
}

Login loginOf(const SyncLogin& record) {
    Login login;
    login.id = record.id;
    login.website = record.host;
    login.username = record.username;
    login.password = record.password;
    login.email = record.email;
    login.name = record.name;
    login.notes = record.notes;
    login.oneTimeCode = record.oneTimeCode;
    return login;
}

bool syncable(const SyncLogin& r) {
    if (!withinLimits(r)) return false;
    const std::optional<Site> site = Site::from(r.host);
    // A host that Site would change in any way is refused, not corrected.
    if (!site || site->host != r.host) return false;
    Login login = loginOf(r);
    bool accepted = true;
    try {
        Login checked = VaultValidation::validated(login);
        // The validated login is a second copy holding the password, so it is wiped separately
        // from the one below.
        checked.wipe();
    } catch (const VaultError&) {
        accepted = false;
    }
    login.wipe();
    return accepted;
}

} // namespace kv
