#include "vault/import_row.h"

#include "vault/login.h"

namespace kv::LoginImport {

namespace {

bool isAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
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
    // Normalised copies exist only for the comparison; the stored texts stay as found.
    QString left = a.toString().normalized(QString::NormalizationForm_C);
    QString right = b.toString().normalized(QString::NormalizationForm_C);
    const bool same = left == right;
    wipeString(left);
    wipeString(right);
    return same;
}

} // namespace kv::LoginImport
