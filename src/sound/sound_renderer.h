#pragma once

#include "platform/audio_mixer.h"
#include "sound/vault_cue.h"

namespace kv {

// Renders a cue's score into mono float samples at 24 kHz. Every note sounds a fourth lower,
// folded down by octaves to at most MIDI 72; notes overlap and add.
class SoundRenderer {
public:
    static constexpr double kSampleRate = 24000.0;

    static qint64 frameCount(const VaultCue::Score& score);
    static qint64 noteStart(int index, double spacing);
    static double transposed(double note);
    static double frequency(double midi);
    static double gain(double frequency);

    // Never empty for a cue of the table; throws std::bad_alloc when memory runs out.
    static PcmBuffer render(VaultCue cue);
};

} // namespace kv
