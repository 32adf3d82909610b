// WAVE files as the sound player reads them.
#include "fuzz_support.h"

#include "platform/wav_file.h"

#include <cmath>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<WavFile::Audio> audio = WavFile::decode(bytes);
    // A refused decode ends the run quietly. Whatever is accepted must have a positive sample rate
    // and no NaN or infinity among its samples; an empty list passes.
    if (!audio) return 0;
    if (audio->sampleRate <= 0) fuzz::broken("sample rate");
    for (const float s : audio->samples)
        if (!std::isfinite(s)) fuzz::broken("sample not finite");
    return 0;
}
