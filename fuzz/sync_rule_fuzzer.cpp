// Whatever login the vault takes, sync handles: it either travels or stays on this computer, the
// merge never refuses the list for it, and it comes back from a sync as the vault would take it.
#include "fuzz_support.h"

#include "sync/sync_records.h"
#include "sync/vault_sync.h"
#include "vault/vault_validation.h"
#include "vault/vault_error.h"

using namespace kv;

namespace {
std::optional<QString> optionalText(fuzz::Input& input) {
    const bool present = input.flag();
    QString text = input.text();
    if (!present) return std::nullopt;
    return text;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    Login login;
    login.id = QUuid::fromString(QLatin1StringView("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    login.website = input.text();
    login.username = input.text();
    login.password = input.text();
    login.email = optionalText(input);
    login.name = optionalText(input);
    login.notes = optionalText(input);
    login.oneTimeCode = optionalText(input);
    Login stored;
    try {
        stored = VaultValidation::validated(login);
    } catch (const VaultError&) {
        return 0;
    }
    static const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const SyncRecords split({stored});
    if (split.eligible.size() + split.localOnly.size() != 1) fuzz::broken("split lost the login");
    VaultSync::Merge merge;
    try {
        merge = VaultSync::reconcile(split.eligible, split.applicableBaseline({}), std::nullopt, key, std::nullopt);
    } catch (const SyncFailure&) {
        fuzz::broken("the merge refused a login the vault holds");
    }
    const QList<Login> back = split.importing(merge.result.records);
    if (back.size() != 1) fuzz::broken("sync changed the number of logins");
    try {
        (void)VaultValidation::validated(back.front());
    } catch (const VaultError&) {
        fuzz::broken("the vault refuses what sync gives back");
    }
    return 0;
}
