#pragma once

#include "sound/audio_preferences.h"
#include "platform/audio_clip_player.h"
#include "platform/audio_mixer.h"
#include "platform/clock.h"
#include "sound/vault_cue.h"

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace kv {

class AudioOut;
class UserDefaults;

// The one object through which the application makes sound: synthesised cues on eight
// voices, the door clips and the welcome tour's music, allowed or silenced by the owner's
// settings and whether the vault window is in front. Nothing is ever reported. Main thread.
// The program's start-up makes the one player (SoundServices) and hands it to what plays.
class VaultFeedback : public QObject, public AudioFeedbackSink {
    Q_OBJECT
public:
    static constexpr int kVoiceCount = 8;
    // Where the shipped clips are embedded.
    static constexpr const char* kClipDirectory = ":/sounds";

    VaultFeedback(AudioOut& out, Clock& clock, Scheduler& scheduler, UserDefaults& defaults,
                  QString clipDirectory = QString::fromLatin1(kClipDirectory),
                  QObject* parent = nullptr);
    ~VaultFeedback() override;

    void configure(bool active, bool effects, bool music) override;
    void play(VaultCue cue);
    void playMenuCue(VaultCue cue);
    void greet() override;

    void openDoor();
    void enterVault();
    void leaveVault();
    void swingShut();
    void closeDoor();

    void startTourMusic();
    void finishTourMusic();

    // Seconds of sound still to come; never negative.
    double remaining() const;

    // Read-only views of the state, for the owner's tools and tests.
    bool effectsEnabled() const { return m_effects; }
    bool musicEnabled() const { return m_musicEnabled; }
    bool tourActive() const { return m_tourActive; }
    bool tourStarted() const { return m_tourStarted; }
    const std::shared_ptr<AudioClipPlayer>& tourPlayer() const { return m_tourPlayer; }
    const std::vector<std::shared_ptr<AudioClipPlayer>>& clips() const { return m_clips; }
    const std::array<std::chrono::nanoseconds, kVoiceCount>& voiceEnds() const { return m_voiceEnds; }

    // The free voice with the lowest index (an end at now counts as free), else the one that
    // ends first, the lower index winning a tie.
    static int chooseVoice(const std::array<std::chrono::nanoseconds, kVoiceCount>& ends,
                           std::chrono::nanoseconds now);

private:
    void strike(VaultCue cue);
    std::shared_ptr<AudioClipPlayer> clip(const QString& name, float volume, const QString& type);
    bool sound(const QString& name, float volume, const QString& type);
    void restWhenQuiet();
    void openDoorSecondStep();
    bool doorEffects() const;

    AudioOut& m_out;
    Clock& m_clock;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    QString m_clipDirectory;

    std::array<std::chrono::nanoseconds, kVoiceCount> m_voiceEnds;
    std::array<PcmBuffer, VaultCue::count> m_buffers;
    std::shared_ptr<AudioClipPlayer> m_tourPlayer;
    std::vector<std::shared_ptr<AudioClipPlayer>> m_clips;
    bool m_tourActive = false;
    bool m_tourStarted = false;
    bool m_resumeTourMusic = false;
    bool m_musicEnabled = false;
    bool m_effects = false;
    bool m_welcomed = false;
};

} // namespace kv
