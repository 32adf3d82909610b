#pragma once

#include "platform/audio_out.h"
#include "sound/vault_feedback.h"

namespace kv {

class UserDefaults;

// The sound layer's process-wide objects: the one output (the default device for the program)
// and the one player over it. Made once by the program's start-up over the platform's settings,
// clock and scheduler (which must outlive it) and handed to whatever plays a cue. Main thread.
class SoundServices {
public:
    SoundServices(UserDefaults& defaults, Clock& clock, Scheduler& scheduler,
                  AudioOut::Target target = AudioOut::Target::defaultDevice());
    SoundServices(const SoundServices&) = delete;
    SoundServices& operator=(const SoundServices&) = delete;

    AudioOut& out() { return m_out; }
    VaultFeedback& feedback() { return m_feedback; }

private:
    // Declared first: the player goes before the output it plays through.
    AudioOut m_out;
    VaultFeedback m_feedback;
};

} // namespace kv
