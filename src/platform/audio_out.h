#pragma once

#include "platform/audio_mixer.h"
#include "platform/clock.h"
#include "platform/wav_file.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAudioSink;

namespace kv {

// The one sound output of the process: a mixer of voices and clips feeding one QAudioSink.
// Without a usable device nothing sounds and starting answers false; it never reports an error
// and never waits for a device. A capture target writes the mixed stream to a WAVE file
// instead, paced by the injected clock and scheduler. Main thread only.
class AudioOut : public QObject {
    Q_OBJECT
public:
    struct Target {
        enum class Kind { DefaultDevice, Device, Capture };
        Kind kind = Kind::DefaultDevice;
        QByteArray deviceId;
        QString capturePath;

        static Target defaultDevice() { return {}; }
        static Target device(QByteArray id) { return {Kind::Device, std::move(id), {}}; }
        static Target capture(QString path) { return {Kind::Capture, {}, std::move(path)}; }
    };

    AudioOut(Target target, int voiceCount, Clock& clock, Scheduler& scheduler,
             QObject* parent = nullptr);
    ~AudioOut() override;

    // The voices ("engine"). Starting starts the output when needed; false when it cannot.
    // Pausing freezes the voices where they are; the output rests once no clip plays either.
    bool startEngine();
    void pauseEngine();
    bool isEngineRunning() const { return m_engineRunning; }
    void queue(int voice, PcmBuffer buffer);
    qsizetype queuedBuffers(int voice) const;

    // The device stream (or capture), running while the engine runs or a clip plays.
    bool startOutput();
    bool isOutputRunning() const { return m_outputRunning; }
    // Stops everything; a capture file is complete afterwards.
    void stop();

    // A capture renders everything due up to the clock's now, so that what is queued or asked
    // next lines up with the clock to the frame. Nothing for a device, which keeps its own time.
    void catchUp();

    const std::shared_ptr<AudioMixer>& mixer() const { return m_mixer; }
    // The format the device accepted (mono float at 24 kHz for a capture).
    QAudioFormat outputFormat() const { return m_format; }

    // Formats offered to a device, best first: float then 16-bit integer, 24 kHz then exactly
    // twice that, one channel then two.
    static std::optional<QAudioFormat> chooseFormat(
        const std::function<bool(const QAudioFormat&)>& supported);
    // Converts mono 24 kHz float to format into out (which must hold outputBytes(frames, format)).
    // previous carries the last sample across calls for the 2x interpolation.
    static void convert(const float* mono, qsizetype frames, const QAudioFormat& format,
                        float& previous, char* out);
    static qsizetype outputBytes(qsizetype frames, const QAudioFormat& format);

private:
    class MixerDevice;
    bool startDevice();
    bool startCapture();
    void captureTick();
    bool renderDue();
    void suspendIfIdle();
    void teardownSink();
    // Deletes the sinks (and their sources) that were torn down.
    void deleteRetired();
    void armTick();

    Target m_target;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::shared_ptr<AudioMixer> m_mixer;
    QAudioFormat m_format;
    std::atomic<bool> m_engineRunning{false};
    bool m_outputRunning = false;

    // Owned here and deleted only by us, sink first: never a child left to QObject's teardown
    // nor to deleteLater. A sink's destructor runs events of its own, and an event that deleted
    // the sink being destroyed (its own deferred deletion) or reached this half-destroyed output
    // would act on freed memory.
    QAudioSink* m_sink = nullptr;
    MixerDevice* m_device = nullptr;
    // Torn down inside a sink's own signal, where it cannot be deleted yet; deleted from the
    // event loop by deleteRetired(), or by the destructor.
    std::vector<std::pair<QAudioSink*, MixerDevice*>> m_retired;

    std::unique_ptr<WavFile::Writer> m_writer;
    std::chrono::nanoseconds m_captureBase{0};
    qint64 m_captureFrames = 0;
    ScheduledCall m_tick;

};

} // namespace kv
