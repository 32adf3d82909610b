/*
 * Turns a cue's notes into one buffer of samples. The buffer is sized first from the note count
 * and spacing, then each note is transposed, converted to a frequency and a gain, and mixed in at
 * its onset.
 */
#include "sound/sound_renderer.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace kv {

// A score without notes and with zero spacing still gets the length of one note, as silence.
qint64 SoundRenderer::frameCount(const VaultCue::Score& score) {
    const double n = static_cast<double>(score.notes.size());
    // This grouping is what makes sync 10,201 frames and practice 10,081.
    const double frames = std::ceil(kSampleRate * ((n - 1.0) * score.spacing + ToneSynth::kNoteSeconds));
    Q_ASSERT(frames >= 0 && frames < 4294967296.0);
    return static_cast<qint64>(frames);
}

qint64 SoundRenderer::noteStart(int index, double spacing) {
    return static_cast<qint64>(std::trunc(kSampleRate * (static_cast<double>(index) * spacing)));
}

double SoundRenderer::transposed(double note) {
    // Note 84 becomes 79 and folds to 67; note 77 becomes 72 and stays, since the limit itself is
    // allowed.
    double m = note - 5.0;
    while (m > 72.0) m -= 12.0;
    return m;
}

double SoundRenderer::frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double SoundRenderer::gain(double frequency) {
    // Up to 220 Hz the gain is capped at 0.04; at 440 Hz it falls to about 0.030.
    return std::min(1.0, std::pow(220.0 / frequency, 0.4)) * 0.04;
}

PcmBuffer SoundRenderer::render(VaultCue cue) {
    const VaultCue::Score score = cue.score();
    const qint64 frames = frameCount(score);
    auto samples = std::make_shared<PcmSamples>(static_cast<std::size_t>(frames), 0.0f);
    const qint64 length = static_cast<qint64>(std::trunc(kSampleRate * ToneSynth::kNoteSeconds));
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
        const qint64 start = noteStart(static_cast<int>(i), score.spacing);
        const double f = frequency(transposed(score.notes[i]));
        // The limit keeps a note from being written past the end of the buffer.
        const qint64 count = std::min(frames - start, length);
        Q_ASSERT(count >= 0);
        if (count <= 0) continue;
        ToneSynth::addNote(samples->data() + start, count, kSampleRate, f, gain(f),
                           VaultCue::timbre(score.voice));
    }
    return samples;
}

} // namespace kv
