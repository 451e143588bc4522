#include "ActionNodesFixture.h"

#include "blackbox/BlackboxManager.h"
#include "data/ISkill.h"
#include "data/SkillData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Named rather than anonymous: the test files of a batch are compiled as one.
namespace SpecialActionsTestFile {

using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Exploration::DungeonManager;

class SpecialActionsTest : public ActionNodesFixture {
protected:
    void SetUp() override
    {
        ActionNodesFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Place(Kind::Warrior, {5, 5});
        ASSERT_TRUE(unit);
        jump = Give(*unit, "Test Ai Sentinel Jump");
        ASSERT_NE(jump, nullptr);
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }
    int Points() const { return unit->GetNodePlayer()->GetNodePlayerData()->tacticalPoint; }
    int Uses() const { return jump->GetData() ? jump->GetData()->nbUseTotal : -1; }

    NodeControllable* unit = nullptr;
    Cindral::Dungeon::Data::ISkill* jump = nullptr;
};

// What: the jump action carries its plan's destination to the jump, and refuses a plan it cannot
// jump with before anything starts.
// Actions: per row, run the jump tree on the warrior at (5, 5) with the row's plan to its result.
// Expected: the row's status; the warrior on the plan's last cell and the skill used once, or
//           still on its cell with nothing paid.
TEST_F(SpecialActionsTest, TheJumpLandsOnThePlansDestinationOrFailsUntouched)
{
    struct Row {
        const char* what;
        const char* tree;
        Plan plan;
        TaskStatus result;
        Cell landed;
    };
    const std::vector<Row> rows{
        {"a move plan to (7, 6)", "ActionSentinelJump", Along({{5, 5}, {6, 6}, {7, 6}}), S, {7, 6}},
        {"a plan without a move destination", "ActionSentinelJump", On(unit, unit), F, {5, 5}},
        {"a move with no cell", "ActionSentinelJump", Along({}), F, {5, 5}},
        {"no plan variable", "ActionSentinelJumpWithoutPlan", nullptr, F, {5, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const int usesBefore = Uses();
        const int pointsBefore = Points();
        EXPECT_EQ(RunToResult(*unit, row.tree, row.plan, 3000), row.result);
        EXPECT_EQ(unit->GetGridNode(), At(row.landed));
        EXPECT_EQ(unit->GetPosition(), At(row.landed)->Position());
        if (row.result == S) {
            EXPECT_EQ(Uses(), usesBefore + 1);
            EXPECT_LT(Points(), pointsBefore) << "the jump is paid";
        } else {
            EXPECT_EQ(Uses(), usesBefore) << "nothing started";
            EXPECT_EQ(Points(), pointsBefore);
            EXPECT_TRUE(TimelineEmpty());
        }
        Move(*unit, {5, 5});
        for (auto* side : DungeonManager::players) side->GetNodePlayerData()->tacticalPoint = 5;
    }
}

// What: the sprint and the swarm focus run their tasks and report as those go.
// Actions: run the sprint tree on the warrior; run the focus tree with and without a swarm unit
//          in its variable.
// Expected: Running with the row's task live after the first update, then Success; nothing paid
//           by the sprint; without a swarm the focus fails at once.
TEST_F(SpecialActionsTest, TheSprintAndTheSwarmFocusRunTheirTasks)
{
    NodeControllable* mites = Place(Kind::Mite, {8, 8});
    ASSERT_TRUE(mites);
    struct Row {
        const char* what;
        const char* tree;
        NodeControllable* actor;
        Brasswick::Engine::GameObject* mite;
        std::vector<TaskStatus> first;
        std::string task;
    };
    const std::vector<Row> rows{
        {"sprint", "ActionUseSprint", unit, nullptr, {R}, "TaskSkillKyrathiSprint"},
        {"focus on the swarm", "ActionMitesFocus", unit, mites->GetGameObject(), {R}, "TaskINodeControllable"},
        {"focus without a swarm", "ActionMitesFocus", unit, nullptr, {F}, ""},
        {"focus on a unit that is not a swarm", "ActionMitesFocus", unit, unit->GetGameObject(), {F}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BehaviourTree* tree = GiveTree(*row.actor, row.tree);
        if (auto variable = tree->GetExternalBehaviour()->GetVariable<Brasswick::Engine::SharedGameObject>("Mite")) {
            variable->SetValue(row.mite);
        }
        auto* act = NodeNamed<Brasswick::Engine::BehaviourNode>(tree, "Act");
        ASSERT_NE(act, nullptr);
        tree->EnableBehaviour();
        Tick();
        EXPECT_EQ(std::vector<TaskStatus>{act->Status()}, row.first);
        if (!row.task.empty()) {
            EXPECT_NE(BlackboxManager::LogTasks().find(row.task), std::string::npos) << BlackboxManager::LogTasks();
            for (int frame = 0; frame < 1200 && act->Status() == R; ++frame) Tick();
            EXPECT_EQ(act->Status(), S);
        }
        EXPECT_EQ(Points(), 5) << "nothing paid";
        for (int frame = 0; frame < 600 && !TimelineEmpty(); ++frame) Tick();
    }
}

} // namespace SpecialActionsTestFile
