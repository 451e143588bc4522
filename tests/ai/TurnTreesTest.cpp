#include "AiFixture.h"

#include "blackbox/Timeline.h"
#include "platform/core/LogType.h"
#include "support/StandInNotes.h"
#include "tasks/battle/TaskBattleTurnPlayAi.h"
#include "tasks/exploration/TaskPlayerInit.h"

#include <gtest/gtest.h>

using namespace AiTests;
using Brasswick::Engine::BehaviourTree;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::SharedInt;
using Brasswick::Engine::TaskStatus;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Cindral::Dungeon::Entities::Player;

namespace {

class TurnTreesTest : public AiFixture {
protected:
    void Dispatch(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task)
    {
        BlackboxManager::StartBlackboxRoutine(AiTests::Dispatch(std::move(task)));
    }
    // A side of the enemy's faction whose definition names `tree` (none when empty).
    std::shared_ptr<Player> SideNaming(const std::string& name, const std::string& tree)
    {
        auto side = std::make_shared<Player>();
        side->name = name;
        side->faction = vexil->faction;
        side->externalBehaviour = tree;
        return side;
    }
    Cindral::Dungeon::Entities::NodePlayer* Created(const std::shared_ptr<Player>& side) const
    {
        for (auto* node : DungeonManager::players) {
            if (node->GetPlayer() == side) return node;
        }
        return nullptr;
    }
};

} // namespace

// What: the AI turn's start, for a tree that is fresh, has finished a run or is switched off.
// Actions: queue a step of four frames on lane 0, dispatch the turn task for the warrior, tick.
// Expected: the tree starts after one frame; its task's step plays after the step lane 0 held.
TEST_F(TurnTreesTest, TurnStartEnablesTheTreeAfterWhatLaneZeroHeld)
{
    struct Case {
        const char* what;
        std::function<void(BehaviourTree*)> before;
        int runs;
    };
    const std::vector<Case> cases = {
        {"a fresh tree", [](BehaviourTree*) {}, 1},
        {"a tree that finished a run",
         [&](BehaviourTree* tree) {
             tree->EnableBehaviour();
             Tick(4);
             ASSERT_EQ(tree->Status(), TaskStatus::Success);
         },
         2},
        {"a tree switched off", [](BehaviourTree* tree) { tree->SetEnabled(false); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourTree* tree = GiveTree(ObjectOf(warrior), "RunTask");
        Variable<SharedInt>(tree, "Updates")->SetValue(1);
        c.before(tree);
        Journal::Clear();
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();

        Dispatch(std::make_shared<TestPresentTask>("before", 4));
        Dispatch(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(warrior));
        EXPECT_FALSE(tree->IsRunning());  // the turn waits a frame first
        Tick(8);

        EXPECT_EQ(Journal::events, (std::vector<std::string>{"before runs @0", "before starts @1", "Act runs @1",
                                                             "before ends @4", "Act starts @4", "Act ends @4"}));
        EXPECT_EQ(tree->Status(), TaskStatus::Success);
        EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), c.runs);
    }
}

// What: an AI turn for a unit that has no tree to run.
// Actions: per case, take the warrior's tree component away or empty it, dispatch its turn.
// Expected: one error naming the unit, the turn ended through the end-turn task, no tree run.
TEST_F(TurnTreesTest, TurnWithoutATreeEndsAtOnce)
{
    struct Case {
        const char* what;
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"no tree component",
         [&] { Brasswick::Engine::GameObject::DestroyImmediate(ObjectOf(warrior)->GetComponent<BehaviourTree>()); }},
        {"an empty tree",
         [&] {
             ObjectOf(warrior)->GetComponent<BehaviourTree>()->SetExternalBehaviour(
                 std::make_shared<Brasswick::Engine::ExternalBehaviour>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!ObjectOf(warrior)->GetComponent<BehaviourTree>()) ObjectOf(warrior)->AddComponent<BehaviourTree>();
        c.prepare();
        warrior->SetEndedTurn(false);
        Cindral::Dungeon::Blackbox::StandInCalls::Clear();
        log.entries.clear();

        Dispatch(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(warrior));
        Tick(4);

        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Warrior", "AI turn ends"}), 1);
        // The ended turn finds no battle laid out on this stage, so the loop stops there.
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 2);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityExecuteEnd]", "the turn loop stops"}), 1)
            << "the turn's end task ran";
        EXPECT_TRUE(StandInNotes::Notes({"TaskBattle"}).empty());
        EXPECT_TRUE(warrior->HasEndedTurn()) << "the turn ended through the end-turn task";
    }
}

// What: an AI turn whose tree fails before its end-turn node.
// Actions: give the warrior a tree whose only nodes fail, dispatch its turn, tick.
// Expected: one error naming the unit and the tree, the turn ended through the end-turn task.
TEST_F(TurnTreesTest, TurnWhoseTreeFailsEndsWithAnErrorNamingUnitAndTree)
{
    BehaviourTree* tree = GiveTree(ObjectOf(warrior), "UnitTargetNoList");
    warrior->SetEndedTurn(false);
    Cindral::Dungeon::Blackbox::StandInCalls::Clear();
    log.entries.clear();

    Dispatch(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskBattleTurnPlayAi>(warrior));
    Tick(6);

    EXPECT_EQ(tree->Status(), TaskStatus::Failure);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Warrior", "UnitTargetNoList", "the turn ends"}), 1);
    EXPECT_TRUE(StandInNotes::Notes({"TaskBattle"}).empty());
    EXPECT_TRUE(warrior->HasEndedTurn()) << "the turn ended through the end-turn task";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"[TaskBattleTurnEntityExecuteEnd]", "the turn loop stops"}), 1)
        << "the turn's end task ran";

    // The next run of the same tree is a new turn: the first turn's handler is gone.
    log.entries.clear();
    tree->EnableBehaviour();
    Tick(3);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"UnitTargetNoList"}), 0);
}

// What: a side created with and without a tree named by its definition.
// Actions: run the side's initialisation for each; tick; then enable the side's tree.
// Expected: the component with the side's settings and a fresh instance, idle until enabled,
// kept in the side's behaviorTree; none without a tree; an empty tree for a broken file.
TEST_F(TurnTreesTest, SideInitialisationGivesTheSideItsTree)
{
    using Cindral::Dungeon::Exploration::Tasks::TaskPlayerInit;
    const auto treeSide = SideNaming("Player_VexilCommand", "Tests/Ai/SideTree");
    const auto twinSide = SideNaming("Player_VexilReserve", "Tests/Ai/SideTree");
    const auto plainSide = SideNaming("Player_VexilStragglers", "");
    const auto brokenSide = SideNaming("Player_VexilBroken", "Tests/Ai/UnknownNode");
    for (const auto& side : {treeSide, twinSide, plainSide, brokenSide}) Dispatch(std::make_shared<TaskPlayerInit>(side));
    Tick(3);

    auto* node = Created(treeSide);
    ASSERT_TRUE(node);
    auto* tree = node->GetGameObject()->GetComponent<BehaviourTree>();
    ASSERT_TRUE(tree);
    EXPECT_EQ(treeSide->behaviorTree.Get(), tree);
    const Brasswick::Engine::BehaviourTreeSettings& settings = tree->Settings();
    EXPECT_FALSE(settings.startWhenEnabled);
    EXPECT_FALSE(settings.pauseWhenDisabled);
    EXPECT_FALSE(settings.restartWhenComplete);
    EXPECT_TRUE(settings.resetValuesOnRestart);
    EXPECT_FALSE(settings.logTaskChanges);
    ASSERT_TRUE(tree->GetExternalBehaviour() && tree->GetExternalBehaviour()->Root());
    EXPECT_NE(tree->GetExternalBehaviour(), twinSide->behaviorTree->GetExternalBehaviour());
    EXPECT_EQ(tree->Status(), TaskStatus::Inactive);

    tree->EnableBehaviour();
    Tick(3);
    EXPECT_EQ(Variable<SharedGameObject>(tree, "Side")->Value().Get(), node->GetGameObject());
    EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ConditionalPlayer>(tree, "Condition")->GetPlayer(), treeSide);

    ASSERT_TRUE(Created(plainSide));
    EXPECT_EQ(Created(plainSide)->GetGameObject()->GetComponent<BehaviourTree>(), nullptr);
    EXPECT_FALSE(plainSide->behaviorTree);

    ASSERT_TRUE(brokenSide->behaviorTree);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Tests/Ai/UnknownNode.json"}), 1);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Player_VexilBroken", "Tests/Ai/UnknownNode"}), 1);
    brokenSide->behaviorTree->EnableBehaviour();
    Tick();
    EXPECT_EQ(brokenSide->behaviorTree->Status(), TaskStatus::Failure);
}
