#include "AiFixture.h"

#include "blackbox/BlackboxRoutine.h"
#include "blackbox/Timeline.h"
#include "platform/core/Application.h"
#include "platform/core/LogType.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

using namespace AiTests;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::SharedInt;
using Brasswick::Engine::TaskStatus;
using Cindral::Dungeon::Blackbox::BlackboxManager;

namespace {

constexpr TaskStatus R = TaskStatus::Running;
constexpr TaskStatus S = TaskStatus::Success;
constexpr TaskStatus F = TaskStatus::Failure;

using ActionTaskTest = AiFixture;

} // namespace

// What: an action's status while the task it started plays, with and without steps, and with
// another task's steps on a character lane meanwhile.
// Actions: enable the unit's tree at frame 0, tick; after frame 1 maybe dispatch the other task.
// Expected: Running from the starting tick on, Success on the frame after the last step ends.
TEST_F(ActionTaskTest, ActionAnswersSuccessOnlyOnceEveryLaneHasPlayed)
{
    struct Case {
        const char* what;
        int updates;
        int otherUpdates;  // the other task's step on lane 100000, dispatched after frame 1
        std::vector<TaskStatus> statuses;
        std::vector<std::string> journal;
    };
    const std::vector<Case> cases = {
        {"a task that ends at once", 0, 0, {R, S, S}, {"Act runs @1"}},
        {"a task with a step of two frames", 2, 0, {R, R, S, S}, {"Act runs @1", "Act starts @2", "Act ends @3"}},
        {"another task's longer step meanwhile", 2, 4, {R, R, R, R, S, S},
         {"Act runs @1", "other runs @1", "Act starts @2", "other starts @2", "Act ends @3", "other ends @5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Journal::Clear();
        BehaviourTree* tree = GiveTree(ObjectOf(warrior), "RunTask");
        Variable<SharedInt>(tree, "Updates")->SetValue(c.updates);
        auto* act = NodeNamed<Brasswick::Engine::BehaviourNode>(tree, "Act");
        ASSERT_TRUE(act);
        tree->EnableBehaviour();

        Tick();
        std::vector<TaskStatus> statuses{act->Status()};
        // The task began inside the tick that started the node: its step is queued already.
        EXPECT_EQ(BlackboxManager::GetTimeline()->IsEmpty(), c.updates == 0);
        if (c.otherUpdates > 0) {
            auto other = std::make_shared<TestPresentTask>("other", c.otherUpdates);
            other->SetStepLayer(Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::GetCharacterLayer(0));
            BlackboxManager::StartBlackboxRoutine(Dispatch(other));
        }
        for (TaskStatus status : Statuses(*act, static_cast<int>(c.statuses.size()) - 1)) statuses.push_back(status);

        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(Journal::events, c.journal);
        EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 1);
    }
}

// What: the pre-checks of a unit's action on a tree whose object is no unit.
// Actions: run the action tree on a side's object with an empty unit variable.
// Expected: Failure in the first tick, no task run, nothing left on the routine stack.
TEST_F(ActionTaskTest, FailedPreCheckStartsNothing)
{
    BehaviourTree* tree = GiveTree(DungeonManager::players.front()->GetGameObject(), "RunTask");
    const std::size_t stacked = BlackboxManager::GetRoutine()->GetRoutines().size();
    tree->EnableBehaviour();
    Tick();

    EXPECT_EQ(tree->Status(), F);
    EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 0);
    EXPECT_TRUE(Journal::events.empty());
    EXPECT_EQ(BlackboxManager::GetRoutine()->GetRoutines().size(), stacked);
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
}

// What: a second run of an action whose first run completed.
// Actions: run the tree to Success, enable it again, tick.
// Expected: the second run starts a new task and answers Running first, not the old Success.
TEST_F(ActionTaskTest, ReRunStartsANewTaskWithoutEarlySuccess)
{
    BehaviourTree* tree = GiveTree(ObjectOf(warrior), "RunTask");
    auto* act = NodeNamed<Cindral::Dungeon::AI::ActionTask>(tree, "Act");
    ASSERT_TRUE(act);
    tree->EnableBehaviour();
    Tick(5);
    ASSERT_EQ(tree->Status(), S);
    ASSERT_TRUE(act->TaskCompleted());

    tree->EnableBehaviour();
    Tick();
    EXPECT_EQ(act->Status(), R);
    EXPECT_EQ(act->CheckTask(), R);
    EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 2);
    Tick(3);
    EXPECT_EQ(tree->Status(), S);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"Act runs @1", "Act starts @2", "Act ends @3", "Act runs @6",
                                                         "Act starts @7", "Act ends @8"}));
}

// What: the end-turn pattern, a routine that marks its node completed and then restarts the
// task manager on a clean stack, dropping the completion routine.
// Actions: run the end-turn tree; its routine waits a frame, completes, starts the clean task.
// Expected: Success at the node's next update, the clean task runs, every dropped routine freed.
TEST_F(ActionTaskTest, EndTurnPatternSucceedsAndFreesTheDroppedRoutines)
{
    BehaviourTree* tree = GiveTree(ObjectOf(warrior), "EndTurn");
    auto* endTurn = NodeNamed<Cindral::Dungeon::AI::ActionTask>(tree, "EndTurn");
    ASSERT_TRUE(endTurn);
    tree->EnableBehaviour();

    EXPECT_EQ(Statuses(*endTurn, 3), (std::vector<TaskStatus>{R, S, S}));
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"clean runs @2", "clean starts @3", "clean ends @3"}));
    EXPECT_EQ(Journal::liveRoutines, 0);
}

// What: a node destroyed while its task still plays.
// Actions: start the action, stop the tree and give it a new instance while the step plays.
// Expected: the step plays out; the late completion touches nothing (clean under ASan).
TEST_F(ActionTaskTest, CompletionAfterTheNodeIsGoneChangesNothing)
{
    BehaviourTree* tree = GiveTree(ObjectOf(warrior), "RunTask");
    Variable<SharedInt>(tree, "Updates")->SetValue(3);
    tree->EnableBehaviour();
    Tick();
    ASSERT_EQ(tree->Status(), R);

    tree->DisableBehaviour();
    GiveTree(ObjectOf(warrior), "RunTask");
    Tick(6);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"Act runs @1", "Act starts @2", "Act ends @4"}));
    EXPECT_TRUE(BlackboxManager::GetTimeline()->IsEmpty());
    EXPECT_TRUE(BlackboxManager::GetRoutine()->GetRoutines().empty());
    EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 0);
}

// What: an action ticking where there is no task manager (outside a battle).
// Actions: run the end-turn tree on an object of a scene without a task manager.
// Expected: Failure and one error naming the tree and the node; nothing started.
TEST(ActionTaskOutsideBattleTest, ActionWithoutTaskManagerFails)
{
    LogCapture log;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    ASSERT_TRUE(Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds));
    ASSERT_TRUE(RegisterAll(nodes));
    Brasswick::Engine::Application app{SceneTests::ContentDir()};
    auto* object = app.Scenes().CreateScene("Hub")->CreateGameObject("Clerk");
    auto* tree = object->AddComponent<Brasswick::Engine::BehaviourTree>();
    const auto asset = Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), "Tests/Ai/EndTurn", nodes, kinds);
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    tree->SetExternalBehaviour(asset->Instantiate());
    ASSERT_EQ(BlackboxManager::GetRoutine(), nullptr);
    tree->EnableBehaviour();
    app.Tick();

    EXPECT_EQ(tree->Status(), F);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"EndTurn", "no task manager"}), 1);
    EXPECT_EQ(Journal::liveRoutines, 0);
}
