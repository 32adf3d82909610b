#include "vault/login.h"

namespace kv {

namespace {
bool sameText(const std::optional<QString>& a, const std::optional<QString>& b) {
    return a.value_or(QString()) == b.value_or(QString());
}
} // namespace

bool Login::operator==(const Login& o) const {
    // QString equality compares UTF-16 code units, which is byte equality of the UTF-8 forms.
    return id == o.id && website == o.website && username == o.username && password == o.password &&
           sameText(email, o.email) && sameText(name, o.name) && sameText(notes, o.notes) &&
           sameText(oneTimeCode, o.oneTimeCode) && icon == o.icon;
}

void wipeString(QString& s) {
    if (!s.isDetached()) {
        s = QString();
        return;
    }
    s.fill(QChar(0));
    s.clear();
}

void Login::wipe() {
    wipeString(password);
    if (notes) wipeString(*notes);
    if (oneTimeCode) wipeString(*oneTimeCode);
    notes.reset();
    oneTimeCode.reset();
}

LoginSummary LoginSummary::of(const Login& l) {
    return LoginSummary{l.id, l.website, l.username, l.email, l.name, l.icon,
                        l.notes.has_value(), l.oneTimeCode.has_value()};
}

} // namespace kv
