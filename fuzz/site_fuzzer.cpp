// Websites as typed or imported, reduced to a host. Sync relies on the host being a fixed
// point: a host made from a website is taken unchanged when made into a site again.
#include "fuzz_support.h"

#include "vault/site.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString website = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<Site> site = Site::from(website);
    if (!site) return 0;
    if (site->host.isEmpty() || site->host != site->host.toLower()) fuzz::broken("host not lower case");
    const std::optional<Site> again = Site::from(site->host);
    if (!again || again->host != site->host) fuzz::broken("host is not a fixed point");
    return 0;
}
