// The revive action: the risen unit's life and cells, and its reanimation on the lane.

#include "actions/LifeActionFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionINodeDestroyableRevive.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilDeathlessNerrow.h"
#include "entities/VexilDeathlessNerrowDataBase.h"
#include "entities/renderers/NodeRendererVexilRevivable.h"
#include "grid/GridNode.h"
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"
#include "timelines/StepNodeRendererVexilRevivableRevive.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "platform/render/ParticleSystem.h"
#include "vfx/VFX.h"

#include <gtest/gtest.h>

#include <optional>

namespace BattleActionTests {
namespace {

using namespace Actions;

class ReviveActionTest : public LifeActionFixture {
protected:
    // A downed risen warrior whose cells were freed, with a health maximum of `max`.
    Entities::NodeVexilWarrior* Downed(int max)
    {
        auto* risen = SpawnRisen(true);
        Entities::EntityLife& life = *risen->GetLife();
        life.SetMax(TYPE::HEALTH, max);
        life.Set(TYPE::HEALTH, 0);
        for (Grids::GridNode* cell : risen->GetGridNodes()) cell->SetWalkable(true, false);
        return risen;
    }
    static bool Blocked(Entities::INode& unit)
    {
        for (Grids::GridNode* cell : unit.GetGridNodes()) {
            if (cell->Walkable()) return false;
        }
        return !unit.GetGridNodes().empty();
    }
};

// What is tested: the health a revival gives, and what it changes besides.
// Actions: revive a downed warrior (maximum 7) without an override and with overrides 0, 5 and 9.
// Expected: 3 (half of 7 rounded down), 1, 5, 7; its cells blocked again; the revival counted once.
TEST_F(ReviveActionTest, ARevivalSetsHealthBlocksTheCellsAndCountsOnce)
{
    struct Row {
        std::optional<int> override;
        int health;
    };
    for (const Row& row : {Row{std::nullopt, 3}, Row{0, 1}, Row{5, 5}, Row{9, 7}}) {
        SCOPED_TRACE(row.override ? std::to_string(*row.override) : "no override");
        auto* risen = Downed(7);
        const int revived = risen->GetRevivedTimes();
        Add(std::make_shared<ActionINodeDestroyableRevive>(risen, row.override));
        app->Tick();  // the path graph takes its updates
        EXPECT_EQ(risen->GetLife()->Get(TYPE::HEALTH), row.health);
        EXPECT_TRUE(Blocked(*risen));
        EXPECT_EQ(risen->GetRevivedTimes(), revived + 1);
    }
}

// What is tested: the reanimation's presentation, in order, and its pacing.
// Actions: lay the animated revivable construct down (its death played, its downed effect on),
// revive it, play the lane.
// Expected: the sound, its renderer's revival (the downed effect stops; a renderer it lacks
// is left out), the marker hidden, the reanimation animation, 2 s, the normal bar, the turn
// list; the normal bar only once the animation has ended and 2 s have passed.
TEST_F(ReviveActionTest, TheReanimationPlaysInOrderAndWaitsForItsAnimation)
{
    auto* nerrow = units.Spawn<Entities::VexilDeathlessNerrow>(
        *app, content.Named<Entities::VexilDeathlessNerrowDataBase>("VexilDeathlessNerrow_Default"), "Nerrow",
        grid->GetNode(5, 7), vexil);
    ASSERT_NE(nerrow, nullptr);
    Animate(*nerrow);
    // The construct's downed effect lives on its model.
    Brasswick::Rendering::NodeRenderer3D* renderer = nerrow->GetNodeRenderer();
    renderer->GetModels().front()->GetGameObject()->AddComponent<Entities::NodeRendererVexilRevivable>();
    renderer->RefreshData(false);
    auto* part = renderer->Get<Entities::NodeRendererVexilRevivable>();
    ASSERT_NE(part, nullptr);
    part->Dead();
    ASSERT_TRUE(part->Vfx() && part->Vfx()->IsPlaying());
    Brasswick::Engine::Animator* animator = nerrow->GetNodeRenderer()->GetModels().front()->Animator();
    ASSERT_NE(animator, nullptr);
    animator->SetTrigger("Death");
    lanes.Frames(*app, 70);
    ASSERT_EQ(animator->CurrentStateName(), "Dead");
    nerrow->GetLife()->Set(TYPE::HEALTH, 0);
    audio->Clear();
    StandInCalls::Clear();

    Add(std::make_shared<ActionINodeDestroyableRevive>(nerrow, std::nullopt));
    std::vector<std::string> kinds;
    for (const auto& entry : lanes.Lane(LAYER::CHARACTER_1)) kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"StepFmodEventPlayOneShot", "StepNodeRendererVexilRevivableRevive",
                                               "StepHUDINodeDestroyableReanimateHide", "StepINodeAnimateState", "StepWait",
                                               "StepHUDINodeDestroyableHealthSetStateNormal", "StepUITurnEntitiesRefresh"}));
    const auto revive = lanes.Of<Timelines::StepNodeRendererVexilRevivableRevive>();
    ASSERT_EQ(revive.size(), 1u);
    EXPECT_EQ(revive[0].As<Timelines::StepNodeRendererVexilRevivableRevive>()->GetPart(), part);
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepWait", "StepHUDINodeDestroyableReanimateHide"}),
              (std::vector<std::string>{"StepHUDINodeDestroyableReanimateHide Nerrow", "StepWait 2"}));

    lanes.Frames(*app, 10);
    EXPECT_EQ(Played(), (std::vector<std::string>{"event:/SFX/M_Vexil_Reanimate_2D"}));
    EXPECT_FALSE(part->Vfx()->Particles().front()->IsEmitting()) << "the downed effect stopped";
    EXPECT_EQ(animator->CurrentStateName(), "Reanimate");
    // The animation lasts 1 s, then 2 s of wait.
    const auto normal = lanes.Of<Timelines::StepHUDINodeDestroyableHealthSetStateNormal>();
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].Text(), "StepHUDINodeDestroyableHealthSetStateNormal Nerrow");
    const auto refresh = lanes.Of<Timelines::StepUITurnEntitiesRefresh>();
    ASSERT_EQ(refresh.size(), 1u);
    lanes.Frames(*app, 60);
    EXPECT_FALSE(normal[0].step->IsCompleted());
    EXPECT_FALSE(refresh[0].step->IsCompleted());
    lanes.Frames(*app, 40);
    EXPECT_TRUE(normal[0].step->IsCompleted());
    EXPECT_TRUE(refresh[0].step->IsCompleted());
}

// What is tested: a revival of a unit without life.
// Actions: revive a bare warrior node.
// Expected: one error naming it, nothing queued.
TEST_F(ReviveActionTest, ARevivalOfAUnitWithoutLifeIsAnError)
{
    auto* bare = Lifeless();
    LogCapture log;
    Add(std::make_shared<ActionINodeDestroyableRevive>(bare, std::nullopt));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"ActionINodeDestroyableRevive: Lifeless has no life"}), 1);
    EXPECT_TRUE(lanes.All().empty());
}

} // namespace
} // namespace BattleActionTests
