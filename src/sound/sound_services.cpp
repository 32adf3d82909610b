/*
 * The output is built first because the player is constructed from it.
 */
#include "sound/sound_services.h"

namespace kv {

SoundServices::SoundServices(UserDefaults& defaults, Clock& clock, Scheduler& scheduler, AudioOut::Target target)
    : m_out(std::move(target), VaultFeedback::kVoiceCount, clock, scheduler),
      m_feedback(m_out, clock, scheduler, defaults) {}

} // namespace kv
