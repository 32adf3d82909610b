#pragma once

#include "platform/audio_mixer.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace kv {

class AudioOut;

// A decoded clip played through an AudioOut's mixer: play, pause (keeps its place), stop
// (rewinds), volume with an optional linear fade. Playing needs the output; without it play()
// answers false. Letting the player go silences the clip. Main thread only.
class AudioClipPlayer {
public:
    AudioClipPlayer(AudioOut& out, PcmBuffer samples, QString source = {});
    ~AudioClipPlayer();
    AudioClipPlayer(const AudioClipPlayer&) = delete;
    AudioClipPlayer& operator=(const AudioClipPlayer&) = delete;

    bool play();
    void pause();
    void stop();
    bool isPlaying() const;

    double duration() const;
    double currentTime() const;

    float volume() const;
    void setVolume(float volume);
    // Moves the volume linearly to target over seconds of played sound.
    void fadeVolume(float target, double seconds);

    const QString& source() const { return m_source; }

private:
    template <typename F>
    auto locked(F&& f) const;

    QPointer<AudioOut> m_out;
    std::weak_ptr<AudioMixer> m_mixer;
    std::shared_ptr<AudioMixer::Clip> m_clip;
    QString m_source;
};

} // namespace kv
