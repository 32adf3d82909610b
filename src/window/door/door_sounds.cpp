/*
 * Passes each door sound on to the sound player under the same name, holding nothing but a
 * reference to that player, which must therefore outlive this object.
 */
#include "window/door/door_sounds.h"

#include "sound/vault_feedback.h"

namespace kv {

void FeedbackDoorSounds::play(VaultCue cue) { m_feedback.play(cue); }
void FeedbackDoorSounds::playMenuCue(VaultCue cue) { m_feedback.playMenuCue(cue); }
void FeedbackDoorSounds::openDoor() { m_feedback.openDoor(); }
void FeedbackDoorSounds::enterVault() { m_feedback.enterVault(); }
void FeedbackDoorSounds::leaveVault() { m_feedback.leaveVault(); }
void FeedbackDoorSounds::swingShut() { m_feedback.swingShut(); }
void FeedbackDoorSounds::closeDoor() { m_feedback.closeDoor(); }

} // namespace kv
