#pragma once

#include <QtGlobal>

namespace kv {

// The small additive tone shared by the interface cues and the generated clips: a sine with a
// faint octave and a brief bright partial, a smoothed attack, an exponential decay and a short
// release. Arithmetic in doubles, added into 32-bit samples.
class ToneSynth {
public:
    // How a struck tone rings: decay per second and the frequency ratio of its bright partial.
    struct Timbre {
        double decay;
        double partial;
    };
    static constexpr Timbre glass{17.0, 2.0};
    static constexpr Timbre metal{22.0, 2.4};
    static constexpr Timbre wood{30.0, 1.5};

    static constexpr double kNoteSeconds = 0.32;

    // Adds count samples of one tone into out (out[k] += tone at k / sampleRate).
    static void addNote(float* out, qsizetype count, double sampleRate, double frequency,
                        double gain, Timbre timbre);
};

} // namespace kv
