// The support the action tests stand on: the queued draws, the lane reader over the real
// timeline, and the battle scene with its libraries, camera rig, animated units and recorded
// sounds.

#include "support/BattleActionFixture.h"

#include "blackbox/StepCameraShake.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepWait.h"
#include "entities/Node.h"
#include "platform/core/Random.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace BattleActionTests {
namespace {

using Brasswick::Engine::Random;

TEST(QueuedRandomTest, AnswersEachDrawInOrderAndFailsOnADrawLeftOrMissing)
{
    {
        QueuedRandom draws({{2, 1}, {3, 0}, {3, 2}, {1, 0}});
        EXPECT_EQ(Random::Range(0, 2), 1);
        // 0 of [0, 3) is a raw value the generator would reject as biased: still answered.
        EXPECT_EQ(Random::Range(0, 3), 0);
        EXPECT_EQ(Random::Range(0, 3), 2);
        EXPECT_EQ(Random::Range(0, 1), 0);
        EXPECT_EQ(draws.Taken(), 4u);
    }
    EXPECT_NONFATAL_FAILURE(
        {
            QueuedRandom draws({{2, 0}, {3, 1}});
            Random::Range(0, 2);
        },
        "1 queued draw(s) not made: range [0, 3) 1");
    EXPECT_NONFATAL_FAILURE(
        {
            QueuedRandom draws({{2, 0}});
            Random::Range(0, 2);
            Random::Range(0, 2);
        },
        "1 draw(s) made past the queued 1");
    EXPECT_NONFATAL_FAILURE(QueuedRandom({{2, 2}}), "cannot answer 2");
}

using ActionSupportTest = BattleActionFixture;

TEST_F(ActionSupportTest, TheLaneReaderListsStepsByLaneSubLaneClassAndArguments)
{
    // Steps appended by a task on two lanes and a sub-lane read back in order, each once, also
    // after they played.
    OneActionTask host(nullptr);
    host.SetStepLayer(LAYER::CHARACTER_2);
    host.AppendStep(std::make_shared<Blackbox::Steps::StepWait>(1.0f));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(commander, 2.5f);
    text->SetLine("HUD/ActionCritical", {1.0f, 0.0f, 0.0f, 1.0f}).SetInstant();
    host.AppendStep(text);
    host.AppendStep(std::make_shared<Blackbox::Steps::StepCameraShake>(Battle::BattleManager::ContainerCamera(), 0.6f),
                    LAYER::CHARACTER_3, SUB_LAYER::SUB_LAYER_1);
    lanes.Frames(*app, 60);

    ASSERT_EQ(lanes.All().size(), 3u);
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_2),
              (std::vector<std::string>{"StepWait 1", "StepHUDINodeTextInfoShow Aldren 2.5 | 1: HUD/ActionCritical (1, 0, 0, 1)"}));
    EXPECT_FALSE(lanes.Lane(LAYER::CHARACTER_2)[0].instant);
    EXPECT_TRUE(lanes.Lane(LAYER::CHARACTER_2)[1].instant);
    const auto shake = lanes.Lane(LAYER::CHARACTER_3, SUB_LAYER::SUB_LAYER_1);
    ASSERT_EQ(shake.size(), 1u);
    EXPECT_EQ(shake[0].Text(), "StepCameraShake 0.6");
    EXPECT_NE(shake[0].As<Blackbox::Steps::StepCameraShake>()->GetCamera(), nullptr);
}

TEST_F(ActionSupportTest, TheSceneGivesEffectsMaterialsAnimatedUnitsAndRecordedSounds)
{
    // The libraries name effects that exist, the units' clips raise the hit pair and the
    // death's end on their node, and a one-shot is recorded by path.
    const auto* effects = Brasswick::Libraries::VFXLibrary::Instance();
    for (const std::string& path : {effects->bloodDamage, effects->impactDeformation, effects->blinkShifting}) {
        Blackbox::Steps::StepVFXPlay<Effects::VFX> step(path, glm::vec3(0.0f));
        EXPECT_NE(step.GetVfx(), nullptr) << path;
    }
    const auto* screens = Brasswick::Libraries::UIDungeonLibrary::Instance();
    EXPECT_FALSE(screens->matPostFXHurt.empty());
    EXPECT_FALSE(screens->matPostFXHurtVexil.empty());

    Animate(*warrior);
    Entities::Node* node = warrior->Get();
    ASSERT_NE(node, nullptr);
    for (auto* model : warrior->GetNodeRenderer()->GetModels()) model->Animator()->SetTrigger("Attack_Melee");
    Frames(30);
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit"));
    EXPECT_TRUE(node->CheckTriggerEvent("Attack_Hit_End"));
    for (auto* model : warrior->GetNodeRenderer()->GetModels()) model->Animator()->SetTrigger("Death");
    Frames(40);
    EXPECT_TRUE(node->CheckTriggerEvent("Death_End"));

    OneActionTask host(nullptr);
    host.AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>("event:/SFX/M_Sfx_Critical_2d"));
    Frames(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"event:/SFX/M_Sfx_Critical_2d"}));
}

} // namespace
} // namespace BattleActionTests
