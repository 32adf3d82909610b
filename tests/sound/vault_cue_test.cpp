#include "sound/sound_renderer.h"
#include "sound/vault_cue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kv;

namespace {

struct Expected {
    VaultCue cue;
    qint64 frames;
    std::vector<qint64> onsets;
};

// Frame counts and note onsets computed apart from this code, with python3 doubles:
//   frames = math.ceil(24000.0 * ((n - 1) * spacing + 0.32))
//   onsets = [int(24000.0 * (i * spacing)) for i in range(n)]
// over the score table. sync, practice and retry come out one frame longer than
// round(24000*(n-1)*spacing + 24000*0.32) would give; reviewHealth, edit, lightTheme and
// darkTheme lose a frame to truncation in their onsets.
const std::vector<Expected> kTable = {
    {VaultCue::continueTour, 8880, {0, 1200}},
    {VaultCue::backTour, 9000, {0, 1320}},
    {VaultCue::finishTour, 12000, {0, 1440, 2880, 4320}},
    {VaultCue::door, 10800, {0, 1560, 3120}},
    {VaultCue::land, 8352, {0, 672}},
    {VaultCue::shine, 10704, {0, 1008, 2016, 3024}},
    {VaultCue::form, 12720, {0, 1680, 3360, 5040}},
    {VaultCue::sync, 10201, {0, 840, 1680, 2520}},
    {VaultCue::copyPassword, 8448, {0, 768}},
    {VaultCue::copyUsername, 8304, {0, 624}},
    {VaultCue::copyEmail, 9168, {0, 744, 1488}},
    {VaultCue::practice, 10081, {0, 1200, 2400}},
    {VaultCue::disconnect, 10176, {0, 1248, 2496}},
    {VaultCue::chooseFolder, 8664, {0, 984}},
    {VaultCue::recoveryKey, 9936, {0, 1128, 2256}},
    {VaultCue::syncProvider, 9552, {0, 936, 1872}},
    {VaultCue::reveal, 8880, {0, 1200}},
    {VaultCue::conceal, 8880, {0, 1200}},
    {VaultCue::reviewHealth, 9408, {0, 863, 1727}},
    {VaultCue::breachCheck, 9312, {0, 816, 1632}},
    {VaultCue::generate, 9984, {0, 768, 1536, 2304}},
    {VaultCue::arrival, 11760, {0, 2040, 4080}},
    {VaultCue::unlock, 9744, {0, 1032, 2064}},
    {VaultCue::lock, 9000, {0, 1320}},
    {VaultCue::add, 8976, {0, 1296}},
    {VaultCue::edit, 8544, {0, 863}},
    {VaultCue::save, 9888, {0, 1104, 2208}},
    {VaultCue::cancel, 8736, {0, 1056}},
    {VaultCue::archive, 8880, {0, 1200}},
    {VaultCue::remove, 9144, {0, 1464}},
    {VaultCue::retry, 10081, {0, 1200, 2400}},
    {VaultCue::error, 9432, {0, 1752}},
    {VaultCue::confirm, 7680, {0}},
    {VaultCue::inbox, 9552, {0, 1872}},
    {VaultCue::inboxSettings, 8520, {0, 840}},
    {VaultCue::autoFillSettings, 9216, {0, 768, 1536}},
    {VaultCue::options, 8448, {0, 768}},
    {VaultCue::settings, 8952, {0, 1272}},
    {VaultCue::done, 8832, {0, 1152}},
    {VaultCue::systemTheme, 10368, {0, 1344, 2688}},
    {VaultCue::lightTheme, 9384, {0, 1703}},
    {VaultCue::darkTheme, 9408, {0, 1727}},
    {VaultCue::effects, 9696, {0, 1008, 2016}},
    {VaultCue::music, 10752, {0, 1536, 3072}},
    {VaultCue::fill, 9984, {0, 1152, 2304}},
    {VaultCue::saveHost, 10752, {0, 1536, 3072}},
    {VaultCue::clearHost, 9024, {0, 1344}},
};

} // namespace

TEST(VaultCue, FrameCountsAndOnsetsFollowTheExactArithmetic) {
    ASSERT_EQ(static_cast<int>(kTable.size()), VaultCue::count);
    for (int i = 0; i < VaultCue::count; ++i) {
        const Expected& e = kTable[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        ASSERT_EQ(e.cue.index(), i) << "table order is the cue order";
        const VaultCue::Score score = e.cue.score();
        ASSERT_EQ(score.notes.size(), e.onsets.size());
        EXPECT_EQ(SoundRenderer::frameCount(score), e.frames);
        for (std::size_t n = 0; n < e.onsets.size(); ++n) {
            EXPECT_EQ(SoundRenderer::noteStart(static_cast<int>(n), score.spacing), e.onsets[n]) << "note " << n;
        }
        EXPECT_EQ(static_cast<qint64>(SoundRenderer::render(e.cue)->size()), e.frames);
    }
}

TEST(VaultCue, NotesSoundAFourthLowerFoldedToAtMost72) {
    // python3: m = p - 5, folded by 12 while above 72; f = 440 * 2 ** ((m - 69) / 12);
    // gain = min(1, (220 / f) ** 0.4) * 0.04.
    struct Case { double stored, sounding, frequency, gain; };
    const Case cases[] = {
        {65, 60, 261.625565, 0.037321},
        {77, 72, 523.251131, 0.028284},
        {78, 61, 277.182631, 0.036469},
        {96, 67, 391.995436, 0.031748},
        {45, 40, 82.406889, 0.04},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const double m = SoundRenderer::transposed(c.stored);
        EXPECT_EQ(m, c.sounding);
        EXPECT_NEAR(SoundRenderer::frequency(m), c.frequency, 1e-6);
        EXPECT_NEAR(SoundRenderer::gain(SoundRenderer::frequency(m)), c.gain, 1e-6);
    }
    EXPECT_EQ(VaultCue::decay(VaultCue::Voice::metal), 22.0);
    EXPECT_EQ(VaultCue::partial(VaultCue::Voice::wood), 1.5);
}

TEST(VaultCue, RenderedSamplesMatchAnIndependentRendering) {
    // Computed with python3, the loop written out from the score arithmetic, f32 = float32
    // rounding via struct.pack('f'):
    //   for i, p in enumerate(notes): start = int(sr*(i*spacing)); m, f, g as above
    //     for k in range(min(frames - start, int(sr*0.32))):
    //       t = k/sr; ph = 2*pi*f*t; r = min(1, (0.32-t)/0.05); a = min(1, t/0.014)
    //       e = r*(exp(-decay*t)*(3-2*a)*(a*a))*g
    //       v = (sin(ph) + 0.07*sin(2*ph) + 0.09*sin(partial*ph)*exp(-40*t))*e
    //       buf[start+k] = f32(buf[start+k] + f32(v))
    struct Case { VaultCue cue; std::vector<std::pair<std::size_t, float>> samples; float peak; };
    const Case cases[] = {
        {VaultCue::sync, {{1, 7.36567003e-08f}, {100, -0.00765379751f}, {900, 0.0097296657f},
                          {2600, 0.0114367418f}, {5000, 0.00127752102f}, {10200, 0.0f}}, 0.0394847021f},
        {VaultCue::shine, {{1, 1.13605054e-07f}, {100, -0.00376543729f}, {900, -0.0150641855f},
                           {2600, 0.012528006f}, {5000, 0.00803939439f}, {10703, 4.72792756e-08f}}, 0.044373773f},
        {VaultCue::confirm, {{1, 8.92826861e-08f}, {100, 0.00495277904f}, {900, -0.0195311047f},
                             {2600, 0.00455317134f}, {5000, -3.11068034e-05f}, {7679, -1.2603256e-07f}}, 0.0299791079f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cue.index());
        const PcmBuffer b = SoundRenderer::render(c.cue);
        for (const auto& [index, value] : c.samples) {
            ASSERT_LT(index, b->size());
            EXPECT_NEAR((*b)[index], value, 2e-8f + std::abs(value) * 1e-6f) << "sample " << index;
        }
        float peak = 0;
        for (float s : *b) peak = std::max(peak, std::abs(s));
        EXPECT_NEAR(peak, c.peak, 1e-7f);
    }
}

TEST(VaultCue, EveryBufferIsFiniteQuietAndStartsAndEndsAtRest) {
    for (int i = 0; i < VaultCue::count; ++i) {
        SCOPED_TRACE(i);
        const PcmBuffer b = SoundRenderer::render(VaultCue::fromIndex(i));
        ASSERT_FALSE(b->empty());
        float peak = 0;
        bool finite = true;
        for (float s : *b) {
            finite = finite && std::isfinite(s);
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_TRUE(finite);
        EXPECT_LT(peak, 0.2f);
        EXPECT_GT(peak, 0.01f);
        EXPECT_EQ(b->front(), 0.0f);
        EXPECT_LT(std::abs(b->back()), 1e-4f);
    }
}
