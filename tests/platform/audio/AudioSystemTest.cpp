#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

using namespace Brasswick::Engine;

namespace {

// A real application over the shipped content: its event table, its frame loop.
class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystem& Audio() { return app.Audio(); }
    RecordingAudioBackend& Recorder() { return dynamic_cast<RecordingAudioBackend&>(Audio().Backend()); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) app.Tick();
    }

    LogCapture log;
    Application app{SceneTests::ContentDir()};
};

TEST_F(AudioSystemTest, TheShippedTableLoadsCleanly)
{
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_NE(Audio().Table().Find("snapshot:/Lumivell"), nullptr);
    // UTF-8 paths are looked up as they are written.
    EXPECT_NE(Audio().Table().Find("event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_Dechiqueteur"), nullptr);
    for (const char* bus : {"Bus:/", "Bus:/Music", "Bus:/SFX_MASTER", "Bus:/SFX_MASTER/SFX_Fight_Reverb"}) {
        EXPECT_TRUE(Audio().GetBus(bus).IsValid()) << bus;
    }
}

TEST_F(AudioSystemTest, RecordedStartAndFadeOutStop)
{
    EventInstance music = Audio().CreateInstance("event:/Music/M_Music_Explo");
    ASSERT_TRUE(music.IsValid());
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPED);
    app.Tick();
    const std::int64_t startFrame = Time::FrameCount();
    music.Start();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STARTING);
    app.Tick();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::PLAYING);
    const auto played = Recorder().PlayedSince(startFrame);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, "event:/Music/M_Music_Explo");
    EXPECT_EQ(played[0].bus, "Bus:/Music");
    EXPECT_EQ(played[0].frame, startFrame);
    EXPECT_EQ(played[0].instance, music.Id());
    ASSERT_EQ(played[0].parameters.size(), 2u);
    EXPECT_EQ(played[0].parameters[1].first, "Fader");

    // A loop plays on well past its file's length.
    Frames(60);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::PLAYING);
    ASSERT_EQ(Recorder().Playing().count(music.Id()), 1u);
    EXPECT_FLOAT_EQ(Recorder().Playing().at(music.Id()).volume, 1.0f);

    // Release 1.5 s: STOPPING for 45 frames of 1/30 s, the gain ramping down, then STOPPED.
    music.Stop(StopMode::AllowFadeout);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPING);
    Frames(15);  // a third of the release
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPING);
    EXPECT_NEAR(Audio().MixedVolume(music), 2.0f / 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(music.GetVolume(), 1.0f);  // the instance's own volume is untouched
    Frames(29);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPING);
    Frames(1);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_EQ(Recorder().Playing().count(music.Id()), 0u);

    // An immediate stop skips STOPPING; a released, stopped instance goes and its handle turns inert.
    music.Start();
    app.Tick();
    music.Stop(StopMode::Immediate);
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::STOPPED);
    music.Release();
    EXPECT_FALSE(music.IsValid());
    EXPECT_EQ(Audio().LiveInstances(), 0u);
}

TEST_F(AudioSystemTest, OneShotsPlayForTheirLengthThenGo)
{
    // 0.05 s in the table: done within two frames. The unknown-length 3D event plays 1 s.
    Audio().PlayOneShot("event:/UI/M_UI_EnemySelection", glm::vec3(0.0f));
    Audio().PlayOneShot("event:/SFX/M_Sfx_Opportunity", glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(Audio().LiveInstances(), 2u);
    Frames(3);
    EXPECT_EQ(Audio().LiveInstances(), 1u);
    Frames(28);
    EXPECT_EQ(Audio().LiveInstances(), 0u);
}

TEST_F(AudioSystemTest, BusVolumeChain)
{
    EventInstance loop = Audio().CreateInstance("event:/Music/M_Music_Explo");
    loop.Start();
    loop.SetVolume(0.8f);
    Audio().GetBus("Bus:/").SetVolume(0.5f);
    Audio().GetBus("Bus:/Music").SetVolume(0.5f);
    Audio().GetBus("Bus:/SFX_MASTER").SetVolume(0.1f);  // a sibling: no effect on music
    app.Tick();
    EXPECT_NEAR(Audio().MixedVolume(loop), 0.8f * 0.5f * 0.5f, 1e-6f);

    // A "volume" parameter multiplies in; a "none" one does not.
    EXPECT_TRUE(loop.SetParameter("Fader", 0.5f));
    EXPECT_TRUE(loop.SetParameter("Intensity", 0.25f));
    app.Tick();
    EXPECT_NEAR(Audio().MixedVolume(loop), 0.8f * 0.25f * 0.5f, 1e-6f);

    // A playing snapshot halves the music bus; it fades back over its release.
    EventInstance snapshot = Audio().CreateInstance("snapshot:/Lumivell");
    snapshot.Start();
    app.Tick();
    EXPECT_NEAR(Audio().MixedVolume(loop), 0.8f * 0.25f * 0.5f * 0.5f, 1e-6f);
    snapshot.Stop(StopMode::AllowFadeout);
    for (int i = 0; i < 16; ++i) app.Tick();
    EXPECT_EQ(snapshot.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_NEAR(Audio().MixedVolume(loop), 0.8f * 0.25f * 0.5f, 1e-6f);

    // The child reverb bus carries its parent's volume.
    EventInstance hit = Audio().CreateInstance("event:/SFX/M_Sfx_Opportunity");
    hit.Start();
    Audio().GetBus("Bus:/SFX_MASTER/SFX_Fight_Reverb").SetVolume(0.5f);
    app.Tick();
    EXPECT_NEAR(Audio().MixedVolume(hit), 0.5f * 0.1f * 0.5f, 1e-6f);

    // Bad values change nothing; volumes are clamped.
    Audio().GetBus("Bus:/Music").SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(Audio().GetBus("Bus:/Music").GetVolume(), 0.5f);
    loop.SetVolume(3.0f);
    EXPECT_FLOAT_EQ(loop.GetVolume(), 1.0f);
    EXPECT_FALSE(loop.SetParameter("NoSuchParameter", 1.0f));
    float value = -1.0f;
    EXPECT_TRUE(loop.GetParameter("Intensity", value));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FALSE(Audio().GetBus("Bus:/Nope").IsValid());
    EXPECT_FLOAT_EQ(Audio().GetBus("Bus:/Nope").GetVolume(), 0.0f);
}

TEST_F(AudioSystemTest, UnmappedPathIsSilentButValid)
{
    EventInstance missing = Audio().CreateInstance("event:/UI/NotInTheTable");
    ASSERT_TRUE(missing.IsValid());
    missing.Start();
    missing.SetVolume(0.5f);
    missing.Set3DPosition({1.0f, 2.0f, 3.0f});
    app.Tick();
    EXPECT_EQ(missing.GetPlaybackState(), PlaybackState::PLAYING);
    EXPECT_FLOAT_EQ(missing.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Audio().MixedVolume(missing), 0.0f);
    EXPECT_TRUE(Recorder().Playing().empty());
    // In the backend's report, not the game's log.
    EXPECT_EQ(Audio().UnmappedPaths().count("event:/UI/NotInTheTable"), 1u);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    const auto played = Recorder().PlayedSince(0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FALSE(played[0].mapped);
    // Unknown length: it plays 1 s.
    for (int i = 0; i < 30; ++i) app.Tick();
    EXPECT_EQ(missing.GetPlaybackState(), PlaybackState::STOPPED);

    // A failed creation is an inert handle: every call is a no-op.
    EventInstance inert = Audio().CreateInstance("");
    EXPECT_FALSE(inert.IsValid());
    inert.Start();
    inert.Stop(StopMode::AllowFadeout);
    inert.Release();
    EXPECT_EQ(inert.GetPlaybackState(), PlaybackState::STOPPED);
    EXPECT_FLOAT_EQ(inert.GetVolume(), 0.0f);
}

TEST_F(AudioSystemTest, AttachedOneShotFollowsItsObject)
{
    Scene* scene = app.Scenes().CreateScene("AudioTest");
    GameObject* unit = scene->CreateGameObject("Unit");
    unit->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    // The listener at the origin looking down +z: +x is to the right.
    Audio().SetListener(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    Audio().PlayOneShotAttached("event:/SFX/M_Sfx_Opportunity", unit);
    app.Tick();
    ASSERT_EQ(Recorder().Playing().size(), 1u);
    const auto& [id, voice] = *Recorder().Playing().begin();
    EXPECT_NEAR(voice.angle, 90.0f, 1e-3f);
    // min 2, max 40: at 3 the gain is 1 - 1/38.
    EXPECT_NEAR(voice.volume, 1.0f - 1.0f / 38.0f, 1e-5f);

    unit->GetTransform().SetPosition({0.0f, 0.0f, -21.0f});
    app.Tick();
    const auto& moved = Recorder().Playing().at(id);
    EXPECT_NEAR(moved.angle, 180.0f, 1e-3f);
    EXPECT_NEAR(moved.volume, 0.5f, 1e-5f);

    const auto played = Recorder().PlayedSince(0);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].kind, AudioCall::Kind::OneShotAttached);
    EXPECT_EQ(played[0].attachedObject, "Unit");
    EXPECT_EQ(played[0].position, glm::vec3(3.0f, 0.0f, 0.0f));

    // The object goes; the sound plays on where it last was, then ends.
    GameObject::Destroy(unit);
    app.Tick();
    ASSERT_EQ(Recorder().Playing().count(id), 1u);
    EXPECT_NEAR(Recorder().Playing().at(id).volume, 0.5f, 1e-5f);
    for (int i = 0; i < 30; ++i) app.Tick();
    EXPECT_TRUE(Recorder().Playing().empty());
}

TEST_F(AudioSystemTest, RandomPicksDoNotTouchTheGameGenerator)
{
    Random::InitState(7);
    const RandomState before = Random::GetState();
    for (int i = 0; i < 8; ++i) Audio().PlayOneShot("event:/SFX/M_Sfx_Opportunity", glm::vec3(0.0f));
    EXPECT_EQ(Random::GetState(), before);
    // Both files of the event come up.
    std::set<std::string> files;
    for (const auto& [id, voice] : Recorder().Playing()) files.insert(voice.file);
    EXPECT_EQ(files.size(), 2u);
}

} // namespace
