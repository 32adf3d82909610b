#pragma once

#include <QtGlobal>

#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace kv {

using PcmSamples = std::vector<float>;
using PcmBuffer = std::shared_ptr<const PcmSamples>;

// Sums a fixed set of voices (each a queue of buffers played one after another) and any number
// of clips into one mono stream at 24 kHz, clamped to [-1, 1]. The output renders from its own
// thread on some backends, so every piece of shared state sits behind one lock.
class AudioMixer {
public:
    static constexpr int kSampleRate = 24000;

    // One playing (or paused) clip. Fields are guarded by the mixer's lock.
    struct Clip {
        PcmBuffer samples;
        qint64 position = 0;
        bool playing = false;
        float volume = 1.0f;
        float fadeTarget = 1.0f;
        qint64 fadeFramesLeft = 0;
    };

    explicit AudioMixer(int voiceCount);

    int voiceCount() const { return static_cast<int>(m_voices.size()); }

    // Plays buffer on voice after whatever is queued there. Voices advance only while running.
    void queue(int voice, PcmBuffer buffer);
    qsizetype queuedBuffers(int voice) const;
    void setVoicesRunning(bool running);
    void clearVoices();

    // The mixer keeps clips weakly: a clip whose owner lets go falls silent.
    void addClip(const std::shared_ptr<Clip>& clip);
    void stopAllClips();

    // Renders frames of output. Returns whether anything is still to sound afterwards.
    bool render(float* out, qsizetype frames);
    // Whether running voices or playing clips have anything left.
    bool active() const;

    std::mutex& mutex() const { return m_mutex; }

private:
    struct Voice {
        std::deque<PcmBuffer> queue;
        qint64 position = 0;
    };
    bool activeLocked() const;

    mutable std::mutex m_mutex;
    std::vector<Voice> m_voices;
    std::vector<std::weak_ptr<Clip>> m_clips;
    bool m_voicesRunning = false;
};

} // namespace kv
