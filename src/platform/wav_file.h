#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

namespace kv {

// RIFF/WAVE in and out, mono float samples in memory. Reads integer PCM (8, 16, 24, 32 bit)
// and 32-bit float, one or two channels (two are averaged); anything else is refused.
class WavFile {
public:
    struct Audio {
        int sampleRate = 0;
        std::vector<float> samples;
    };

    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // nullopt for a file that is missing, not a regular file, larger than maxBytes or not a
    // readable WAVE. Samples that are not finite become 0.
    static std::optional<Audio> read(const QString& path, qint64 maxBytes = kMaxFileBytes);
    static std::optional<Audio> decode(const QByteArray& bytes);

    static QByteArray encodePcm16(const std::vector<float>& samples, int sampleRate);
    static QByteArray encodeFloat(const std::vector<float>& samples, int sampleRate);

    // Appends mono 32-bit float samples to a file and keeps its header current after every
    // append, so the file is a complete WAVE at any moment.
    class Writer {
    public:
        Writer(QString path, int sampleRate);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        bool open();
        bool isOpen() const { return m_file.isOpen(); }
        bool append(const float* samples, qsizetype count);
        void close();
        qint64 framesWritten() const { return m_frames; }

    private:
        bool writeHeader();
        QFile m_file;
        int m_rate;
        qint64 m_frames = 0;
    };
};

} // namespace kv
