#include "platform/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace kv {

#if defined(__x86_64__) || defined(__i386__)

namespace {
// Only this function may use AVX: the rest of the program runs on processors without it.
__attribute__((target("avx"))) void zeroUpper() { _mm256_zeroupper(); }
} // namespace

void clearUpperVectorState() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) zeroUpper();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace kv
