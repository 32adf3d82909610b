// The real output path: a private PulseAudio server with a null sink, started and stopped by
// the test, and parec recording what reaches the sink.

#include "platform/audio_clip_player.h"
#include "platform/audio_out.h"
#include "support/run_task.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace kv;
using namespace std::chrono_literals;

namespace {

class PulseServer {
public:
    bool start() {
        const QString program = QStandardPaths::findExecutable("pulseaudio");
        if (program.isEmpty()) return false;
        // XDG_RUNTIME_DIR is the test's own; clients find the server's socket there.
        m_socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/pulse/native";
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=yes",
                                  "--use-pid-file=no", "-L", "module-native-protocol-unix",
                                  "-L", "module-null-sink sink_name=kvtest rate=48000"});
        if (!m_process.waitForStarted(10000)) return false;
        return test::waitUntil([&] { return QFileInfo::exists(m_socket); }, 10s);
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    ~PulseServer() { stop(); }

private:
    QProcess m_process;
    QString m_socket;
};

// Records the null sink's monitor as mono float at 24 kHz.
class Recorder {
public:
    bool start() {
        const QString program = QStandardPaths::findExecutable("parec");
        if (program.isEmpty()) return false;
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(program, {"--device=kvtest.monitor", "--format=float32le", "--rate=24000",
                                  "--channels=1", "--raw", "--latency-msec=20"});
        if (!m_process.waitForStarted(10000)) return false;
        // The monitor streams silence as soon as the recording runs.
        return test::waitUntil([&] { return m_process.bytesAvailable() >= 4800 * 4; }, 10s);
    }
    void discard() { m_process.readAll(); }
    std::vector<float> collect(qint64 frames) {
        test::waitUntil([&] { return m_process.bytesAvailable() >= frames * 4; }, 10s);
        const QByteArray bytes = m_process.readAll();
        std::vector<float> out(static_cast<std::size_t>(bytes.size() / 4));
        std::memcpy(out.data(), bytes.constData(), out.size() * 4);
        return out;
    }
    ~Recorder() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

} // namespace

TEST(AudioOutDevice, PlaysThroughARealSinkRestsAndStartsAgain) {
    PulseServer server;
    ASSERT_TRUE(server.start()) << "pulseaudio is installed by scripts/setup.sh";
    auto owned = std::make_unique<AudioOut>(AudioOut::Target::defaultDevice(), 8, Clock::system(), Scheduler::system());
    AudioOut& out = *owned;
    ASSERT_TRUE(out.startEngine());
    EXPECT_TRUE(out.isOutputRunning());
    // The server takes our own format as it is.
    EXPECT_EQ(out.outputFormat().sampleRate(), 24000);
    EXPECT_EQ(out.outputFormat().channelCount(), 1);
    EXPECT_EQ(out.outputFormat().sampleFormat(), QAudioFormat::Float);

    Recorder recorder;
    ASSERT_TRUE(recorder.start());
    recorder.discard();
    // Half a second at 0.25 on one voice; what reaches the sink comes back at about that level.
    out.queue(0, std::make_shared<const PcmSamples>(12000, 0.25f));
    ASSERT_TRUE(test::waitUntil([&] { return out.queuedBuffers(0) == 0; }, 10s));
    const std::vector<float> heard = recorder.collect(24000);
    qsizetype atLevel = 0;
    float peak = 0;
    for (float s : heard) {
        peak = std::max(peak, std::abs(s));
        if (std::abs(s - 0.25f) < 0.02f) ++atLevel;
    }
    EXPECT_GT(atLevel, 9000) << "of " << heard.size();
    EXPECT_LT(peak, 0.3f);

    // Paused with nothing playing, the stream rests; the next start resumes it.
    out.pauseEngine();
    EXPECT_TRUE(test::waitUntil([&] { return !out.isOutputRunning(); }, 5s));
    auto clipOwned = std::make_unique<AudioClipPlayer>(out, std::make_shared<const PcmSamples>(4800, 0.1f));
    AudioClipPlayer& clip = *clipOwned;
    ASSERT_TRUE(clip.play());
    EXPECT_TRUE(out.isOutputRunning());
    EXPECT_TRUE(test::waitUntil([&] { return !clip.isPlaying(); }, 10s));
    // With only a clip keeping it awake, the stream rests once the clip ends.
    EXPECT_TRUE(test::waitUntil([&] { return !out.isOutputRunning(); }, 5s));
    EXPECT_TRUE(out.startEngine());

    // The server goes away under a running stream: silence, no error, no wait.
    out.queue(0, std::make_shared<const PcmSamples>(48000, 0.25f));
    server.stop();
    EXPECT_TRUE(test::waitUntil([&] { return !out.isOutputRunning(); }, 10s));
    EXPECT_FALSE(out.startEngine());
    EXPECT_FALSE(clip.play());

    // And the output goes away at once, before the event loop runs again: the sinks it tore
    // down are still waiting to be deleted then, and their teardown (which runs events of its
    // own) must neither delete one twice nor reach the output being destroyed. This crashed in
    // QAudioSink's destructor about every second run on a loaded machine.
    clipOwned.reset();
    owned.reset();
    test::waitUntil([] { return false; }, 100ms); // whatever was still queued runs now
}

