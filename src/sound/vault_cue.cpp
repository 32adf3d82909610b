/*
 * Holds the table that gives each cue its notes, onset spacing and voice, and maps a voice to its
 * synthesizer timbre. The renderer reads both: the score sets pitches, onsets and buffer length,
 * the timbre how each note sounds. Scores are built anew on each call, so callers may keep or
 * change their copy.
 */
#include "sound/vault_cue.h"

namespace kv {

namespace {
using V = VaultCue::Voice;
}

VaultCue::Score VaultCue::score() const {
    // A new cue needs an enumerator, a case here and a higher count; without the case it falls
    // through to the empty score.
    switch (m_value) {
    case continueTour: return {{62, 69}, 0.05, V::wood};
    case backTour: return {{64, 57}, 0.055, V::wood};
    case finishTour: return {{62, 66, 69, 74}, 0.06, V::glass};
    case door: return {{50, 57, 62}, 0.065, V::metal};
    case land: return {{45, 52}, 0.028, V::wood};
    // The one cue that reaches the renderer's octave folding: 84, 88, 91, 96 sound as 67, 71, 62,
    // 67, so the written rise is not what is heard.
    case shine: return {{84, 88, 91, 96}, 0.042, V::glass};
    case form: return {{64, 67, 71, 76}, 0.07, V::wood};
    // The onsets lie at 0, 0.035, 0.07 and 0.105 seconds.
    case sync: return {{60, 67, 62, 69}, 0.035, V::metal};
    case copyPassword: return {{59, 71}, 0.032, V::metal};
    case copyUsername: return {{62, 67}, 0.026, V::wood};
    case copyEmail: return {{62, 69, 74}, 0.031, V::glass};
    case practice: return {{64, 71, 69}, 0.05, V::glass};
    case disconnect: return {{64, 55, 52}, 0.052, V::wood};
    case chooseFolder: return {{56, 61}, 0.041, V::wood};
    case recoveryKey: return {{55, 62, 70}, 0.047, V::metal};
    case syncProvider: return {{64, 69, 66}, 0.039, V::glass};
    case reveal: return {{62, 71}, 0.05, V::glass};
    case conceal: return {{68, 59}, 0.05, V::wood};
    case reviewHealth: return {{62, 67, 69}, 0.036, V::metal};
    case breachCheck: return {{62, 67, 74}, 0.034, V::wood};
    case generate: return {{57, 62, 71, 76}, 0.032, V::glass};
    case arrival: return {{62, 69, 76}, 0.085, V::glass};
    case unlock: return {{50, 62, 69}, 0.043, V::metal};
    case lock: return {{57, 45}, 0.055, V::wood};
    case add: return {{67, 74}, 0.054, V::glass};
    case edit: return {{64, 67}, 0.036, V::wood};
    case save: return {{64, 69, 74}, 0.046, V::glass};
    case cancel: return {{65, 60}, 0.044, V::wood};
    case archive: return {{55, 52}, 0.05, V::metal};
    case remove: return {{52, 45}, 0.061, V::wood};
    case retry: return {{62, 57, 64}, 0.05, V::wood};
    case error: return {{58, 55}, 0.073, V::wood};
    // With a single note the spacing affects neither the onset nor the buffer length.
    case confirm: return {{65}, 0.04, V::glass};
    case inbox: return {{62, 69}, 0.078, V::glass};
    case inboxSettings: return {{64, 62}, 0.035, V::metal};
    case autoFillSettings: return {{58, 62, 65}, 0.032, V::wood};
    case options: return {{61, 64}, 0.032, V::wood};
    case settings: return {{57, 64}, 0.053, V::metal};
    case done: return {{69, 62}, 0.048, V::glass};
    case systemTheme: return {{69, 64, 69}, 0.056, V::glass};
    case lightTheme: return {{69, 76}, 0.071, V::glass};
    case darkTheme: return {{69, 62}, 0.072, V::glass};
    case effects: return {{62, 66, 69}, 0.042, V::metal};
    case music: return {{57, 64, 71}, 0.064, V::glass};
    case fill: return {{60, 64, 72}, 0.048, V::metal};
    case saveHost: return {{62, 66, 74}, 0.064, V::glass};
    case clearHost: return {{59, 50}, 0.056, V::wood};
    }
    // Reached by values outside the enumerators, such as fromIndex(47), because that conversion
    // does not check its range.
    return {{}, 0.0, V::glass};
}

// The decay and partial helpers read from this mapping too, so a change here reaches them as well.
ToneSynth::Timbre VaultCue::timbre(Voice voice) {
    switch (voice) {
    case Voice::glass: return ToneSynth::glass;
    case Voice::metal: return ToneSynth::metal;
    case Voice::wood: return ToneSynth::wood;
    }
    return ToneSynth::glass;
}

} // namespace kv
