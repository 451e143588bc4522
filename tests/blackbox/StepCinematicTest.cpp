#include "StepFixture.h"

#include "blackbox/StepAnimatorSetSpeed.h"
#include "blackbox/StepPlayableDirectorEvaluate.h"
#include "blackbox/StepPlayableDirectorPause.h"
#include "blackbox/StepPlayableDirectorPlay.h"
#include "blackbox/StepPlayableDirectorResume.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "blackbox/StepUnlockAchievement.h"
#include "framework/Platform/Platform.h"
#include "framework/Platform/UnknownPlatform.h"
#include "framework/Platform/UnknownPlatformConfig.h"
#include "platform/animation/Animator.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/GameObject.h"
#include "platform/timeline/PlayableDirector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::PlayableDirector;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;

// A director playing the sample cutscene (1 s, holding its last frame) on an object with the
// children the cutscene names.
class CinematicSteps : public StepFixture {
public:
    CinematicSteps()
    {
        std::filesystem::copy(SceneTests::ContentDir() / "timelines", content.Path() / "timelines",
                              std::filesystem::copy_options::recursive);
        GameObject* stage = scene->CreateGameObject("Stage");
        lamp = stage->CreateChild("Props")->CreateChild("Lamp");
        lamp->SetActive(false);
        stage->CreateChild("Actor")->AddComponent<Brasswick::Engine::Animator>();
        director = stage->AddComponent<PlayableDirector>();
        EXPECT_TRUE(director->SetTimeline("TestCutscene"));
        Tick();
        log.entries.clear();
    }
    PlayableDirector* director = nullptr;
    GameObject* lamp = nullptr;
};

// What is tested: the play step lasts the director's duration in frame time at most.
// Actions: play the 1 s cutscene plainly; paused from another sub-lane in frame 2; moved to its
// end by its own clock after frame 1; and a director of no length.
// Expected: frame 4 plainly and when paused (the pause does not hold it); frame 3 when the
// director reached its end and is done first; frame 1 for no length.
TEST(CinematicStepsTest, PlayLastsTheDirectorsDurationInFrameTimeOrUntilTheDirectorIsDone)
{
    enum class Twist { None, PausedElsewhere, DirectorAhead, NoLength };
    const struct {
        const char* name;
        Twist twist;
        int frames;
    } cases[] = {
        {"plain", Twist::None, 4},
        {"paused from another sub-lane", Twist::PausedElsewhere, 4},
        {"the director at its end first", Twist::DirectorAhead, 3},
        {"no length", Twist::NoLength, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CinematicSteps fixture;
        PlayableDirector* director = fixture.director;
        if (c.twist == Twist::NoLength) {
            director = fixture.scene->CreateGameObject("Empty")->AddComponent<PlayableDirector>();
        }
        auto play = std::make_shared<Steps::StepPlayableDirectorPlay>(director);
        fixture.Append(play);
        if (c.twist == Twist::PausedElsewhere) {
            auto wait = std::make_shared<Steps::StepShaderGlobalFloat>("_Unused", 0.0f);
            wait->SetWaitTime(0.5f);
            fixture.Append(wait, StepFixture::LAYER::DEFAULT, StepFixture::SUB_LAYER::SUB_LAYER_1);
            fixture.Append(std::make_shared<Steps::StepPlayableDirectorPause>(director), StepFixture::LAYER::DEFAULT,
                           StepFixture::SUB_LAYER::SUB_LAYER_1);
        }
        int frames = 0;
        while (!play->IsCompleted() && frames < 20) {
            fixture.Tick();
            ++frames;
            if (c.twist == Twist::DirectorAhead && frames == 1) director->SetTime(director->Duration());
        }
        EXPECT_EQ(frames, c.frames);
        if (c.twist == Twist::PausedElsewhere) {
            EXPECT_EQ(director->GetState(), PlayableDirector::State::Paused);
            EXPECT_LT(director->Time(), director->Duration());
        }
    }
}

// What is tested: the steps that act once and are done at once.
// Actions: pause, resume and evaluate the director at 0.2 s; set a global shader float; set an
// animation controller's speed; unlock an achievement with a platform service and with none.
// Expected: each is done in frame 1; the director is paused, then playing; the evaluation
// applies the cutscene at 0.2 s (the lamp is on); the shader value and the speed are set; the
// service is asked once, and without a service the stub takes it.
TEST(CinematicStepsTest, PauseResumeEvaluateShaderAnimatorAndAchievementActOnceAndAreDoneAtOnce)
{
    CinematicSteps fixture;
    PlayableDirector* director = fixture.director;
    director->Play();
    auto pause = std::make_shared<Steps::StepPlayableDirectorPause>(director);
    fixture.Append(pause);
    EXPECT_EQ(fixture.FramesUntilDone(*pause), 1);
    EXPECT_EQ(director->GetState(), PlayableDirector::State::Paused);
    auto resume = std::make_shared<Steps::StepPlayableDirectorResume>(director);
    fixture.Append(resume);
    EXPECT_EQ(fixture.FramesUntilDone(*resume), 1);
    EXPECT_EQ(director->GetState(), PlayableDirector::State::Playing);

    director->Stop();
    director->SetTime(0.2);
    fixture.lamp->SetActive(false);  // only the evaluation puts the sequence's state back
    auto evaluate = std::make_shared<Steps::StepPlayableDirectorEvaluate>(director);
    fixture.Append(evaluate);
    EXPECT_EQ(fixture.FramesUntilDone(*evaluate), 1);
    EXPECT_TRUE(fixture.lamp->ActiveSelf());

    auto shader = std::make_shared<Steps::StepShaderGlobalFloat>("_GlobalFade", 0.35f);
    fixture.Append(shader);
    EXPECT_EQ(fixture.FramesUntilDone(*shader), 1);
    EXPECT_EQ(Brasswick::Engine::ShaderGlobals::GetGlobalFloat("_GlobalFade"), 0.35f);
    Brasswick::Engine::ShaderGlobals::Reset();

    auto* animator = fixture.scene->CreateGameObject("Unit")->AddComponent<Brasswick::Engine::Animator>();
    auto speed = std::make_shared<Steps::StepAnimatorSetSpeed>(animator, 0.5f);
    fixture.Append(speed);
    EXPECT_EQ(fixture.FramesUntilDone(*speed), 1);
    EXPECT_EQ(animator->Speed(), 0.5f);

    struct SpyPlatform : Brasswick::Platform::UnknownPlatform {
        std::vector<std::string> unlocked;
        void UnlockAchievement(const Brasswick::Platform::PlatformAchievement& achievement) override
        {
            unlocked.push_back(achievement.title);
        }
    };
    Brasswick::Platform::PlatformAchievement first;
    first.title = "First Blood";
    auto spy = std::make_shared<SpyPlatform>();
    Brasswick::Platform::Platform::Initialize(spy, std::make_shared<Brasswick::Platform::UnknownPlatformConfig>());
    auto unlock = std::make_shared<Steps::StepUnlockAchievement>(first);
    fixture.Append(unlock);
    EXPECT_EQ(fixture.FramesUntilDone(*unlock), 1);
    EXPECT_EQ(spy->unlocked, (std::vector<std::string>{"First Blood"}));
    Brasswick::Platform::Platform::ResetForTests();
    auto stub = std::make_shared<Steps::StepUnlockAchievement>(first);
    fixture.Append(stub);
    EXPECT_EQ(fixture.FramesUntilDone(*stub), 1) << "the stub service ignores it";
    EXPECT_EQ(spy->unlocked.size(), 1u);
    // (The cutscene's trigger on an actor without a controller warns on its own.)
    EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Warning, {"nothing done"}), 0) << fixture.WarningText();
}

// What is tested: the director and animator steps without their subject.
// Actions: play each with a director or controller destroyed after the step was built.
// Expected: each is done in frame 1 with one warning.
TEST(CinematicStepsTest, AStepWhoseDirectorOrControllerIsDestroyedEndsAtOnceWithOneWarning)
{
    CinematicSteps fixture;
    auto* animator = fixture.scene->CreateGameObject("Unit")->AddComponent<Brasswick::Engine::Animator>();
    std::vector<std::shared_ptr<Steps::IStep>> steps{
        std::make_shared<Steps::StepPlayableDirectorPlay>(fixture.director),
        std::make_shared<Steps::StepPlayableDirectorPause>(fixture.director),
        std::make_shared<Steps::StepPlayableDirectorResume>(fixture.director),
        std::make_shared<Steps::StepPlayableDirectorEvaluate>(fixture.director),
        std::make_shared<Steps::StepAnimatorSetSpeed>(animator, 2.0f),
    };
    GameObject::DestroyImmediate(fixture.director->GetGameObject());
    GameObject::DestroyImmediate(animator->GetGameObject());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        fixture.log.entries.clear();
        fixture.Append(steps[i]);
        EXPECT_EQ(fixture.FramesUntilDone(*steps[i]), 1);
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
    }
}

} // namespace
} // namespace BlackboxTests
