/*
 * Tests the music channels of a scene component reached through static calls, and the volume
 * control of a mixer bus. The config component becomes the instance on its first frame, so most
 * cases create it and run one frame before starting anything. It keeps plain pointers to event
 * wrappers that the tests own, one for music and one for battle music. Fades advance with the
 * frames, at 30 a second, and the results are read from the wrappers, the bus and the recorded
 * audio calls.
 */
#include "SoundTestSupport.h"

#include "framework/sound/FmodBusInstance.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"

#include <memory>

namespace SoundTests {
namespace {

using Brasswick::Sound::FmodBusInstance;
using Brasswick::Sound::FmodConfig;
using Brasswick::Sound::FmodEventInstance;
using Engine::AudioCall;

constexpr const char* kExplo = "event:/Music/M_Music_Explo";
constexpr const char* kPreparation = "event:/Music/PreparationFight1";
constexpr const char* kFight = "event:/Music/M_Music_Fight";

class FmodConfigTest : public SoundFixture {
protected:
    FmodConfig* MakeConfig() { return scene->CreateGameObject("Config")->AddComponent<FmodConfig>(); }
};

TEST_F(FmodConfigTest, TheInstanceIsSetOnTheFirstFrameAndNothingPlaysBefore)
{
    FmodEventInstance explo(kExplo);
    FmodEventInstance fight(kFight);
    FmodConfig* config = MakeConfig();
    // The static calls that follow run without an instance and must do nothing at all: no sound
    // starts, no stop is sent and no channel is filled.
    EXPECT_EQ(FmodConfig::Instance(), nullptr) << "not at creation";
    FmodConfig::StartMusic(explo, 0.0f);
    FmodConfig::StartBattleMusic(fight, 0.0f);
    FmodConfig::StopBattleMusic(0.0f);
    FmodConfig::StopMusic(0.0f);
    EXPECT_FALSE(FmodConfig::HasBattleMusic());
    EXPECT_TRUE(Recorder().PlayedSince(0).empty());
    EXPECT_EQ(CountCalls(AudioCall::Kind::Stop, kExplo) + CountCalls(AudioCall::Kind::Stop, kFight), 0);

    Frames(1);
    EXPECT_EQ(FmodConfig::Instance(), config);
    FmodConfig::StartBattleMusic(fight, 0.0f);
    EXPECT_TRUE(FmodConfig::HasBattleMusic());
    // The channel holds the address of the caller's wrapper, not a copy, so the wrapper has to
    // outlive its use or clear itself from the channel.
    EXPECT_EQ(config->battleMusic, &fight);
    // The fight wrapper is still alive here, yet the query must answer false, because the channel
    // went away with the instance.
    Engine::GameObject::DestroyImmediate(config->GetGameObject());
    EXPECT_FALSE(FmodConfig::HasBattleMusic());
}

TEST_F(FmodConfigTest, StartMusicHandsOverWithTheFadeAndTheChannelsAreIndependent)
{
    FmodEventInstance explo(kExplo);
    FmodEventInstance preparation(kPreparation);
    FmodEventInstance fight(kFight);
    MakeConfig();
    Frames(1);

    FmodConfig::StartMusic(explo, 1.0f);
    Seconds(1.0f);
    FmodConfig::StartBattleMusic(fight, 0.0f);
    EXPECT_TRUE(FmodConfig::HasBattleMusic());
    FmodConfig::StartMusic(preparation, 1.0f);
    // Half of the 1 s fade. The default easing is already past its midpoint by then, so the
    // outgoing music is below 0.5 and the incoming one above it.
    Frames(15);
    EXPECT_LT(explo.Volume(), 0.5f);
    EXPECT_GT(preparation.Volume(), 0.5f);
    // Now 31 frames in all, one more than the 30 the fade lasts, so the old music's stop has been
    // sent.
    Frames(16);
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kExplo), 1);
    EXPECT_FLOAT_EQ(preparation.Volume(), 1.0f);
    EXPECT_TRUE(fight.IsPlaying()) << "starting a music leaves the battle music alone";

    FmodConfig::StopBattleMusic(0.0f);
    EXPECT_FALSE(FmodConfig::HasBattleMusic());
    EXPECT_FALSE(fight.IsPlaying());
    EXPECT_TRUE(preparation.IsPlaying()) << "and stopping it leaves the music alone";
    FmodConfig::StopMusic(1.0f);
    Frames(31);
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kPreparation), 1);
    FmodConfig::StopMusic(1.0f);  // no music: nothing to stop
    EXPECT_EQ(FmodConfig::Instance()->music, nullptr);
}

TEST_F(FmodConfigTest, RestartingTheCurrentMusicKillsItsStopAndFadesInAgain)
{
    FmodEventInstance explo(kExplo);
    MakeConfig();
    Frames(1);
    FmodConfig::StartMusic(explo, 0.0f);
    Frames(2);
    // Drops the first start from the record, so the count of one below belongs to the restart
    // alone.
    Recorder().Clear();
    FmodConfig::StartMusic(explo, 1.0f);
    EXPECT_FLOAT_EQ(explo.Volume(), 0.0f) << "the fade-in starts over from silence";
    EXPECT_EQ(CountCalls(AudioCall::Kind::Start, kExplo), 1);
    // Twice the length of the fade. A stop left over from handing the music over to itself would
    // have landed by now and silenced it.
    Seconds(2.0f);
    EXPECT_EQ(CountCalls(AudioCall::Kind::StopFadeOut, kExplo), 0);
    EXPECT_FLOAT_EQ(explo.Volume(), 1.0f);
    EXPECT_TRUE(explo.IsPlaying());
}

TEST_F(FmodConfigTest, AWrapperDestroyedWhileCurrentIsNoLongerCurrent)
{
    MakeConfig();
    Frames(1);
    auto explo = std::make_unique<FmodEventInstance>(kExplo);
    auto fight = std::make_unique<FmodEventInstance>(kFight);
    FmodConfig::StartMusic(*explo, 0.0f);
    FmodConfig::StartBattleMusic(*fight, 0.0f);
    // The config still points at both wrappers when they are destroyed. Their end must empty the
    // channels, or the stops and frames below would reach freed memory.
    explo.reset();
    fight.reset();
    EXPECT_EQ(FmodConfig::Instance()->music, nullptr);
    EXPECT_FALSE(FmodConfig::HasBattleMusic());
    FmodConfig::StopMusic(1.0f);
    FmodConfig::StopBattleMusic(1.0f);
    Frames(31);
}

TEST_F(FmodConfigTest, ABusSetsItsVolumeAtOnceOrTweenedAndAnUnknownOneIsInert)
{
    FmodBusInstance music("Bus:/Music");
    ASSERT_TRUE(music.IsValid());
    EXPECT_EQ(music.GetEventPath(), "Bus:/Music");
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    // A second handle to the same bus, so the checks read what has been applied to the mixer and
    // not a value kept in the wrapper.
    const Engine::AudioBus bus = app.Audio().GetBus("Bus:/Music");
    music.SetVolume(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(bus.GetVolume(), 0.5f);
    music.SetVolume(0.0f, 1.0f);
    Frames(15);
    EXPECT_GT(bus.GetVolume(), 0.0f);
    EXPECT_LT(bus.GetVolume(), 0.5f);
    // A new set kills the running tween.
    music.SetVolume(0.8f, 0.0f);
    // Together with the 15 frames before, this passes the end of the 1 s tween towards 0. Had that
    // tween survived, the volume would read 0 and not 0.8.
    Frames(20);
    EXPECT_FLOAT_EQ(bus.GetVolume(), 0.8f);

    // Emptied before the wrapper is made, so the single warning counted at the end is the one for
    // the unknown path, and the volume calls add none.
    log.entries.clear();
    Recorder().Clear();
    FmodBusInstance missing("Bus:/NoSuchBus");
    EXPECT_FALSE(missing.IsValid());
    missing.SetVolume(0.2f, 0.0f);
    missing.SetVolume(0.2f, 1.0f);
    // Long enough for a 1 s tween to have run to its end, so a delayed write to the missing bus
    // would be recorded too.
    Frames(31);
    EXPECT_TRUE(Recorder().Calls().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Bus:/NoSuchBus"}), 1);
}

} // namespace
} // namespace SoundTests
