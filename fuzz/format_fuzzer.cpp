// Printf-style patterns as the translation tables hold them, filled with the arguments the
// program passes: a pattern never reads past its arguments or takes one of another kind.
#include "fuzz_support.h"

#include "text/format.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static const char* const locales[] = {"en_US", "C", "ar_EG", "fa_IR", "hi_IN", "de_DE", "he_IL", "th_TH"};
    const QLocale locale(QString::fromLatin1(locales[input.byte() % 8]));
    const uint8_t shape = input.byte();
    QList<FormatArg> arguments;
    for (int i = 0; i < (shape & 3); ++i) {
        switch ((shape >> (2 + 2 * i)) & 3) {
        case 0: arguments.append(qint64(-1234567890123) * (i + 1)); break;
        case 1: arguments.append(-0.5 * (i + 1)); break;
        default: arguments.append(QStringLiteral("text %1 %@ %d").arg(i)); break;
        }
    }
    const QString pattern = input.text();
    const std::optional<QString> filled = Format::apply(pattern, arguments, locale);
    if (filled && !pattern.contains(u'%') && *filled != pattern) fuzz::broken("text without placeholders changed");
    return 0;
}
