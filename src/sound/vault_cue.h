#pragma once

#include "platform/tone_synth.h"

#include <QHashFunctions>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

// The named interface events that have a sound, each a short score of one to four notes.
// The order is the cue's identity inside the buffer cache and nothing else.
class VaultCue {
public:
    enum Value : std::uint8_t {
        continueTour, backTour, finishTour, door, land, shine, form, sync, copyPassword,
        copyUsername, copyEmail, practice, disconnect, chooseFolder, recoveryKey, syncProvider,
        reveal, conceal, reviewHealth, breachCheck, generate, arrival, unlock, lock, add, edit,
        save, cancel, archive, remove, retry, error, confirm, inbox, inboxSettings,
        autoFillSettings, options, settings, done, systemTheme, lightTheme, darkTheme, effects,
        music, fill, saveHost, clearHost,
    };
    static constexpr int count = 47;

    enum class Voice { glass, metal, wood };

    struct Score {
        std::vector<double> notes; // MIDI note numbers, in playing order
        double spacing;            // seconds between consecutive onsets
        Voice voice;
    };

    constexpr VaultCue(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr int index() const { return m_value; }
    static VaultCue fromIndex(int index) { return VaultCue(static_cast<Value>(index)); }

    Score score() const;

    static double decay(Voice voice) { return timbre(voice).decay; }
    static double partial(Voice voice) { return timbre(voice).partial; }
    static ToneSynth::Timbre timbre(Voice voice);

    friend constexpr bool operator==(VaultCue a, VaultCue b) { return a.m_value == b.m_value; }

private:
    Value m_value;
};

inline size_t qHash(VaultCue cue, size_t seed = 0) noexcept { return ::qHash(cue.index(), seed); }

} // namespace kv
