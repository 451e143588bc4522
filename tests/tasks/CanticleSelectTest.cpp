#include "tasks/SkillBarFixture.h"

#include "support/CanticleWindowPlayer.h"

#include "data/SkillBehaviourTask.h"
#include "data/SkillData.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "hub/Canticle.h"
#include "platform/scene/GameObject.h"
#include "tasks/unitturn/TaskINodeSkillableSkillCanticleSelectExecute.h"
#include "timelines/StepUICognitionPointsSpend.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace SkillBarTests {
namespace {

using ::testing::ElementsAre;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::UnitTurn::Tasks::TaskINodeSkillableSkillCanticleSelectExecute;

// A kind of commander derived from the commander class.
class CommanderVariant : public Entities::NodeForgewright {};

// The sample battle of the skill bar with the commander holding the invocation skill of the
// turn-interface content (two prayer powers, 2 cognition points), one prayer power used already.
class CanticleSelectTest : public SkillBarFixture {
protected:
    void SetUp() override
    {
        SkillBarFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "turnui");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        invocation = Give("Test Turn Invocation");
        ASSERT_NE(invocation, nullptr);
        used = content.Named<Cindral::Hub::Canticle>("Canticle_Yssalune");
        player = CanticleWindowPlayer::In(*scene);
        DungeonManager::canticlesUsed = DungeonManager::CanticleList{used};
        // The spends read with their side and amount: "StepUICognitionPointsSpend Side Cindral 2".
        using Cindral::Dungeon::Timelines::StepUICognitionPointsSpend;
        lanes.Describe<StepUICognitionPointsSpend>([](const StepUICognitionPointsSpend& step) {
            const Entities::NodePlayer* side = step.GetSide();
            return (side ? side->GetGameObject()->Name() : std::string("(none)")) + " " + std::to_string(step.GetAmount());
        });
    }
    void TearDown() override
    {
        DungeonManager::Clean();
        SkillBarFixture::TearDown();
    }

    // The skill's execution from its template, for the owner, run through the window's answer
    // and the prayer until the timeline is empty.
    void Run(Entities::INodeSkillable* owner, bool emptyList = false)
    {
        auto execution = std::dynamic_pointer_cast<TaskINodeSkillableSkillCanticleSelectExecute>(
            invocation->GetBehaviourTask()->GetTaskExecute());
        ASSERT_NE(execution, nullptr);
        execution->Setup(owner, invocation);
        if (emptyList) execution->SetCanticles({});
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(execution));
        Frame(8);
        for (int frame = 0; frame < 300 && !(Layer() && Timeline()->IsEmpty()); ++frame) Frame();
    }

    Data::ISkill* invocation = nullptr;
    CanticleWindowPlayer* player = nullptr;
    std::shared_ptr<Cindral::Hub::Canticle> used;
};

// What is tested: a prayer power chosen through the skill plays before the skill is paid, and
// does not count as a use of the mission's prayer powers.
// Actions: run the skill's execution for the commander.
// Expected: the choice of the skill's two powers with use and base off and the commander
// praying, the first power played (its prayer redrawing the turn list); then the use counted, 2
// points spent and the turn list refreshed; the used list
// unchanged; a fresh control pass for the commander.
TEST_F(CanticleSelectTest, AChosenPowerPlaysBeforeTheSkillIsPaid)
{
    Run(commander);

    EXPECT_THAT(Notes({"TaskCanticleChoose"}),
                ElementsAre("TaskCanticleChoose Canticle_CiphrantHarvest,Canticle_Hushmere use=false base=false commander=Aldren",
                            "TaskCanticleChoose activate Canticle_CiphrantHarvest"));
    // The spend reached the lane after the power was played.
    const auto& all = Cindral::Dungeon::Blackbox::StandInCalls::Notes();
    const auto played = std::find(all.begin(), all.end(), "TaskCanticleChoose activate Canticle_CiphrantHarvest");
    ASSERT_NE(played, all.end());
    const auto spends = lanes.Of<Cindral::Dungeon::Timelines::StepUICognitionPointsSpend>();
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_GT(spends.front().notesBefore, static_cast<std::size_t>(played - all.begin()));
    // The prayer redraws the turn order once, the skill's end again after the payment.
    EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepUICognitionPointsSpend", "StepUITurnEntitiesRefresh"}),
                ElementsAre("StepUITurnEntitiesRefresh", "StepUICognitionPointsSpend Side Cindral 2", "StepUITurnEntitiesRefresh"));
    EXPECT_EQ(invocation->GetData()->nbUseInTurn, 1);
    EXPECT_EQ(invocation->GetData()->nbUseInFight, 1);
    ASSERT_TRUE(DungeonManager::canticlesUsed.has_value());
    EXPECT_THAT(*DungeonManager::canticlesUsed, ElementsAre(used));
    ASSERT_NE(Layer(), nullptr) << "the end of the skill gives control back";
}

// What is tested: closing the choice, or having nothing to offer, ends the skill unpaid.
// Actions: run the execution with the player closing the window; then with nothing to offer,
// where no window opens.
// Expected: the close (no window at all for nothing), no payment (counters and points
// untouched, no refresh), control back.
TEST_F(CanticleSelectTest, ClosingTheChoiceEndsTheSkillUnpaid)
{
    const struct {
        const char* what;
        bool emptyList;
        std::vector<std::string> notes;
    } cases[] = {
        {"closed", false,
         {"TaskCanticleChoose Canticle_CiphrantHarvest,Canticle_Hushmere use=false base=false commander=Aldren", "TaskCanticleChoose closed"}},
        {"nothing to offer", true, {}},
    };
    player->answer = CanticleWindowPlayer::ANSWER::CLOSE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandInCalls::Clear();
        lanes.Clear();
        Run(commander, c.emptyList);

        EXPECT_THAT(Notes({"TaskCanticleChoose"}), ::testing::ElementsAreArray(c.notes));
        EXPECT_THAT(lanes.TextsOf(std::vector<std::string>{"StepUICognitionPointsSpend", "StepUITurnEntitiesRefresh"}), ElementsAre());
        EXPECT_EQ(invocation->GetData()->nbUseInTurn, 0);
        EXPECT_EQ(invocation->GetData()->nbUseInFight, 0);
        EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint, 5);
        ASSERT_NE(Layer(), nullptr) << "the end of the skill gives control back";
    }
}

// What is tested: only an owner of exactly the commander class prays.
// Actions: run the execution, its window closed, for the enemy warrior and for a derived
// commander kind.
// Expected: no praying commander for either.
TEST_F(CanticleSelectTest, OnlyAnExactCommanderPrays)
{
    Brasswick::Engine::GameObject* object = scene->CreateGameObject("Variant");
    object->AddComponent<Entities::Node>();
    object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
    auto* variant = object->AddComponent<CommanderVariant>();
    player->answer = CanticleWindowPlayer::ANSWER::CLOSE;
    for (Entities::INodeSkillable* owner : {static_cast<Entities::INodeSkillable*>(warrior),
                                            static_cast<Entities::INodeSkillable*>(variant)}) {
        StandInCalls::Clear();
        Run(owner);
        EXPECT_THAT(Notes({"TaskCanticleChoose "}), ::testing::Contains(::testing::EndsWith("commander=none")));
    }
}

} // namespace
} // namespace SkillBarTests
