// Writes the named sound clips (24 kHz mono 16-bit WAVE) into the folder given as argument.
// Everything is synthesised here: filtered noise for air and rumble, inharmonic partials for
// metal, and a short tune played in the interface's three tone colours.

#include "platform/audio_mixer.h"
#include "platform/tone_synth.h"
#include "platform/wav_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// A double on purpose: the sample index k is an integer, and k / kRate must give fractions of a
// second.
constexpr double kRate = kv::AudioMixer::kSampleRate;
constexpr double kPi = std::numbers::pi;

using Samples = std::vector<float>;

// Sets the clip's fixed length. The sound functions below add into this buffer and stop at its
// end, so a tail that is too long is cut, not grown into.
Samples silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * kRate), 0.0f); }

qsizetype at(double seconds) { return static_cast<qsizetype>(seconds * kRate); }

// Deterministic white noise, so every build makes the same files.
class Noise {
public:
    // Xorshift step. The state is a non-zero 32-bit value, so dividing by 2^31 and subtracting 1
    // gives a float from -1 to 1.
    float next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(m_state / 2147483648.0 - 1.0);
    }

private:
    // Must not be zero, since xorshift maps zero to itself. Clips that use noise make their own
    // generator, so a change to one leaves the noise of the others as it was.
    quint32 m_state = 0x9E3779B9u;
};

// Two-pole resonant band-pass (constant peak gain), centre movable per sample.
class BandPass {
public:
    explicit BandPass(double q) : m_q(q) {}
    // Works out the coefficients afresh for every sample, which lets the centre glide while the
    // filter's memory carries on. The x1 term has a zero coefficient and is kept only to become
    // x2. The centre must lie between 0 and half the sample rate.
    float step(float x, double centre) {
        const double w = 2.0 * kPi * centre / kRate;
        const double alpha = std::sin(w) / (2.0 * m_q);
        const double a0 = 1.0 + alpha;
        const double b0 = alpha / a0, b2 = -alpha / a0;
        const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
        const double y = b0 * x + b2 * m_x2 - a1 * m_y1 - a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return static_cast<float>(y);
    }

private:
    double m_q;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

class LowPass {
public:
    // One-pole smoother: a 260 Hz cutoff at 24 kHz gives m_a of about 0.066, so the output moves
    // 6.6% of the way to the input per sample.
    explicit LowPass(double cutoff) : m_a(1.0 - std::exp(-2.0 * kPi * cutoff / kRate)) {}
    float step(float x) {
        m_y += m_a * (x - m_y);
        return static_cast<float>(m_y);
    }

private:
    double m_a;
    double m_y = 0;
};

// A struck metal part: inharmonic partials, the higher ones dying faster.
void metal(Samples& out, double start, double frequency, double decay, double gain) {
    static constexpr double ratios[] = {1.0, 2.76, 5.40, 8.93};
    static constexpr double levels[] = {1.0, 0.55, 0.3, 0.16};
    const qsizetype begin = at(start);
    for (qsizetype k = 0; begin + k < static_cast<qsizetype>(out.size()); ++k) {
        const double t = k / kRate;
        // Ramps up over 2 ms, 48 samples, so that a strike added into other sound starts without a
        // step.
        const double attack = std::min(1.0, t / 0.002);
        double v = 0;
        for (int p = 0; p < 4; ++p) {
            v += levels[p] * std::sin(2.0 * kPi * frequency * ratios[p] * t) * std::exp(-decay * (1.0 + p) * t);
        }
        out[static_cast<std::size_t>(begin + k)] += static_cast<float>(v * attack * gain);
        // At e^-12 the slowest partial is down to about six millionths, so the rest can be
        // skipped. With decay 16 that comes 0.75 s after the strike.
        if (t * decay > 12.0) break;
    }
}

// A short bright noise burst: the click of a bolt or latch.
void click(Samples& out, Noise& noise, double start, double centre, double gain) {
    // A new filter per click, so no ringing is carried over from the one before.
    BandPass filter(1.2);
    const qsizetype begin = at(start);
    for (qsizetype k = 0; k < at(0.03) && begin + k < static_cast<qsizetype>(out.size()); ++k) {
        const double t = k / kRate;
        out[static_cast<std::size_t>(begin + k)] +=
            static_cast<float>(filter.step(noise.next(), centre) * std::exp(-180.0 * t) * gain);
    }
}

// A low body blow: a falling sine with a puff of low noise.
void thud(Samples& out, Noise& noise, double start, double frequency, double gain) {
    LowPass filter(260.0);
    const qsizetype begin = at(start);
    // The phase is summed sample by sample because the pitch moves: it starts near 1.6 times the
    // frequency and settles on it, for example 152 Hz down to 95 Hz. Multiplying the current
    // frequency by t would bend the pitch wrongly.
    double phase = 0;
    for (qsizetype k = 0; begin + k < static_cast<qsizetype>(out.size()) && k < at(0.6); ++k) {
        const double t = k / kRate;
        phase += 2.0 * kPi * frequency * (1.0 + 0.6 * std::exp(-30.0 * t)) / kRate;
        const double body = std::sin(phase) * std::exp(-9.0 * t);
        const double puff = filter.step(noise.next()) * std::exp(-25.0 * t) * 2.5;
        out[static_cast<std::size_t>(begin + k)] += static_cast<float>((body + puff) * std::min(1.0, t / 0.003) * gain);
    }
}

// Air moving past: band-passed noise under a hump, its centre gliding from one frequency to another.
void whoosh(Samples& out, Noise& noise, double start, double length, double from, double to, double gain) {
    BandPass filter(2.5);
    const qsizetype begin = at(start);
    for (qsizetype k = 0; k < at(length) && begin + k < static_cast<qsizetype>(out.size()); ++k) {
        const double x = k / (length * kRate);
        // A geometric glide covers equal musical intervals in equal times: from 380 to 2100 Hz the
        // midpoint is about 893 Hz, not 1240. Both ends must be above zero.
        const double centre = from * std::pow(to / from, x);
        const double hump = std::pow(std::sin(kPi * x), 2.0);
        out[static_cast<std::size_t>(begin + k)] += static_cast<float>(filter.step(noise.next(), centre) * hump * gain);
    }
}

// Hinges: a slow low rumble and a faint wavering creak.
void swing(Samples& out, Noise& noise, double start, double length, double creakFrom, double creakTo, double gain) {
    LowPass rumble(180.0);
    BandPass creak(18.0);
    const qsizetype begin = at(start);
    for (qsizetype k = 0; k < at(length) && begin + k < static_cast<qsizetype>(out.size()); ++k) {
        const double x = k / (length * kRate);
        // The factor 1.15 brings the hump to zero at about 87% of the length, and the minimum
        // holds it there. A swing of 1.5 s is therefore silent after about 1.3 s.
        const double hump = std::sin(kPi * std::min(1.0, x * 1.15));
        const double pitch = creakFrom + (creakTo - creakFrom) * x + 12.0 * std::sin(2.0 * kPi * 5.0 * k / kRate);
        // One noise sample feeds both filters. Drawing a second would shift the sequence for every
        // sound that follows in the clip.
        const float n = noise.next();
        const double v = rumble.step(n) * 3.0 + creak.step(n, pitch) * 0.6;
        out[static_cast<std::size_t>(begin + k)] += static_cast<float>(v * std::max(0.0, hump) * gain);
    }
}

// Takes a MIDI note number, where 69 is 440 Hz and 12 more doubles it. The count is cut to what
// the clip has left, and a note starting past the end is dropped before its pointer is formed. The
// start must not be negative.
void note(Samples& out, double start, double midi, double gain, kv::ToneSynth::Timbre timbre) {
    const qsizetype begin = at(start);
    const qsizetype count = std::min<qsizetype>(at(kv::ToneSynth::kNoteSeconds),
                                                static_cast<qsizetype>(out.size()) - begin);
    if (count <= 0) return;
    const double f = 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
    kv::ToneSynth::addNote(out.data() + begin, count, kRate, f, gain, timbre);
}

// Scales the loudest sample to the given peak, so gains inside a clip matter only relative to each
// other. An all-zero clip is left alone to avoid dividing by zero.
void normalise(Samples& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::abs(v));
    if (m > 0) {
        for (float& v : s) v *= peak / m;
    }
    // Fade the last few milliseconds so no clip ends on a step.
    const qsizetype tail = std::min<qsizetype>(at(0.01), static_cast<qsizetype>(s.size()));
    // Counts back from the end: the last sample is multiplied by 0, the one before by 1/240, and
    // so on over 10 ms.
    for (qsizetype i = 0; i < tail; ++i) s[s.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(i) / tail;
}

Samples unlockClip() {
    // The sounds draw from this one generator in call order, so swapping two noisy calls changes
    // the samples of both.
    Noise n;
    Samples s = silence(0.7);
    click(s, n, 0.0, 3200, 0.9);
    metal(s, 0.0, 1650, 16, 0.35);
    click(s, n, 0.16, 2400, 1.0);
    thud(s, n, 0.16, 95, 0.5);
    metal(s, 0.16, 1120, 14, 0.3);
    return s;
}

Samples swingOpenClip() {
    Noise n;
    Samples s = silence(1.6);
    swing(s, n, 0.0, 1.5, 210, 260, 0.8);
    metal(s, 0.05, 380, 6, 0.08);
    return s;
}

Samples doorClip() {
    Noise n;
    Samples s = silence(1.2);
    swing(s, n, 0.0, 0.7, 190, 230, 0.6);
    // Lands while the swing, which dies out at about 0.61 s, is still fading.
    thud(s, n, 0.55, 55, 1.0);
    metal(s, 0.55, 420, 8, 0.15);
    return s;
}

Samples enterClip() {
    Noise n;
    Samples s = silence(0.9);
    whoosh(s, n, 0.0, 0.85, 380, 2100, 1.0);
    note(s, 0.3, 76, 0.05, kv::ToneSynth::glass);
    note(s, 0.38, 83, 0.04, kv::ToneSynth::glass);
    return s;
}

Samples leaveClip() {
    Noise n;
    Samples s = silence(0.9);
    whoosh(s, n, 0.0, 0.85, 2100, 380, 1.0);
    return s;
}

Samples swingShutClip() {
    Noise n;
    Samples s = silence(1.4);
    swing(s, n, 0.0, 1.0, 250, 200, 0.7);
    thud(s, n, 0.92, 50, 1.0);
    return s;
}

Samples lockClip() {
    Noise n;
    Samples s = silence(0.7);
    thud(s, n, 0.0, 80, 0.6);
    click(s, n, 0.0, 2600, 0.9);
    metal(s, 0.0, 1300, 15, 0.3);
    click(s, n, 0.14, 3400, 0.8);
    metal(s, 0.14, 930, 17, 0.3);
    return s;
}

// A short tune for the welcome tour: a glass melody over a wooden bass and metal chimes.
Samples tuneClip() {
    constexpr double beat = 0.3;
    const double melody[] = {62, 66, 69, 74, 73, 69, 71, 69, 66, 69, 67, 64, 62, 66, 64, 57,
                             62, 66, 69, 74, 76, 74, 73, 71, 69, 71, 73, 74, 69, 66, 62, 0};
    const double bass[] = {38, 45, 43, 38, 38, 45, 40, 33};
    // 32 beats take 9.6 s; the extra 0.6 s lets the closing chord, begun on beat 31, ring on.
    Samples s = silence(beat * 32 + 0.6);
    for (int i = 0; i < 32; ++i) {
        // A zero in the melody is a rest. It leaves the last beat free for the chord below.
        if (melody[i] > 0) note(s, i * beat, melody[i], 0.05, kv::ToneSynth::glass);
    }
    for (int bar = 0; bar < 8; ++bar) {
        // Each bar has four beats: the bass an octave up on the first, a fifth above that on the
        // third, and in every second bar a chime on the fourth.
        note(s, bar * 4 * beat, bass[bar] + 12, 0.06, kv::ToneSynth::wood);
        note(s, (bar * 4 + 2) * beat, bass[bar] + 19, 0.04, kv::ToneSynth::wood);
        if (bar % 2 == 1) note(s, (bar * 4 + 3) * beat, bass[bar] + 36, 0.025, kv::ToneSynth::metal);
    }
    note(s, 31 * beat, 74, 0.05, kv::ToneSynth::glass);
    note(s, 31 * beat + 0.04, 78, 0.04, kv::ToneSynth::glass);
    note(s, 31 * beat + 0.08, 81, 0.04, kv::ToneSynth::glass);
    return s;
}

// QSaveFile replaces the target only when commit succeeds. A failed write makes commit return
// false, so the result of write needs no check of its own.
bool write(const QDir& dir, const char* name, Samples samples, float peak) {
    normalise(samples, peak);
    QSaveFile file(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".wav")));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kv::WavFile::encodePcm16(samples, kv::AudioMixer::kSampleRate));
    return file.commit();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kv_clipgen <output folder>\n", stderr);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so the tool can be run again over its
    // own output.
    if (!QDir().mkpath(dir.path())) return 1;
    // The chain stops at the first failure: later clips are not even synthesised, while files
    // already committed stay. The exit code is then 1, against 2 for wrong usage.
    const bool ok = write(dir, "vault-unlock", unlockClip(), 0.8f)
                    && write(dir, "vault-swing-open", swingOpenClip(), 0.7f)
                    && write(dir, "vault-door", doorClip(), 0.8f)
                    && write(dir, "vault-enter", enterClip(), 0.7f)
                    && write(dir, "vault-leave", leaveClip(), 0.7f)
                    && write(dir, "vault-swing-shut", swingShutClip(), 0.8f)
                    && write(dir, "vault-lock", lockClip(), 0.8f)
                    && write(dir, "welcome-music", tuneClip(), 0.7f);
    return ok ? 0 : 1;
}
