// The introduction's clip helpers on their own: the caption typing, the planet's whole stages,
// the warp logs' waits and the arrival lines' case. Frames are the headless 1/30 s.

#include "framework/sound/SoundTestSupport.h"

#include "platform/routines/Routine.h"
#include "platform/ui/Label.h"
#include "scene/intro/IntroDialogIntroduiceCharacters.h"
#include "scene/intro/IntroLeaveWarp.h"
#include "scene/intro/IntroTravelWarp.h"
#include "scene/intro/SequenceClipIntroSequence.h"

#include <set>
#include <string>
#include <vector>

namespace SceneClipTests {
namespace {

using namespace Brasswick::Engine;
using Cindral::Scene::IntroDialogIntroduiceCharacters;
using Cindral::Scene::IntroLeaveWarp;
using Cindral::Scene::IntroTravelWarp;
using Cindral::Scene::SequenceClipIntroSequence;

class Runner : public Component {};

class IntroClipsTest : public SoundTests::SoundFixture {};

// What is tested: the caption typing of the introduction.
// Actions: a 40-character caption and an empty one typed, watched every frame.
// Expected: 40 characters are whole after 41 waits of 0.025 s, hidden 1.5 s later; the empty
// caption is hidden 1.525 s after it started.
TEST_F(IntroClipsTest, ACaptionTypesOneLetterEvery25MillisecondsAndHidesOneAndAHalfSecondsLater)
{
    const struct {
        const char* name;
        std::string text;
        double whole;
        double hidden;
    } cases[] = {
        {"40 characters", std::string(40, 'x'), 41 * 0.025, 41 * 0.025 + 1.5},
        {"empty", "", 0.025, 1.525},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = scene->CreateGameObject(c.name);
        auto* label = object->AddComponent<Label>();
        label->SetText(c.text);
        object->SetActive(false);
        auto* runner = scene->CreateGameObject("Runner")->AddComponent<Runner>();
        const double start = Time::TimeSinceStartup();
        runner->StartRoutine(SequenceClipIntroSequence::DisplayTextCenter(label));
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_TRUE(label->Text().empty());
        double wholeAt = -1.0;
        double hiddenAt = -1.0;
        for (int frame = 0; frame < 120 && hiddenAt < 0.0; ++frame) {
            app.Tick();
            const double now = Time::TimeSinceStartup() - start;
            if (wholeAt < 0.0 && label->Text() == c.text && now > 0.0 && !c.text.empty()) wholeAt = now;
            if (!object->ActiveSelf()) hiddenAt = now;
        }
        // Within the frame each moment falls in.
        if (!c.text.empty()) EXPECT_NEAR(wholeAt, c.whole - 0.025, 1.0 / 30.0 + 1e-6) << "the last letter shows with the 40th wait";
        EXPECT_NEAR(hiddenAt, c.hidden, 2.0 / 30.0 + 1e-6);
    }
}

// What is tested: the planet's stages, the logs' waits and the arrival lines.
// Actions: the stage of tweened values from 0 to 6; the wait after each of the 17 logs; the
// three location lines.
// Expected: only whole stages 0..6 (halves to even); waits 1, 1, 1, 0.5 x3, 0.25 x3, then 0.1;
// each line upper-cased.
TEST_F(IntroClipsTest, PlanetStagesLogWaitsAndArrivalLines)
{
    std::set<float> stages;
    for (int i = 0; i <= 600; ++i) stages.insert(IntroDialogIntroduiceCharacters::Stage(6.0f * static_cast<float>(i) / 600.0f));
    EXPECT_EQ(stages, (std::set<float>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(IntroDialogIntroduiceCharacters::Stage(2.5f), 2.0f);
    EXPECT_EQ(IntroDialogIntroduiceCharacters::Stage(3.5f), 4.0f);

    std::vector<float> waits;
    for (int i = 0; i < IntroTravelWarp::kLogCount; ++i) waits.push_back(IntroTravelWarp::LogWait(i));
    const std::vector<float> expected = {1, 1, 1, 0.5f, 0.5f, 0.5f, 0.25f, 0.25f, 0.25f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    EXPECT_EQ(waits, expected);

    EXPECT_EQ(IntroLeaveWarp::UpperLine("Intro/Intro_Leave_Warp_Loc_1"), "LOCATION: CALVARROW.");
    EXPECT_EQ(IntroLeaveWarp::UpperLine("Intro/Intro_Leave_Warp_Loc_2"), "PLANET: VEYLOTH.");
    EXPECT_EQ(IntroLeaveWarp::UpperLine("Intro/Intro_Leave_Warp_Loc_3"), "COORDINATES: 3.141592X1.618034.");
}

} // namespace
} // namespace SceneClipTests
