// The data-net look's steps on the real timeline, 0.25 s frames (0.125 s where a fade is
// followed halfway), over the shipped configuration (its two post-processing volumes) and the
// shipped battle camera rig (its data-net particles).

#include "ScreenStepsFixture.h"

#include "framework/Libraries/PostProcessLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/tweens/Tweens.h"
#include "timelines/StepLumivellActivate.h"
#include "timelines/StepLumivellDeactivate.h"
#include "timelines/StepLumivellDisable.h"
#include "timelines/TweenConfig.h"
#include "ui/battle/UILumivellParticles.h"

#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
using Brasswick::Engine::PostProcessVolume;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::Libraries::PostProcessLibrary;

class DataNetLookStepsTest : public ScreenStepsFixture {
protected:
    void SetUp() override
    {
        ScreenStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
        const PostProcessLibrary* library = PostProcessLibrary::Instance();
        ASSERT_NE(library, nullptr);
        normal = library->DefaultVolume();
        lumivell = library->LumivellVolume();
        ASSERT_TRUE(normal && lumivell) << "the shipped configuration holds both volumes";
        particles = Cindral::Dungeon::Battle::BattleManager::ContainerCamera()
                        ->GetGameObject()
                        ->GetComponentInChildren<Cindral::Dungeon::UI::UILumivellParticles>(true);
        ASSERT_NE(particles, nullptr) << "the shipped battle camera rig holds the data-net particles";
    }

    struct Look {
        float slider;
        float normalWeight;
        float lumivellWeight;
    };
    Look Now() const { return {ShaderGlobals::GetGlobalFloat("Lumivellslider"), normal->weight, lumivell->weight}; }
    void ExpectLook(Look expected, const char* when) const
    {
        SCOPED_TRACE(when);
        const Look now = Now();
        EXPECT_NEAR(now.slider, expected.slider, 1e-5f);
        EXPECT_NEAR(now.normalWeight, expected.normalWeight, 1e-5f);
        EXPECT_NEAR(now.lumivellWeight, expected.lumivellWeight, 1e-5f);
    }
    bool ParticlesOn() const { return particles->GetGameObject()->ActiveSelf(); }
    static std::size_t Tweening() { return Brasswick::Engine::Tweens::Engine()->ActiveCount(); }
    // Each of the three shared ids held by exactly one running tween: killing them kills three.
    static int KillLookTweens()
    {
        int killed = 0;
        for (auto id : {Steps::TweenConfig::ID::TWEEN_ADJUST_COLOR, Steps::TweenConfig::ID::TWEEN_DEFAULT_POST_PROCESS_WEIGHT,
                        Steps::TweenConfig::ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT}) {
            killed += Brasswick::Engine::Tweens::KillById(static_cast<int>(id));
        }
        return killed;
    }

    PostProcessVolume* normal = nullptr;
    PostProcessVolume* lumivell = nullptr;
    Cindral::Dungeon::UI::UILumivellParticles* particles = nullptr;
};

// What is tested: the data-net look faded in, out, reset and faded in twice, from the normal
// look, on 0.125 s frames.
// Actions: per row, the steps each on their lane at their frame; then 1 s more.
// Expected: every step is done in its first frame (the lane goes on) and the look is as the
//   row says: in, the slider and the data-net weight reach 1 and the default weight 0 after
//   0.4 s, the particles on; out 0.2 s later, the slider turns back from about halfway and the
//   normal look is reached 0.4 s after, no tween of the fade-in left; a reset mid-fade gives the
//   normal look at once and keeps it, the particles left on; twice in a row ends as once.
TEST_F(DataNetLookStepsTest, TheLookFadesInAndOutOverItsTimeAndResetsAtOnce)
{
    enum class Then { NOTHING, OUT, RESET, IN };
    const auto make = [](Then step) -> std::shared_ptr<IStep> {
        switch (step) {
        case Then::OUT: return std::make_shared<Steps::StepLumivellDeactivate>();
        case Then::RESET: return std::make_shared<Steps::StepLumivellDisable>();
        default: return std::make_shared<Steps::StepLumivellActivate>();
        }
    };
    struct Row {
        const char* what;
        // The second step and the frame (from 1) it is queued in, after the fade-in of frame 1.
        Then second;
        int secondFrame;
        Look end;
        bool particlesOn;
    };
    const Row rows[] = {
        {"in", Then::NOTHING, 0, {1.0f, 0.0f, 1.0f}, true},
        {"in, then out 0.25 s later", Then::OUT, 3, {0.0f, 1.0f, 0.0f}, false},
        {"in, then reset mid-fade", Then::RESET, 3, {0.0f, 1.0f, 0.0f}, true},
        {"in twice", Then::IN, 2, {1.0f, 0.0f, 1.0f}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // From the normal look, particles off.
        Append(make(Then::RESET));
        Tick();
        particles->GetGameObject()->SetActive(false);
        ExpectLook({0.0f, 1.0f, 0.0f}, "the normal look");

        EXPECT_EQ(FrameDone(make(Then::IN)), 1);
        EXPECT_TRUE(ParticlesOn());
        for (int frame = 2; frame <= 12; ++frame) {
            if (row.second != Then::NOTHING && frame == row.secondFrame) {
                const float halfway = Now().slider;
                if (row.second == Then::OUT) {
                    EXPECT_GT(halfway, 0.2f);
                    EXPECT_LT(halfway, 0.95f) << "partway after 0.25 s";
                }
                const std::size_t running = Tweening();
                EXPECT_EQ(FrameDone(make(row.second)), 1);
                if (row.second == Then::RESET) ExpectLook({0.0f, 1.0f, 0.0f}, "at once");
                if (row.second == Then::OUT) {
                    EXPECT_EQ(Tweening(), running) << "three new tweens in place of the fade-in's three";
                    Tick();
                    ++frame;
                    EXPECT_LT(Now().slider, halfway) << "turns back from where it had reached";
                    EXPECT_GT(Now().slider, 0.0f);
                }
                continue;
            }
            Tick();
        }
        ExpectLook(row.end, "1.5 s later");
        EXPECT_EQ(ParticlesOn(), row.particlesOn);
        EXPECT_EQ(KillLookTweens(), 0) << "the fades are over";
    }
    EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
}

// What is tested: the fade's time and its shared ids.
// Actions: fade in; look at 0.25 s and 0.5 s; fade in again at 0.25 s.
// Expected: partway at 0.25 s, full at 0.5 s (the fade lasts 0.4 s); a second fade-in replaces
//   the three tweens of the first, one tween per id.
TEST_F(DataNetLookStepsTest, AFadeLastsFourTenthsOfASecondAndANewOneReplacesTheOldByItsIds)
{
    Append(std::make_shared<Steps::StepLumivellDisable>());
    Tick();
    Append(std::make_shared<Steps::StepLumivellActivate>());
    Tick(2);
    const Look partway = Now();
    EXPECT_GT(partway.slider, 0.0f);
    EXPECT_LT(partway.slider, 1.0f);
    EXPECT_GT(partway.normalWeight, 0.0f);
    EXPECT_LT(partway.lumivellWeight, 1.0f);
    const std::size_t running = Tweening();
    Append(std::make_shared<Steps::StepLumivellActivate>());
    Tick();
    EXPECT_EQ(Tweening(), running) << "each id held by the newest fade only";
    EXPECT_GE(Now().slider, partway.slider) << "from where the first had reached";
    EXPECT_EQ(KillLookTweens(), 3);

    Append(std::make_shared<Steps::StepLumivellActivate>());
    Tick(4);
    ExpectLook({1.0f, 0.0f, 1.0f}, "after 0.5 s");
}

// What is tested: a configuration whose data-net volume field names no volume.
// Actions: point the field at an absent child; fade in; play 0.5 s.
// Expected: one error naming the field; the rest of the look fades in all the same.
TEST_F(DataNetLookStepsTest, AVolumeFieldNamingNothingIsOneErrorAndTheRestFades)
{
    auto* library = PostProcessLibrary::Instance();
    const std::string shipped = library->lumivellPostProcess;
    library->lumivellPostProcess = "Nowhere";
    Append(std::make_shared<Steps::StepLumivellActivate>());
    Tick(4);
    library->lumivellPostProcess = shipped;
    EXPECT_EQ(log->Count(LogType::Error, {"PostProcessLibrary.lumivellPostProcess", "Nowhere"}), 1) << log->Text();
    EXPECT_EQ(log->Count(LogType::Error), 1);
    EXPECT_NEAR(Now().slider, 1.0f, 1e-5f);
    EXPECT_NEAR(Now().normalWeight, 0.0f, 1e-5f);
    EXPECT_NEAR(Now().lumivellWeight, 0.0f, 1e-5f) << "the volume the field no longer names is left alone";
    EXPECT_TRUE(ParticlesOn());
}

} // namespace
} // namespace TimelineTests
