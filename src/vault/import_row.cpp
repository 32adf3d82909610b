#include "vault/import_row.h"

#include "vault/login.h"

#include <unicode/unorm2.h>

namespace kv::LoginImport {

namespace {

bool isAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// True when the text is certainly in Unicode normal form C (ICU's quick check says yes).
bool isComposed(QStringView s) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) return false;
    const UNormalizationCheckResult result =
        unorm2_quickCheck(nfc, reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()), &status);
    return U_SUCCESS(status) && result == UNORM_YES;
}

bool sameOptional(const std::optional<QString>& a, const std::optional<QString>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || sameText(*a, *b);
}

} // namespace

Row::Row(std::optional<QString> name_, QString website_, QString username_, QString password_,
         std::optional<QString> notes_, std::optional<QString> oneTimeCode_)
    : name(std::move(name_)), website(std::move(website_)), username(std::move(username_)),
      password(std::move(password_)), notes(std::move(notes_)), oneTimeCode(std::move(oneTimeCode_)) {}

bool Row::operator==(const Row& o) const {
    return sameOptional(name, o.name) && sameText(website, o.website) && sameText(username, o.username) &&
           sameText(password, o.password) && sameOptional(notes, o.notes) && sameOptional(oneTimeCode, o.oneTimeCode);
}

void Row::wipe() {
    wipeString(password);
    if (notes) wipeString(*notes);
    if (oneTimeCode) wipeString(*oneTimeCode);
}

bool sameText(QStringView a, QStringView b) {
    if (a == b) return true;
    if (isAscii(a) && isAscii(b)) return false;
    // Texts that are both in composed form (the usual case, told without copying) are the same
    // text only when they are equal.
    if (isComposed(a) && isComposed(b)) return false;
    // Normalised copies exist only for the comparison; the stored texts stay as found.
    QString left = a.toString().normalized(QString::NormalizationForm_C);
    QString right = b.toString().normalized(QString::NormalizationForm_C);
    const bool same = left == right;
    wipeString(left);
    wipeString(right);
    return same;
}

} // namespace kv::LoginImport
