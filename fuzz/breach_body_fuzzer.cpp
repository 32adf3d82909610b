// The breach range service's answer body.
#include "fuzz_support.h"

#include "vault/breach_check.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    // The suffix asked for is 35 upper-case hexadecimal digits; take it from the answer's first
    // line when it has one, so that matches are reached.
    const QString body = QString::fromUtf8(input.rest());
    QString suffix = body.left(35).toUpper();
    if (suffix.size() < 35) suffix = QString(35, u'0');
    try {
        const qint64 count = BreachCheck::parseRange(body, suffix);
        if (count < 0 || count > 999999999999) fuzz::broken("count out of range");
    } catch (const BreachCheck::Failure& failure) {
        if (!(failure == BreachCheck::Failure(BreachCheck::Failure::Kind::invalid))) fuzz::broken("not invalid");
    }
    return 0;
}
