#include "StepFixture.h"

#include "blackbox/StepCallback.h"
#include "blackbox/StepFmodEventInstanceSetParameterValue.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepFmodEventInstanceStopBattleMusic.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"
#include "framework/Utils/TimeManager.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepFmodEventInstanceStartMusicPreparationFight.h"
#include "timelines/StepSoundStartOrrivaxLiftFalling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Brasswick::Sound::FmodEventInstance;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
using Kind = AudioCall::Kind;

// The shipped sound catalogue with the recording backend, the music configuration, and a
// main camera; the mission's sound registry and the time manager only where a test asks.
class SoundSteps : public StepFixture {
public:
    explicit SoundSteps(bool withRegistry = false, bool withTimeManager = true, bool withCamera = true)
    {
        std::filesystem::copy(SceneTests::ContentDir() / "audio", content.Path() / "audio",
                              std::filesystem::copy_options::recursive);
        app->Audio().LoadTable();
        if (withRegistry) scene->CreateGameObject("Sounds")->AddComponent<Brasswick::Sound::SoundLibrary>();
        scene->CreateGameObject("Music")->AddComponent<Brasswick::Sound::FmodConfig>();
        if (withTimeManager) scene->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        if (withCamera) scene->CreateGameObject("MainCamera")->AddComponent<Brasswick::Engine::Camera>()->isMain = true;
        Tick();  // the configuration starts
        Recorder().Clear();
        log.entries.clear();
    }
    Brasswick::Engine::RecordingAudioBackend& Recorder()
    {
        return dynamic_cast<Brasswick::Engine::RecordingAudioBackend&>(app->Audio().Backend());
    }
    // The recorded calls of a kind, as "path@frame" (with "^object" for attached one-shots).
    std::vector<std::string> Calls(Kind kind)
    {
        std::vector<std::string> found;
        for (const AudioCall& call : Recorder().Calls()) {
            if (call.kind != kind) continue;
            std::string text = call.path + "@" + std::to_string(call.frame);
            if (!call.attachedObject.empty()) text += "^" + call.attachedObject;
            found.push_back(text);
        }
        return found;
    }
    std::string Frame(int offset = 0) const { return "@" + std::to_string(Brasswick::Engine::Time::FrameCount() + offset); }
};

// What is tested: the instance steps reach their instance, each in its first frame.
// Actions: start with a fade of 0, set "Intensity" to 0.7 at once, stop without a fade.
// Expected: the event starts, the parameter holds 0.7, the event stops, each done in frame 1;
// a missing instance gives one warning and ends too.
TEST(SoundStepsTest, InstanceStepsReachTheInstanceInTheirFirstFrame)
{
    SoundSteps fixture;
    FmodEventInstance music("event:/Music/M_Music_Explo");
    auto start = std::make_shared<Steps::StepFmodEventInstanceStart>(&music, 0.0f);
    fixture.Append(start);
    EXPECT_EQ(fixture.FramesUntilDone(*start), 1);
    EXPECT_EQ(fixture.Calls(Kind::Start), (std::vector<std::string>{"event:/Music/M_Music_Explo" + fixture.Frame()}));

    auto parameter = std::make_shared<Steps::StepFmodEventInstanceSetParameterValue>(&music, "Intensity", 0.7f, 0.0f);
    fixture.Append(parameter);
    EXPECT_EQ(fixture.FramesUntilDone(*parameter), 1);
    const auto parameters = fixture.Recorder().Calls().back().parameters;
    EXPECT_EQ(fixture.Recorder().Calls().back().kind, Kind::Parameter);
    EXPECT_NE(std::find(parameters.begin(), parameters.end(), std::pair<std::string, float>("Intensity", 0.7f)),
              parameters.end());

    auto stop = std::make_shared<Steps::StepFmodEventInstanceStop>(&music, 0.0f);
    fixture.Append(stop);
    EXPECT_EQ(fixture.FramesUntilDone(*stop), 1);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();

    for (std::shared_ptr<Steps::IStep> missing : std::vector<std::shared_ptr<Steps::IStep>>{
             std::make_shared<Steps::StepFmodEventInstanceStart>(nullptr, 1.0f),
             std::make_shared<Steps::StepFmodEventInstanceStop>(nullptr, 1.0f),
             std::make_shared<Steps::StepFmodEventInstanceSetParameterValue>(nullptr, "Intensity", 1.0f, 0.0f)}) {
        fixture.log.entries.clear();
        fixture.Append(missing);
        EXPECT_EQ(fixture.FramesUntilDone(*missing), 1);
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
    }
}

// What is tested: the battle music switches.
// Actions: with the exploration and a pre-battle track playing, start the battle music; then
// stop it with a fade of 0; then start the pre-battle music and the lift's ambience.
// Expected: the battle track starts and both other tracks begin fading out in the same frame
// (their stops land 2 s and 3 s on); the battle track stops; the pre-battle and lift steps
// reach the registry; each step is done in frame 1.
TEST(SoundStepsTest, BattleMusicStartsThroughTheConfigurationAndStopsTheOtherMusicInTheSameFrame)
{
    SoundSteps fixture(true);
    auto* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    sounds->StartExploMusic();
    sounds->StartMusicPreparationFight();
    fixture.Tick(60);
    fixture.Recorder().Clear();
    FmodEventInstance fight("event:/Music/M_Music_Fight");
    auto start = std::make_shared<Steps::StepFmodEventInstanceStartBattleMusic>(fight, 0.0f);
    fixture.Append(start);
    EXPECT_EQ(fixture.FramesUntilDone(*start), 1);
    const std::int64_t frame = Brasswick::Engine::Time::FrameCount();
    EXPECT_TRUE(fight.IsPlaying());
    EXPECT_LT(sounds->M_Music_Explo_1.Volume(), 1.0f) << "fading out from that frame";
    EXPECT_LT(sounds->M_Music_Preparation_Fight_1.Volume(), 1.0f);
    fixture.Tick(16);
    // Fades that began in the step's frame: 2 s is that frame and 7 more, 3 s that and 11 more.
    const std::string explo = "@" + std::to_string(frame + 7);
    const std::string prepared = "@" + std::to_string(frame + 11);
    EXPECT_EQ(fixture.Calls(Kind::StopFadeOut),
              (std::vector<std::string>{"event:/Music/M_Music_Explo" + explo, "event:/Music/M_Music_Explo_2" + explo,
                                        "event:/Music/M_Music_Explo_3" + explo, "event:/Music/M_Music_Explo_4" + explo,
                                        "event:/Music/M_Music_Preparation_Fight" + prepared,
                                        "event:/Music/M_Music_Preparation_Fight" + prepared}));

    auto stop = std::make_shared<Steps::StepFmodEventInstanceStopBattleMusic>(0.0f);
    fixture.Append(stop);
    EXPECT_EQ(fixture.FramesUntilDone(*stop), 1);
    EXPECT_FALSE(fight.IsPlaying());
    EXPECT_FALSE(Brasswick::Sound::FmodConfig::HasBattleMusic());

    fixture.Recorder().Clear();
    auto preparation = std::make_shared<Steps::StepFmodEventInstanceStartMusicPreparationFight>();
    auto lift = std::make_shared<Steps::StepSoundStartOrrivaxLiftFalling>();
    fixture.Append(preparation);
    fixture.Append(lift);
    EXPECT_EQ(fixture.FramesUntilDone(*lift), 1);
    EXPECT_TRUE(preparation->IsCompleted());
    EXPECT_TRUE(sounds->ambOrrivaxLiftFalling.IsPlaying() || sounds->ambOrrivaxLiftFalling.IsStarting());
    EXPECT_EQ(fixture.Calls(Kind::Start).size(), 2u) << "a pre-battle track and the lift's ambience";
}

// What is tested: the registry steps without a registry.
// Actions: play the pre-battle and lift steps with no sound registry.
// Expected: each ends in frame 1 with one warning.
TEST(SoundStepsTest, RegistryStepsWithoutARegistryEndAtOnceWithOneWarning)
{
    SoundSteps fixture;
    for (std::shared_ptr<Steps::IStep> step : std::vector<std::shared_ptr<Steps::IStep>>{
             std::make_shared<Steps::StepFmodEventInstanceStartMusicPreparationFight>(),
             std::make_shared<Steps::StepSoundStartOrrivaxLiftFalling>()}) {
        fixture.log.entries.clear();
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
    }
}

// What is tested: the one-shot steps, plain, attached and delayed.
// Actions: play a plain one-shot, an empty path, an attached one delayed 0.5 s followed on its
// sub-lane by a callback, a delayed one at 0.5 s and at 0.
// Expected: the plain one attaches to the main camera; the empty path plays nothing; every step
// is done in frame 1; the callback behind the attached one runs in that same frame and the
// sound follows 0.5 s (2 frames) later on its target; the delayed ones play through the time
// manager on the main camera, the one at 0 in its own frame.
TEST(SoundStepsTest, OneShotsPlayNowOrThroughTheTimeManagerAndNeverHoldTheirSubLane)
{
    SoundSteps fixture;
    GameObject* unit = fixture.scene->CreateGameObject("Unit");
    const std::string click = "event:/UI/M_UI_Click";

    auto plain = std::make_shared<Steps::StepFmodEventPlayOneShot>(click, 0.5f);
    auto empty = std::make_shared<Steps::StepFmodEventPlayOneShot>("");
    fixture.Append(plain);
    fixture.Append(empty);
    EXPECT_EQ(fixture.FramesUntilDone(*empty), 1);
    EXPECT_EQ(fixture.Calls(Kind::OneShotAttached), (std::vector<std::string>{click + fixture.Frame() + "^MainCamera"}));

    fixture.Recorder().Clear();
    auto attached = std::make_shared<Steps::StepFmodEventPlayOneShotAttached>(click, unit);
    EXPECT_EQ(&attached->SetDelay(0.5f), attached.get());
    std::int64_t nextStartedAt = 0;
    auto next = std::make_shared<Steps::StepCallback>([&] { nextStartedAt = Brasswick::Engine::Time::FrameCount(); });
    fixture.Append(attached);
    fixture.Append(next);
    EXPECT_EQ(fixture.FramesUntilDone(*attached), 1);
    const std::int64_t frame = Brasswick::Engine::Time::FrameCount();
    EXPECT_EQ(nextStartedAt, frame) << "the next step of the sub-lane starts in the same frame";
    EXPECT_TRUE(fixture.Calls(Kind::OneShotAttached).empty());
    fixture.Tick(2);
    EXPECT_EQ(fixture.Calls(Kind::OneShotAttached), (std::vector<std::string>{click + "@" + std::to_string(frame + 2) + "^Unit"}));

    fixture.Recorder().Clear();
    auto delayed = std::make_shared<Steps::StepFmodEventPlayOneShotDelayed>(click, 0.5f);
    auto atOnce = std::make_shared<Steps::StepFmodEventPlayOneShotDelayed>(click, 0.0f);
    fixture.Append(delayed);
    fixture.Append(atOnce, StepFixture::LAYER::CHARACTER_1);
    EXPECT_EQ(fixture.FramesUntilDone(*delayed), 1);
    EXPECT_TRUE(atOnce->IsCompleted());
    EXPECT_EQ(fixture.Calls(Kind::OneShotAttached), (std::vector<std::string>{click + fixture.Frame() + "^MainCamera"}));
    fixture.Tick(2);
    EXPECT_EQ(fixture.Calls(Kind::OneShotAttached).size(), 2u);
    EXPECT_EQ(fixture.Calls(Kind::OneShotAttached)[1], click + fixture.Frame() + "^MainCamera");
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();
}

// What is tested: one-shots without what they need.
// Actions: without a time manager, play a delayed one at 0 and an attached one delayed 0.5 s;
// without a main camera, a plain one; and an attached one whose target goes during its delay.
// Expected: nothing is played, every step is done in frame 1, one warning for each missing
// service; an attached one at no delay still plays without a time manager.
TEST(SoundStepsTest, OneShotsWithoutATimeManagerACameraOrTheirTargetAreDropped)
{
    const std::string click = "event:/UI/M_UI_Click";
    {
        SCOPED_TRACE("no time manager");
        SoundSteps fixture(false, false);
        GameObject* unit = fixture.scene->CreateGameObject("Unit");
        auto delayed = std::make_shared<Steps::StepFmodEventPlayOneShotDelayed>(click, 0.0f);
        auto attached = std::make_shared<Steps::StepFmodEventPlayOneShotAttached>(click, unit);
        attached->SetDelay(0.5f);
        fixture.Append(delayed);
        fixture.Append(attached);
        EXPECT_EQ(fixture.FramesUntilDone(*attached), 1);
        fixture.Tick(4);
        EXPECT_TRUE(fixture.Calls(Kind::OneShotAttached).empty());
        EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Warning, {"time manager"}), 2) << fixture.WarningText();
        auto now = std::make_shared<Steps::StepFmodEventPlayOneShotAttached>(click, unit);
        fixture.Append(now);
        EXPECT_EQ(fixture.FramesUntilDone(*now), 1);
        EXPECT_EQ(fixture.Calls(Kind::OneShotAttached), (std::vector<std::string>{click + fixture.Frame() + "^Unit"}));
    }
    {
        SCOPED_TRACE("no main camera");
        SoundSteps fixture(false, true, false);
        auto plain = std::make_shared<Steps::StepFmodEventPlayOneShot>(click);
        fixture.Append(plain);
        EXPECT_EQ(fixture.FramesUntilDone(*plain), 1);
        EXPECT_TRUE(fixture.Calls(Kind::OneShotAttached).empty());
        EXPECT_TRUE(fixture.Calls(Kind::OneShot).empty());
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
    }
    {
        SCOPED_TRACE("the target goes during the delay");
        SoundSteps fixture;
        GameObject* unit = fixture.scene->CreateGameObject("Unit");
        auto attached = std::make_shared<Steps::StepFmodEventPlayOneShotAttached>(click, unit);
        attached->SetDelay(0.5f);
        fixture.Append(attached);
        EXPECT_EQ(fixture.FramesUntilDone(*attached), 1);
        GameObject::DestroyImmediate(unit);
        fixture.Tick(4);
        EXPECT_TRUE(fixture.Calls(Kind::OneShotAttached).empty());
        EXPECT_TRUE(fixture.Calls(Kind::OneShot).empty());
    }
}

} // namespace
} // namespace BlackboxTests
