// Differential: the search's quick prefilter (primary-weight masks) against a plain ICU string
// search, in several locales. The prefilter may only rule out texts that cannot match.
#include "fuzz_support.h"

#include "vault/login_collation.h"

#include <memory>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static const char* const names[] = {"en_US", "C", "de_DE", "sv_SE", "tr_TR", "th_TH", "ja_JP", "ar_EG", "da_DK", "lt_LT"};
    static std::unique_ptr<LoginCollation> collations[10];
    const int which = input.byte() % 10;
    if (!collations[which]) collations[which] = std::make_unique<LoginCollation>(QLocale(QString::fromLatin1(names[which])));
    const LoginCollation& collation = *collations[which];
    const QString query = input.text();
    const QString text = input.text();
    const LoginCollation::Matcher matcher(collation, query);
    const bool plain = matcher.foundIn(text);
    const bool filtered = matcher.foundIn(text, collation.primaryMask(text));
    if (plain != filtered) fuzz::broken("the prefilter ruled out a match");
    return 0;
}
