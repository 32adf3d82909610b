#include "platform/tone_synth.h"

#include "platform/vector_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

void ToneSynth::addNote(float* out, qsizetype count, double sampleRate, double frequency,
                        double gain, Timbre timbre) {
    // The grouping of every product below is part of the sound: rendered buffers are compared
    // sample for sample, so keep it as it stands.
    clearUpperVectorState();
    for (qsizetype k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / sampleRate;
        const double phase = 2.0 * std::numbers::pi * frequency * t;
        const double release = std::min(1.0, (kNoteSeconds - t) / 0.05);
        const double a = std::min(1.0, t / 0.014);
        const double envelope =
            release * (std::exp(-timbre.decay * t) * (3.0 - 2.0 * a) * (a * a)) * gain;
        const double value = (std::sin(phase) + 0.07 * std::sin(2.0 * phase)
                              + 0.09 * std::sin(timbre.partial * phase) * std::exp(-40.0 * t))
                             * envelope;
        out[k] += static_cast<float>(value);
    }
}

} // namespace kv
