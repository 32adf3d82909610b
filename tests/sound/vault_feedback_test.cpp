#include "sound/vault_feedback.h"

#include "sound/sound_services.h"

#include "platform/audio_out.h"
#include "platform/user_defaults.h"
#include "platform/wav_file.h"
#include "support/sound_test_support.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace kv;
using namespace std::chrono_literals;
using std::chrono::nanoseconds;

namespace {

const QStringList kDoorClips = {"vault-unlock", "vault-swing-open", "vault-door", "vault-enter",
                                "vault-leave", "vault-swing-shut", "vault-lock"};

class Feedback : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(clipDir()));
        defaults.setValue("vaultEffects", true);
        make();
        t0 = clock.steady();
    }

    void make(AudioOut::Target target = {}) {
        feedback.reset();
        out.reset();
        if (target.kind == AudioOut::Target::Kind::DefaultDevice)
            target = AudioOut::Target::capture(dir.filePath("capture.wav"));
        out = std::make_unique<AudioOut>(target, VaultFeedback::kVoiceCount, clock, scheduler);
        feedback = std::make_unique<VaultFeedback>(*out, clock, scheduler, defaults, clipDir());
    }

    QString clipDir() const { return dir.filePath("clips"); }

    // A clip of a quiet 440 Hz tone; its length tells clips apart.
    void addClip(const QString& name, double seconds, int rate = AudioMixer::kSampleRate) {
        std::vector<float> s(static_cast<std::size_t>(seconds * rate));
        for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440 * i / rate));
        QFile f(clipDir() + "/" + name + ".wav");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WavFile::encodePcm16(s, rate));
    }

    qsizetype queued() const {
        qsizetype n = 0;
        for (int v = 0; v < VaultFeedback::kVoiceCount; ++v) n += out->queuedBuffers(v);
        return n;
    }

    // The clips now held, as "name volume".
    QStringList held() const {
        QStringList names;
        for (const auto& p : feedback->clips())
            names << QFileInfo(p->source()).completeBaseName() + " " + QString::number(p->volume(), 'g', 4);
        return names;
    }

    nanoseconds since(nanoseconds t) const { return t - t0; }

    QTemporaryDir dir;
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    UserDefaults defaults{dir.filePath("settings.json"), Clock::system()};
    std::unique_ptr<AudioOut> out;
    std::unique_ptr<VaultFeedback> feedback;
    nanoseconds t0{};
};

} // namespace

TEST(VaultFeedbackVoices, ChoosesTheLowestFreeVoiceElseTheFirstToEnd) {
    const nanoseconds now(1'000'000);
    const nanoseconds past = nanoseconds::min();
    using Ends = std::array<nanoseconds, VaultFeedback::kVoiceCount>;
    auto busy = [&](long long extra) { return now + nanoseconds(extra); };
    const std::pair<Ends, int> cases[] = {
        {{past, past, past, past, past, past, past, past}, 0},
        // An end exactly at now is free, and the lowest free index wins over an earlier end.
        {{busy(5), now, now - nanoseconds(1), busy(1), busy(1), busy(1), busy(1), busy(1)}, 1},
        // All busy: the earliest end, the lower index winning a tie.
        {{busy(8), busy(3), busy(3), busy(9), busy(4), busy(4), busy(5), busy(6)}, 1},
        {{busy(8), busy(7), busy(6), busy(5), busy(4), busy(3), busy(2), busy(1)}, 7},
    };
    for (const auto& [ends, voice] : cases) EXPECT_EQ(VaultFeedback::chooseVoice(ends, now), voice);
}

TEST_F(Feedback, NineRapidStrikesFillEveryVoiceThenQueueOnTheFirstToEnd) {
    feedback->configure(true, true, true);
    // Voice 3 gets the short confirm cue, so it is the one that ends first.
    const VaultCue cues[] = {VaultCue::form, VaultCue::form, VaultCue::form, VaultCue::confirm,
                             VaultCue::form, VaultCue::form, VaultCue::form, VaultCue::form};
    for (int i = 0; i < 8; ++i) {
        feedback->play(cues[i]);
        EXPECT_EQ(out->queuedBuffers(i), 1) << "strike " << i;
        scheduler.advance(1ms);
    }
    // form: 12,720 frames / 24,000 + 0.06 s = 590 ms; confirm: 7,680 / 24,000 + 0.06 = 380 ms.
    EXPECT_EQ(since(feedback->voiceEnds()[0]), 590ms);
    EXPECT_EQ(since(feedback->voiceEnds()[3]), 383ms);
    EXPECT_EQ(since(feedback->voiceEnds()[7]), 597ms);
    feedback->play(VaultCue::shine);
    EXPECT_EQ(out->queuedBuffers(3), 2);
    EXPECT_EQ(queued(), 9);
    // Queued behind the busy voice: shine's 10,704 frames + 0.06 s = 506 ms after 383 ms.
    EXPECT_EQ(since(feedback->voiceEnds()[3]), 889ms);
}

TEST_F(Feedback, AVoiceEndingExactlyNowIsFree) {
    feedback->configure(true, true, true);
    feedback->play(VaultCue::form);     // voice 0 until 590 ms
    scheduler.advance(1ms);
    feedback->play(VaultCue::confirm);  // voice 1 until 381 ms
    scheduler.advance(589ms);
    ASSERT_EQ(since(clock.steady()), 590ms);
    feedback->play(VaultCue::confirm);
    // Voice 0 is taken although voice 1 ended earlier: an end equal to now counts as free.
    EXPECT_EQ(since(feedback->voiceEnds()[0]), 970ms);
    EXPECT_EQ(since(feedback->voiceEnds()[1]), 381ms);
}

TEST_F(Feedback, WithoutADeviceEverythingIsSilentAndNothingBreaks) {
    test::noSoundServerOnDemand();
    for (const QString& name : kDoorClips) addClip(name, 0.5);
    addClip("welcome-music", 1.0);
    make(AudioOut::Target::device("no-such-device"));
    feedback->configure(true, true, true);
    feedback->play(VaultCue::confirm);
    feedback->playMenuCue(VaultCue::copyPassword);
    feedback->greet();
    feedback->openDoor();
    feedback->enterVault();
    feedback->closeDoor();
    feedback->startTourMusic();
    scheduler.advance(2s);
    for (nanoseconds end : feedback->voiceEnds()) EXPECT_EQ(end, nanoseconds::min());
    EXPECT_TRUE(feedback->clips().empty());
    EXPECT_FALSE(feedback->tourStarted());
    EXPECT_EQ(feedback->remaining(), 0.0);
    EXPECT_FALSE(out->isEngineRunning());
}

TEST_F(Feedback, ConfigureDecidesCuesAndTourMusic) {
    struct Row {
        bool active, effects, music;
        bool cues, musicOn, playing;
    };
    // The audio-preference table: effects and music count only while active.
    const Row rows[] = {
        {true, true, true, true, true, true},
        {true, true, false, true, false, false},
        {true, false, true, false, true, true},
        {true, false, false, false, false, false},
        {false, true, true, false, false, false},
        {false, false, false, false, false, false},
    };
    addClip("welcome-music", 3.0);
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.active << r.effects << r.music);
        make();
        feedback->configure(true, true, true);
        feedback->startTourMusic();
        ASSERT_TRUE(feedback->tourPlayer() && feedback->tourPlayer()->isPlaying());
        scheduler.advance(100ms);
        feedback->configure(r.active, r.effects, r.music);
        EXPECT_EQ(feedback->effectsEnabled(), r.cues);
        EXPECT_EQ(feedback->musicEnabled(), r.musicOn);
        EXPECT_EQ(feedback->tourPlayer()->isPlaying(), r.playing);
        feedback->play(VaultCue::confirm);
        EXPECT_EQ(queued(), r.cues ? 1 : 0);
    }
}

TEST_F(Feedback, TourMusicPausedByConfigureResumesWhereItStopped) {
    addClip("welcome-music", 3.0);
    feedback->configure(true, true, true);
    feedback->startTourMusic();
    const auto player = feedback->tourPlayer();
    ASSERT_TRUE(player && player->isPlaying());
    EXPECT_EQ(player->volume(), 0.32f);
    scheduler.advance(1000ms);
    feedback->configure(false, true, true);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->currentTime(), 1.0);
    scheduler.advance(2000ms);
    EXPECT_DOUBLE_EQ(player->currentTime(), 1.0);
    // Back in front with music on, effects off: the music goes on from 1 s.
    feedback->configure(true, false, true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->currentTime(), 1.0);
    scheduler.advance(500ms);
    EXPECT_DOUBLE_EQ(player->currentTime(), 1.5);
}

TEST_F(Feedback, TourMusicWaitsForMusicAndFadesOutWhenTheTourEnds) {
    addClip("welcome-music", 5.0);
    feedback->startTourMusic();  // music not yet allowed
    const auto player = feedback->tourPlayer();
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->isPlaying());
    feedback->configure(true, false, false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(feedback->tourStarted());
    feedback->configure(true, false, true);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(feedback->tourStarted());
    feedback->startTourMusic();  // already in the tour: nothing new
    EXPECT_EQ(feedback->tourPlayer(), player);

    scheduler.advance(1000ms);
    feedback->finishTourMusic();
    EXPECT_FALSE(feedback->tourActive());
    EXPECT_FALSE(feedback->tourPlayer());
    scheduler.advance(460ms);  // 0.46 s of a 0.9 s fade from 0.32: about half
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->volume(), 0.32f * (1 - 0.46 / 0.9), 0.01);
    scheduler.advance(540ms);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->volume(), 0.0f, 1e-6);
}

TEST_F(Feedback, MissingTourMusicLeavesTheTourSilent) {
    feedback->configure(true, true, true);
    feedback->startTourMusic();
    EXPECT_TRUE(feedback->tourActive());
    EXPECT_FALSE(feedback->tourPlayer());
    feedback->configure(false, true, true);
    feedback->configure(true, true, true);
    feedback->finishTourMusic();
    EXPECT_FALSE(feedback->tourStarted());
}

TEST_F(Feedback, WithEffectsOffOnlyTheMenuCueSoundsThenTheEngineRests) {
    feedback->configure(true, false, true);
    feedback->play(VaultCue::confirm);
    EXPECT_EQ(queued(), 0);
    feedback->playMenuCue(VaultCue::confirm);
    EXPECT_EQ(queued(), 1);
    EXPECT_TRUE(out->isEngineRunning());
    // The rest falls 0.15 s after the cue's 380 ms.
    scheduler.advance(529ms);
    EXPECT_TRUE(out->isEngineRunning());
    scheduler.advance(1ms);
    EXPECT_FALSE(out->isEngineRunning());
    // The next cue starts the engine again before it is queued.
    feedback->playMenuCue(VaultCue::confirm);
    EXPECT_TRUE(out->isEngineRunning());
    EXPECT_EQ(queued(), 1);

    defaults.setValue("vaultEffects", false);
    feedback->playMenuCue(VaultCue::copyPassword);
    EXPECT_EQ(queued(), 1);
}

TEST_F(Feedback, TheQuietRestRearmsWhileSoundPlaysAndYieldsToEffects) {
    feedback->configure(true, false, false);  // a rest at 150 ms
    feedback->playMenuCue(VaultCue::confirm); // sounds until 380 ms; a rest at 530 ms
    scheduler.advance(300ms);
    feedback->playMenuCue(VaultCue::confirm); // voice 1 until 680 ms; a rest at 830 ms
    // The early rests find sound still playing and re-arm for 830 ms.
    scheduler.advance(529ms);
    EXPECT_TRUE(out->isEngineRunning());
    scheduler.advance(1ms);
    EXPECT_FALSE(out->isEngineRunning());
    EXPECT_EQ(feedback->remaining(), 0.0);

    feedback->playMenuCue(VaultCue::confirm);
    scheduler.advance(100ms);
    feedback->configure(true, true, false);
    scheduler.advance(2s);
    EXPECT_TRUE(out->isEngineRunning());
}

TEST_F(Feedback, OpenDoorFallsBackThroughItsClips) {
    struct Row {
        const char* name;
        QStringList present;
        QStringList atOnce, after;
        qsizetype struck;
        std::chrono::milliseconds restAt;
    };
    // The door cue lasts 10,800 frames + 0.06 s = 510 ms; with effects off the engine rests
    // 0.15 s after all sound, the 2 s unlock clip included, has ended.
    const Row rows[] = {
        {"all clips", kDoorClips, {"vault-unlock 0.18"}, {"vault-unlock 0.18", "vault-swing-open 0.16"}, 0, 0ms},
        {"no unlock", {"vault-swing-open", "vault-door"}, {"vault-swing-open 0.16"}, {"vault-swing-open 0.16"}, 0, 0ms},
        {"door only", {"vault-door"}, {"vault-door 0.115"}, {"vault-door 0.115"}, 0, 0ms},
        {"unlock only", {"vault-unlock"}, {"vault-unlock 0.18"}, {"vault-unlock 0.18"}, 1, 2150ms},
        {"none", {}, {}, {}, 1, 660ms},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir(clipDir()).removeRecursively();
        QDir().mkpath(clipDir());
        for (const QString& name : r.present) addClip(name, 2.0);
        make();
        t0 = clock.steady();
        feedback->openDoor();
        EXPECT_EQ(held(), r.atOnce);
        scheduler.advance(219ms);
        EXPECT_EQ(held(), r.atOnce);
        scheduler.advance(1ms);
        EXPECT_EQ(held(), r.after);
        EXPECT_EQ(queued(), r.struck);
        if (r.struck) {
            const nanoseconds struckAt = r.atOnce.isEmpty() ? 0ms : 220ms;
            EXPECT_EQ(since(feedback->voiceEnds()[0]), struckAt + 510ms);
            scheduler.advance(std::chrono::duration_cast<std::chrono::milliseconds>(r.restAt - 1ms - since(clock.steady())));
            EXPECT_TRUE(out->isEngineRunning());
            scheduler.advance(1ms);
            EXPECT_FALSE(out->isEngineRunning());
        }
    }
}

TEST_F(Feedback, UnreadableClipsCountAsMissing) {
    QFile garbage(clipDir() + "/vault-unlock.wav");
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("RIFF....WAVEnot really");
    garbage.close();
    addClip("vault-swing-open", 1.0, 48000);  // not our rate
    QDir().mkpath(clipDir() + "/vault-door.wav");  // a folder
    feedback->openDoor();
    EXPECT_TRUE(held().isEmpty());
    EXPECT_EQ(queued(), 1);
}

TEST_F(Feedback, DoorSoundsFollowTheEffectsSettingAlone) {
    for (const QString& name : kDoorClips) addClip(name, 2.0);
    defaults.setValue("vaultEffects", false);
    feedback->configure(true, true, true);
    feedback->openDoor();
    feedback->enterVault();
    feedback->leaveVault();
    feedback->swingShut();
    feedback->closeDoor();
    scheduler.advance(1s);
    EXPECT_TRUE(held().isEmpty());
    EXPECT_EQ(queued(), 0);

    // And the other way round: effects off in the window, on in the settings.
    defaults.setValue("vaultEffects", true);
    feedback->configure(false, false, false);
    feedback->leaveVault();
    EXPECT_EQ(held(), QStringList{"vault-leave 0.1"});
}

TEST_F(Feedback, TheOtherDoorSoundsAndTheirFallbacks) {
    struct Row {
        const char* name;
        std::function<void(VaultFeedback&)> call;
        QStringList present;
        QStringList expected;
        nanoseconds struck;  // end of the fallback cue on voice 0, or 0 when none
    };
    const Row rows[] = {
        {"enter", &VaultFeedback::enterVault, {"vault-enter"}, {"vault-enter 0.09"}, 0ms},
        // form: 12,720 frames + 0.06 s.
        {"enter fallback", &VaultFeedback::enterVault, {}, {}, 590ms},
        {"close", &VaultFeedback::closeDoor, {"vault-lock"}, {"vault-lock 0.18"}, 0ms},
        // door: 10,800 frames + 0.06 s.
        {"close fallback", &VaultFeedback::closeDoor, {}, {}, 510ms},
        {"leave", &VaultFeedback::leaveVault, {"vault-leave"}, {"vault-leave 0.1"}, 0ms},
        {"leave without clip", &VaultFeedback::leaveVault, {}, {}, 0ms},
        {"swing shut", &VaultFeedback::swingShut, {"vault-swing-shut", "vault-door"}, {"vault-swing-shut 0.14"}, 0ms},
        {"swing shut fallback", &VaultFeedback::swingShut, {"vault-door"}, {"vault-door 0.08"}, 0ms},
        {"swing shut without clips", &VaultFeedback::swingShut, {}, {}, 0ms},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QDir(clipDir()).removeRecursively();
        QDir().mkpath(clipDir());
        for (const QString& name : r.present) addClip(name, 1.0);
        make();
        t0 = clock.steady();
        r.call(*feedback);
        EXPECT_EQ(held(), r.expected);
        EXPECT_EQ(queued(), r.struck > 0ms ? 1 : 0);
        if (r.struck > 0ms) {
            EXPECT_EQ(since(feedback->voiceEnds()[0]), r.struck);
        }
    }
}

TEST_F(Feedback, GreetOffersTheArrivalCueOncePerRun) {
    feedback->configure(true, true, true);
    feedback->greet();
    feedback->greet();
    EXPECT_EQ(queued(), 1);
    // arrival: 11,760 frames + 0.06 s.
    EXPECT_EQ(since(feedback->voiceEnds()[0]), 550ms);

    make();
    feedback->configure(true, false, true);
    feedback->greet();  // silent, but the offer is used up
    feedback->configure(true, true, true);
    feedback->greet();
    EXPECT_EQ(queued(), 0);
}

TEST_F(Feedback, RemainingCountsVoicesAndPlayingClips) {
    addClip("vault-leave", 2.0);
    EXPECT_EQ(feedback->remaining(), 0.0);
    feedback->configure(true, true, true);
    feedback->play(VaultCue::confirm);
    EXPECT_DOUBLE_EQ(feedback->remaining(), 0.38);
    feedback->leaveVault();
    EXPECT_DOUBLE_EQ(feedback->remaining(), 2.0);
    scheduler.advance(500ms);
    // The cue is over; the clip still has 1.5 s.
    EXPECT_DOUBLE_EQ(feedback->remaining(), 1.5);
    scheduler.advance(1500ms);
    EXPECT_EQ(feedback->remaining(), 0.0);
}

TEST_F(Feedback, TheMixedCueIsCapturedToAFileSoxCanRead) {
    feedback->configure(true, true, true);
    feedback->play(VaultCue::confirm);
    scheduler.advance(1000ms);
    out->stop();
    const QString path = dir.filePath("capture.wav");
    const auto audio = WavFile::read(path);
    ASSERT_TRUE(audio.has_value());
    ASSERT_EQ(audio->samples.size(), 24000u);
    // Sample values from the python3 rendering in vault_cue_test.cpp.
    EXPECT_NEAR(audio->samples[100], 0.00495277904f, 1e-9f);
    EXPECT_NEAR(audio->samples[900], -0.0195311047f, 1e-9f);
    EXPECT_EQ(audio->samples[7680], 0.0f);
    EXPECT_EQ(audio->samples[23999], 0.0f);

    test::SoxReport sox;
    ASSERT_NO_FATAL_FAILURE(test::readWithSox(path, sox));
    const QString& i = sox.info;
    EXPECT_TRUE(i.contains(QRegularExpression("Sample Rate\\s+:\\s+24000\\b"))) << i.toStdString();
    EXPECT_TRUE(i.contains(QRegularExpression("Duration\\s+:\\s+00:00:01\\.00 = 24000 samples"))) << i.toStdString();
    const QString& s = sox.stat;
    // The peak of confirm is its negative swing, -0.0299791079 (python3, as above).
    EXPECT_TRUE(s.contains(QRegularExpression("Minimum amplitude:\\s+-0\\.0299(79|80)"))) << s.toStdString();
}

TEST_F(Feedback, EmbeddedClipsAreReadableAndPlayThroughTheMixer) {
    for (const QString& name : kDoorClips + QStringList{"welcome-music"}) {
        SCOPED_TRACE(name.toStdString());
        const auto audio = WavFile::read(QStringLiteral(":/sounds/%1.wav").arg(name));
        ASSERT_TRUE(audio.has_value());
        EXPECT_EQ(audio->sampleRate, AudioMixer::kSampleRate);
        ASSERT_GT(audio->samples.size(), 2400u);
        float peak = 0;
        for (float s : audio->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_LT(std::abs(audio->samples.back()), 1e-3f);
    }
    VaultFeedback embedded(*out, clock, scheduler, defaults);
    embedded.openDoor();
    scheduler.advance(220ms);
    ASSERT_EQ(embedded.clips().size(), 2u);
    EXPECT_EQ(embedded.clips()[0]->source(), ":/sounds/vault-unlock.wav");
    EXPECT_EQ(embedded.clips()[1]->source(), ":/sounds/vault-swing-open.wav");
}

// The process's player plays through the output it was made with, and goes before it: the
// capture is complete once the services are gone.
TEST(SoundServices, ThePlayerPlaysThroughItsOwnOutputAndGoesFirst) {
    QTemporaryDir dir;
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    UserDefaults defaults(dir.filePath("settings.json"), Clock::system());
    defaults.setValue("vaultEffects", true);
    const QString capture = dir.filePath("capture.wav");
    {
        SoundServices services(defaults, clock, scheduler, AudioOut::Target::capture(capture));
        services.feedback().configure(true, true, false);
        services.feedback().play(VaultCue::confirm);
        scheduler.advance(1000ms);
    }
    const auto audio = WavFile::read(capture);
    ASSERT_TRUE(audio.has_value());
    ASSERT_EQ(audio->samples.size(), 24000u);
    // The python3 rendering quoted in TheMixedCueIsCapturedToAFileSoxCanRead.
    EXPECT_NEAR(audio->samples[100], 0.00495277904f, 1e-9f);
}
