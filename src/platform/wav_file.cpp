/*
 * Converts between WAVE bytes and float samples. Reading goes through decode, which walks the
 * chunks and mixes one or two channels down to mono. Writing is mono only: the two encoders build
 * a whole file in memory, while Writer appends float samples to a file on disk. All three share
 * header(), whose sizes come from the amount of sample data, so Writer writes it again after each
 * append.
 */
#include "platform/wav_file.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace kv {

namespace {

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 le16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const char* p) { return qFromLittleEndian<quint32>(p); }

void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Builds everything before the samples, 44 bytes for PCM and 58 for float. There is one channel,
// so a block is a single sample.
QByteArray header(quint16 format, int rate, int bitsPerSample, qint64 dataBytes) {
    const quint16 blockAlign = static_cast<quint16>(bitsPerSample / 8);
    const bool isFloat = format == kFormatFloat;
    const quint32 fmtSize = isFloat ? 18 : 16;
    // Float files carry a fact chunk, as readers of non-PCM WAVE expect.
    const quint32 factBytes = isFloat ? 12 : 0;
    QByteArray out;
    out.append("RIFF");
    // The RIFF size leaves out its own eight leading bytes. For 100 samples of 16-bit PCM it is 4
    // + 8 + 16 + 0 + 8 + 200 = 236, in a file of 244 bytes.
    put32(out, static_cast<quint32>(4 + 8 + fmtSize + factBytes + 8 + dataBytes));
    out.append("WAVE");
    out.append("fmt ");
    put32(out, fmtSize);
    put16(out, format);
    put16(out, 1);
    put32(out, static_cast<quint32>(rate));
    put32(out, static_cast<quint32>(rate) * blockAlign);
    put16(out, blockAlign);
    put16(out, static_cast<quint16>(bitsPerSample));
    if (isFloat) {
        // An empty extension: its length field is what makes this fmt chunk 18 bytes instead of
        // 16.
        put16(out, 0);
        out.append("fact");
        put32(out, 4);
        put32(out, static_cast<quint32>(dataBytes / blockAlign));
    }
    out.append("data");
    put32(out, static_cast<quint32>(dataBytes));
    return out;
}

// Relies on decode having checked format and width: float is taken as 32 bits, and the default
// case as 32-bit PCM.
float sampleAt(const char* p, quint16 format, int bits) {
    if (format == kFormatFloat) {
        float f;
        std::memcpy(&f, p, 4);
        f = qFromLittleEndian(f);
        // NaN and infinities become silence, so they can't spread into the stereo average.
        return std::isfinite(f) ? f : 0.0f;
    }
    switch (bits) {
    // 8-bit WAVE samples are unsigned around 128: 0 gives -1.0 and 128 gives 0.
    case 8: return (static_cast<int>(static_cast<quint8>(*p)) - 128) / 128.0f;
    case 16: return static_cast<qint16>(le16(p)) / 32768.0f;
    case 24: {
        qint32 v = static_cast<quint8>(p[0]) | (static_cast<quint8>(p[1]) << 8)
                   | (static_cast<quint8>(p[2]) << 16);
        // Extends the sign by hand: the bytes FF FF FF give 16777215, less 16777216 is -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v / 8388608.0);
    }
    default: return static_cast<float>(static_cast<qint32>(le32(p)) / 2147483648.0);
    }
}

} // namespace

std::optional<WavFile::Audio> WavFile::read(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || info.size() > maxBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The read has its own cap, in case the file grew after its size was checked.
    return decode(file.read(maxBytes));
}

// Returns at the first data chunk and skips chunks it doesn't know. A data chunk with no whole
// frame gives an Audio without samples, not nullopt.
std::optional<WavFile::Audio> WavFile::decode(const QByteArray& bytes) {
    const char* d = bytes.constData();
    const qint64 size = bytes.size();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;
    quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
    quint32 rate = 0;
    bool haveFormat = false;
    qint64 pos = 12;
    while (pos + 8 <= size) {
        const char* id = d + pos;
        // Held in 64 bits, so adding a declared size near 4 GiB to an offset can't wrap; pos then
        // passes the end and the loop stops.
        const qint64 chunk = le32(d + pos + 4);
        const qint64 body = pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (chunk < 16 || body + chunk > size) return std::nullopt;
            format = le16(d + body);
            channels = le16(d + body + 2);
            rate = le32(d + body + 4);
            blockAlign = le16(d + body + 12);
            bits = le16(d + body + 14);
            if (format == kFormatExtensible) {
                // The sub-format's first two bytes are the plain format code.
                if (chunk < 40) return std::nullopt;
                format = le16(d + body + 24);
            }
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) return std::nullopt;
            const bool pcmOk = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            const bool floatOk = format == kFormatFloat && bits == 32;
            // The block size must match exactly, 4 for 16-bit stereo, because it is both the
            // divisor and the step between frames below.
            if (!(pcmOk || floatOk) || channels < 1 || channels > 2 || rate == 0 || rate > 384000
                || blockAlign != channels * (bits / 8))
                return std::nullopt;
            // A data chunk cut short keeps the whole frames that are there.
            const qint64 available = std::min<qint64>(chunk, size - body);
            // With 10 bytes left and 4-byte frames, 2 frames are kept and the last 2 bytes
            // dropped.
            const qint64 frames = available / blockAlign;
            Audio audio;
            audio.sampleRate = static_cast<int>(rate);
            audio.samples.resize(static_cast<std::size_t>(frames));
            const int width = bits / 8;
            for (qint64 f = 0; f < frames; ++f) {
                const char* p = d + body + f * blockAlign;
                float v = sampleAt(p, format, bits);
                if (channels == 2) v = (v + sampleAt(p + width, format, bits)) * 0.5f;
                audio.samples[static_cast<std::size_t>(f)] = v;
            }
            return audio;
        }
        // Chunks start at even offsets and the size leaves out the padding byte: a 5-byte chunk
        // moves on by 6.
        pos = body + chunk + (chunk & 1);
    }
    return std::nullopt;
}

QByteArray WavFile::encodePcm16(const std::vector<float>& samples, int sampleRate) {
    QByteArray out = header(kFormatPcm, sampleRate, 16, static_cast<qint64>(samples.size()) * 2);
    for (float s : samples) {
        // Finiteness is tested first, since clamp would let NaN through to lround.
        const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        put16(out, static_cast<quint16>(static_cast<qint16>(std::lround(c * 32767.0f))));
    }
    return out;
}

// Samples are stored unchanged, neither clamped nor tested for NaN, unlike in encodePcm16.
QByteArray WavFile::encodeFloat(const std::vector<float>& samples, int sampleRate) {
    QByteArray out = header(kFormatFloat, sampleRate, 32, static_cast<qint64>(samples.size()) * 4);
    for (float s : samples) {
        char b[4];
        qToLittleEndian(s, b);
        out.append(b, 4);
    }
    return out;
}

WavFile::Writer::Writer(QString path, int sampleRate) : m_file(std::move(path)), m_rate(sampleRate) {}

WavFile::Writer::~Writer() { close(); }

// Opening an open writer keeps what it has; opening after close truncates the file and starts
// again from zero frames.
bool WavFile::Writer::open() {
    if (m_file.isOpen()) return true;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    m_frames = 0;
    return writeHeader();
}

bool WavFile::Writer::writeHeader() {
    const QByteArray h = header(kFormatFloat, m_rate, 32, m_frames * 4);
    const qint64 end = m_file.pos();
    if (!m_file.seek(0) || m_file.write(h) != h.size()) return false;
    // Goes back to where the samples ended, so the next append continues there. Just after open
    // that position is 0, and the larger value, the header's size, is used.
    return m_file.seek(std::max<qint64>(end, h.size()));
}

bool WavFile::Writer::append(const float* samples, qsizetype count) {
    if (!m_file.isOpen()) return false;
    // The 32-bit size fields cap a file at about 4 GiB; stop writing well before.
    if ((m_frames + count) * 4 > std::numeric_limits<qint32>::max()) return false;
    QByteArray body;
    body.reserve(count * 4);
    for (qsizetype i = 0; i < count; ++i) {
        char b[4];
        qToLittleEndian(samples[i], b);
        body.append(b, 4);
    }
    if (m_file.write(body) != body.size()) return false;
    // Counted only once the samples are written, and before writeHeader, which takes its sizes
    // from m_frames.
    m_frames += count;
    return writeHeader() && m_file.flush();
}

void WavFile::Writer::close() {
    if (m_file.isOpen()) m_file.close();
}

} // namespace kv
