#pragma once

namespace kv {

// Clears the upper halves of the processor's wide vector registers where it has them (x86 with
// AVX). Qt 6.4's string hash on AVX-512 processors returns with them still in use, and until
// they are cleared every SSE instruction after it runs many times slower on such processors.
// Called before our own long numeric loops; costs one instruction, does nothing elsewhere.
void clearUpperVectorState();

} // namespace kv
