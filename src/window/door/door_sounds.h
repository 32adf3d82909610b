#pragma once

#include "sound/vault_cue.h"

namespace kv {

class VaultFeedback;

// The sounds of the vault door and its window: single cues and the door's clips. The program
// hands in the sound player; tests hand in a recorder.
class DoorSounds {
public:
    virtual ~DoorSounds() = default;
    // A cue while the window may make sound.
    virtual void play(VaultCue cue) = 0;
    // A cue whenever sound effects are on, also while the window is in the background.
    virtual void playMenuCue(VaultCue cue) = 0;
    virtual void openDoor() = 0;
    virtual void enterVault() = 0;
    virtual void leaveVault() = 0;
    virtual void swingShut() = 0;
    virtual void closeDoor() = 0;
};

// The sound player as door sounds.
class FeedbackDoorSounds : public DoorSounds {
public:
    explicit FeedbackDoorSounds(VaultFeedback& feedback) : m_feedback(feedback) {}
    void play(VaultCue cue) override;
    void playMenuCue(VaultCue cue) override;
    void openDoor() override;
    void enterVault() override;
    void leaveVault() override;
    void swingShut() override;
    void closeDoor() override;

private:
    VaultFeedback& m_feedback;
};

} // namespace kv
