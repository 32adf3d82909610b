/*
 * Checks reading and writing of WAVE audio from three sides. Byte strings built by hand go through
 * decode, both well-formed and broken; files on disk go through read with its size limit; and the
 * sox program acts as an independent second implementation in both directions. The helpers below
 * build the bytes and run sox, so a mistake shared by our reader and writer still shows up.
 */
#include "platform/wav_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

QByteArray le16(quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}
QByteArray le32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A hand-built WAVE: every field spelled out, so the reader is not checked against our writer.
QByteArray wave(quint16 format, quint16 channels, quint32 rate, quint16 bits, const QByteArray& data,
                quint16 blockAlign = 0, quint32 dataSize = 0xFFFFFFFF) {
    // Zero asks for the matching value: 2 channels of 16 bits give 2 * 16 / 8 = 4 bytes a frame. A
    // case that needs a wrong value passes its own.
    if (blockAlign == 0) blockAlign = static_cast<quint16>(channels * bits / 8);
    QByteArray fmt = le16(format) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
    // The 16 is the byte length of fmt. dataSize can claim more than data holds; its default,
    // 0xFFFFFFFF, means the true length.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(16) + fmt + "data"
                      + le32(dataSize == 0xFFFFFFFF ? static_cast<quint32>(data.size()) : dataSize) + data;
    // The outer size counts from "WAVE" on, without the 8 bytes of "RIFF" and the size itself.
    return "RIFF" + le32(static_cast<quint32>(body.size())) + body;
}

// False when sox is not installed, takes over 30 s, crashes or exits with an error. Output joins
// both streams because sox prints its stat report on standard error.
bool runSox(const QStringList& args, QString* output = nullptr) {
    const QString sox = QStandardPaths::findExecutable("sox");
    if (sox.isEmpty()) return false;
    QProcess p;
    p.start(sox, args);
    if (!p.waitForFinished(30000)) return false;
    if (output) *output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(WavFile, ReadsEverySampleLayoutItAccepts) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int rate;
        std::vector<float> expected;
    };
    // Expected values by hand: 16-bit 16384/32768 = 0.5, -32768/32768 = -1; 8-bit (192-128)/128
    // = 0.5; 24-bit 0x400000/2^23 = 0.5; stereo frames average their two channels.
    const Case cases[] = {
        {"pcm16", wave(1, 1, 24000, 16, le16(16384) + le16(0x8000)), 24000, {0.5f, -1.0f}},
        {"pcm8", wave(1, 1, 8000, 8, QByteArray("\xC0\x80", 2)), 8000, {0.5f, 0.0f}},
        {"pcm24", wave(1, 1, 24000, 24, QByteArray("\x00\x00\x40", 3)), 24000, {0.5f}},
        {"pcm32", wave(1, 1, 24000, 32, le32(0xC0000000)), 24000, {-0.5f}},
        {"float", wave(3, 1, 48000, 32, le32(0x3E800000) + le32(0x7FC00000)), 48000, {0.25f, 0.0f}},
        {"stereo", wave(1, 2, 24000, 16, le16(16384) + le16(0)), 24000, {0.25f}},
    };
    // The second float sample, 0x7FC00000, is a NaN and must come out as 0. In pcm32, 0xC0000000
    // is -2^30, and divided by 2^31 that is -0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto audio = WavFile::decode(c.bytes);
        ASSERT_TRUE(audio.has_value());
        EXPECT_EQ(audio->sampleRate, c.rate);
        // Must stop the test on a mismatch, since the loop below indexes both vectors by the
        // expected size.
        ASSERT_EQ(audio->samples.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(audio->samples[i], c.expected[i]);
    }
}

TEST(WavFile, RefusesWhatItCannotRead) {
    const QByteArray good = wave(1, 1, 24000, 16, le16(1) + le16(2));
    // Keeps the first 36 bytes: the 12-byte RIFF header and the whole fmt chunk.
    QByteArray noData = good.left(good.indexOf("data"));
    QByteArray hugeFmt = good;
    // Offset 16 is the fmt chunk's size field, after "RIFF", the size, "WAVE" and "fmt ". The
    // value lies so near the signed 32-bit maximum that adding the chunk's start, 20, would
    // overflow an int.
    hugeFmt.replace(16, 4, le32(0x7FFFFFF0));
    // Each entry breaks one thing. Twelve bits passes a block align of 2 because 12 / 8 rounds
    // down to 1, which would add a second defect.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"short", QByteArray("RIFF")},
        {"not riff", QByteArray(good).replace(0, 4, "RIFX")},
        {"not wave", QByteArray(good).replace(8, 4, "AVI ")},
        {"no data chunk", noData},
        {"fmt larger than file", hugeFmt},
        {"three channels", wave(1, 3, 24000, 16, QByteArray(6, '\0'))},
        {"twelve bits", wave(1, 1, 24000, 12, QByteArray(2, '\0'), 2)},
        {"64-bit float", wave(3, 1, 24000, 64, QByteArray(8, '\0'))},
        {"compressed", wave(2, 1, 24000, 16, QByteArray(2, '\0'))},
        {"block align lies", wave(1, 1, 24000, 16, QByteArray(4, '\0'), 3)},
        {"zero rate", wave(1, 1, 0, 16, QByteArray(2, '\0'))},
        {"data before fmt", QByteArray("RIFF") + le32(12) + "WAVE" + "data" + le32(0)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WavFile::decode(bytes).has_value());
    }
}

TEST(WavFile, DataChunkCutShortKeepsWholeFrames) {
    // Claims 10 frames of 16-bit audio, holds 2.5.
    const auto audio = WavFile::decode(wave(1, 1, 24000, 16, le16(16384) + le16(16384) + QByteArray(1, '\x01'), 0, 20));
    ASSERT_TRUE(audio.has_value());
    // The 5 bytes present hold two frames of 2 bytes; the odd byte left over must not become a
    // sample.
    EXPECT_EQ(audio->samples.size(), 2u);
}

TEST(WavFile, ReadRefusesFoldersMissingAndOversizedFiles) {
    QTemporaryDir dir;
    EXPECT_FALSE(WavFile::read(dir.path()).has_value());
    EXPECT_FALSE(WavFile::read(dir.filePath("missing.wav")).has_value());
    QFile f(dir.filePath("a.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wave(1, 1, 24000, 16, QByteArray(2000, '\0')));
    f.close();
    EXPECT_TRUE(WavFile::read(f.fileName()).has_value());
    // The file is 44 bytes of headers plus 2000 of data, so a limit of 100 refuses what the
    // default limit just accepted.
    EXPECT_FALSE(WavFile::read(f.fileName(), 100).has_value());
}

TEST(WavFile, ReadsWhatSoxWritesAndSoxReadsWhatWeWrite) {
    QTemporaryDir dir;
    // sox makes 0.1 s of a 1 kHz sine at half scale: 2,400 frames, peak 0.5 (16-bit: 16383/32768).
    const QString theirs = dir.filePath("sox.wav");
    // Fails, rather than skips, where sox is missing. Stereo is asked for so that the 24-bit
    // frames are also mixed down: 2,400 frames must give 2,400 samples, not 4,800.
    ASSERT_TRUE(runSox({"-n", "-r", "24000", "-c", "2", "-b", "24", theirs, "synth", "0.1", "sine", "1000", "vol", "0.5"}));
    const auto audio = WavFile::read(theirs);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->sampleRate, 24000);
    EXPECT_EQ(audio->samples.size(), 2400u);
    float peak = 0;
    for (float s : audio->samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 1e-3);

    // And the other way: our writers, sox's reader.
    std::vector<float> ramp;
    // Rises from 0 to 999 / 2000 = 0.4995, which is why sox must report a maximum starting with
    // 0.499.
    for (int i = 0; i < 1000; ++i) ramp.push_back(static_cast<float>(i) / 2000.0f);
    for (const auto& [name, bytes] : {std::pair{"ours16.wav", WavFile::encodePcm16(ramp, 24000)},
                                      std::pair{"oursf.wav", WavFile::encodeFloat(ramp, 24000)}}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QString stat;
        ASSERT_TRUE(runSox({f.fileName(), "-n", "stat"}, &stat)) << stat.toStdString();
        // The word boundary keeps a count such as 10000 from matching.
        EXPECT_TRUE(stat.contains(QRegularExpression("Samples read:\\s+1000\\b"))) << stat.toStdString();
        EXPECT_TRUE(stat.contains(QRegularExpression("Maximum amplitude:\\s+0\\.499"))) << stat.toStdString();
    }
}
