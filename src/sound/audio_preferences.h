#pragma once

namespace kv {

class UserDefaults;

// The two stored sound settings.
struct AudioPreferences {
    bool effects = false;
    bool music = false;

    // Read from "vaultEffects" and "vaultMusic" now; absent counts as off.
    static AudioPreferences read(const UserDefaults& defaults);
    bool operator==(const AudioPreferences&) const = default;
};

// What the sound player offers to the window's audio rules; VaultFeedback implements it, and
// tests hand their own to Preferences.
class AudioFeedbackSink {
public:
    virtual ~AudioFeedbackSink() = default;
    virtual void configure(bool active, bool effects, bool music) = 0;
    // The arrival cue.
    virtual void greet() = 0;
};

} // namespace kv
