#include "AiFixture.h"

#include "ai/ActionTaskInstance.h"
#include "ai/MiteArea.h"
#include "ai/MiteDestination.h"
#include "ai/SharedListMiteDestination.h"
#include "ai/SharedMiteDestination.h"
#include "grid/BFSGridNode.h"
#include "grid/GridPath.h"

#include <gtest/gtest.h>

using namespace AiTests;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::SharedInt;
using Brasswick::Engine::TaskStatus;
using Cindral::Dungeon::AI::NodeRef;
using Cindral::Dungeon::Entities::INodeDestroyable;
namespace AI = Cindral::Dungeon::AI;

namespace {

class SharedPlansTest : public AiFixture {
protected:
    static NodeRef<INodeDestroyable> Target(Cindral::Dungeon::Entities::INode* unit)
    {
        return NodeRef<INodeDestroyable>(dynamic_cast<INodeDestroyable*>(unit));
    }
};

} // namespace

// What: a plan handed from the node that writes it to the node that reads it and its task.
// Actions: run the plan tree twice on the warrior and once on the second warrior (same file).
// Expected: one new plan per run, the same result objects in reader and task, no plan shared.
TEST_F(SharedPlansTest, PlansPassByTheSameObjectsAndStayWithTheirUnit)
{
    BehaviourTree* tree = GiveTree(ObjectOf(warrior), "Plans");
    Variable<SharedGameObject>(tree, "Target")->SetValue(ObjectOf(second));
    auto plan = Variable<AI::SharedTargetAction>(tree, "Plan");
    auto plans = Variable<AI::SharedListTargetAction>(tree, "Plans");
    ASSERT_TRUE(Variable<AI::SharedListINodeDestroyable>(tree, "Targets"));
    ASSERT_TRUE(Variable<AI::SharedMiteDestination>(tree, "Destination"));
    ASSERT_TRUE(Variable<AI::SharedListMiteDestination>(tree, "Destinations"));
    auto* read = NodeNamed<TestReadPlan>(tree, "Read");
    ASSERT_TRUE(read);

    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    const std::shared_ptr<Cindral::Dungeon::Grids::TargetAction> first = plan->Value();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetTarget(), static_cast<Cindral::Dungeon::Entities::INode*>(second));
    EXPECT_EQ(plans->Value(), (std::vector<std::shared_ptr<Cindral::Dungeon::Grids::TargetAction>>{first}));
    EXPECT_EQ(read->read, first->TargetDestroyableInfo());
    EXPECT_EQ(Journal::taskInfo, first->TargetDestroyableInfo());

    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_NE(plan->Value(), first);
    ASSERT_EQ(plans->Value().size(), 2u);
    EXPECT_EQ(plans->Value()[0], first);
    EXPECT_EQ(plans->Value()[1], plan->Value());
    EXPECT_EQ(Journal::taskInfo, plan->Value()->TargetDestroyableInfo());

    BehaviourTree* other = GiveTree(ObjectOf(second), "Plans");
    Variable<SharedGameObject>(other, "Target")->SetValue(ObjectOf(warrior));
    ASSERT_EQ(RunToEnd(other), TaskStatus::Success);
    auto otherPlan = Variable<AI::SharedTargetAction>(other, "Plan");
    EXPECT_NE(otherPlan, plan);
    EXPECT_EQ(otherPlan->Value()->GetTarget(), static_cast<Cindral::Dungeon::Entities::INode*>(warrior));
    EXPECT_EQ(plan->Value()->GetTarget(), static_cast<Cindral::Dungeon::Entities::INode*>(second));
    EXPECT_EQ(Variable<AI::SharedListTargetAction>(other, "Plans")->Value().size(), 1u);
}

// What: a variable made from a value, for each kind that holds objects.
// Actions: make variables of a plan, a list of units and a swarm destination with From.
// Expected: each holds the very value it was made from.
TEST_F(SharedPlansTest, FromMakesAVariableHoldingTheValue)
{
    auto plan = std::make_shared<Cindral::Dungeon::Grids::TargetAction>();
    EXPECT_EQ(AI::SharedTargetAction::From(plan)->Value(), plan);
    const std::vector<NodeRef<INodeDestroyable>> targets{Target(warrior), Target(mites)};
    EXPECT_EQ(AI::SharedListINodeDestroyable::From(targets)->Value(), targets);
    auto destination = std::make_shared<AI::MiteDestination>(mites, nullptr, nullptr);
    EXPECT_EQ(AI::SharedMiteDestination::From(destination)->Value(), destination);
}

// What: the decorator that tries targets one by one, over a real tree file.
// Actions: per case, fill the target list, set which attempt succeeds, run the tree.
// Expected: the child's runs and the child's last result; a later run starts afresh.
TEST_F(SharedPlansTest, DecoratorTriesTargetsUntilOneSucceedsOrNoneIsLeft)
{
    struct Case {
        const char* what;
        int targets;
        int succeedAt;  // 0: never
        int attempts;
        TaskStatus result;
    };
    const std::vector<Case> cases = {
        {"an empty list: the child still runs once", 0, 0, 1, TaskStatus::Failure},
        {"three targets, every attempt fails", 3, 0, 3, TaskStatus::Failure},
        {"success on the second attempt", 3, 2, 2, TaskStatus::Success},
    };
    const std::vector<NodeRef<INodeDestroyable>> all{Target(warrior), Target(second), Target(mites)};
    BehaviourTree* tree = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree = GiveTree(ObjectOf(warrior), "TryEachTarget");
        Variable<AI::SharedListINodeDestroyable>(tree, "Targets")->SetValue({all.begin(), all.begin() + c.targets});
        Variable<SharedInt>(tree, "SucceedAt")->SetValue(c.succeedAt);
        EXPECT_EQ(RunToEnd(tree), c.result);
        EXPECT_EQ(Variable<SharedInt>(tree, "Attempts")->Value(), c.attempts);
        EXPECT_EQ(Variable<AI::SharedListINodeDestroyable>(tree, "Targets")->Value().size(),
                  static_cast<std::size_t>(c.targets - std::min(c.targets, c.attempts)));
    }
    // The last tree stopped on a success with one target left: a new run tries that one.
    Variable<SharedInt>(tree, "SucceedAt")->SetValue(0);
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);
    EXPECT_EQ(Variable<SharedInt>(tree, "Attempts")->Value(), 3);
    EXPECT_TRUE(Variable<AI::SharedListINodeDestroyable>(tree, "Targets")->Value().empty());
}

// What: the list's handles once a unit's object is destroyed.
// Actions: hold the second warrior in a list of units, destroy its object, tick.
// Expected: its entry reads null, the others still read their unit.
TEST_F(SharedPlansTest, UnitListEntriesReadNullOnceTheirObjectIsGone)
{
    auto list = AI::SharedListINodeDestroyable::From({Target(warrior), Target(second)});
    Brasswick::Engine::GameObject::Destroy(ObjectOf(second));
    second = nullptr;
    Tick();
    EXPECT_EQ(list->Value()[0].Get(), dynamic_cast<INodeDestroyable*>(warrior));
    EXPECT_EQ(list->Value()[1].Get(), nullptr);
}

// What: the swarm value types.
// Actions: make a destination of three values; intersect a flood with a list of cells.
// Expected: the values kept; the listed cells the flood reached, once per listing, a new list.
TEST_F(SharedPlansTest, SwarmValuesKeepTheirValuesAndIntersectTheFlood)
{
    auto path = std::make_shared<Cindral::Dungeon::Grids::GridPath>();
    const AI::MiteDestination destination(mites, nullptr, path);
    EXPECT_EQ(destination.nodeMite.Get(), mites);
    EXPECT_EQ(destination.nodeMiteClosest.Get(), nullptr);
    const AI::MiteDestination toItself(mites, mites, nullptr);
    EXPECT_EQ(toItself.nodeMiteClosest.Get(), mites);
    EXPECT_EQ(destination.gridPath, path);

    Cindral::Dungeon::Grids::GridNode* start = grid->GetNode(10, 5);
    auto flood = std::make_shared<Cindral::Dungeon::Grids::BFSGridNode>(start, 1, false);
    flood->returnStart = true;
    flood->range = 1;
    flood->Calculate();
    const AI::MiteArea area(flood, mites);
    Cindral::Dungeon::Grids::GridNode* near = grid->GetNode(11, 5);
    Cindral::Dungeon::Grids::GridNode* far = grid->GetNode(20, 5);
    ASSERT_TRUE(start && near && far);
    const std::vector<Cindral::Dungeon::Grids::GridNode*> listed{near, far, start, near};
    const auto intersect = area.GetIntersect(listed);
    EXPECT_EQ(intersect, (std::vector<Cindral::Dungeon::Grids::GridNode*>{near, start, near}));
    EXPECT_EQ(area.GetIntersect(listed), intersect);
    EXPECT_TRUE(AI::MiteArea().GetIntersect(listed).empty());
}

// What: a task around a routine.
// Actions: dispatch it, then dispatch it again.
// Expected: the routine ran once, nested, and each dispatch ended.
TEST_F(SharedPlansTest, ActionTaskInstanceRunsItsRoutineOnce)
{
    auto instance = std::make_shared<AI::ActionTaskInstance>([]() -> Brasswick::Engine::Routine {
        Journal::Add("routine begins");
        co_yield nullptr;
        Journal::Add("routine ends");
    }());
    auto ended = std::make_shared<int>(0);
    auto run = [ended](std::shared_ptr<AI::ActionTaskInstance> task) -> Brasswick::Engine::Routine {
        co_yield Cindral::Dungeon::Blackbox::BlackboxManager::Execute(std::move(task));
        ++*ended;
    };
    Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(run(instance));
    Tick(2);
    Cindral::Dungeon::Blackbox::BlackboxManager::StartBlackboxRoutine(run(instance));
    Tick(2);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"routine begins @0", "routine ends @1"}));
    EXPECT_EQ(*ended, 2);
}

// What: tree files that break the registries' contracts.
// Actions: read each with the game's registries and the test nodes.
// Expected: the platform's load error naming the file and the fault.
TEST(SharedPlansLoadTest, BrokenTreeFilesFailNamingFileNodeAndField)
{
    LogCapture log;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    ASSERT_TRUE(AI::AiTypes::Register(nodes, kinds));
    ASSERT_TRUE(RegisterAll(nodes));
    struct Case {
        const char* file;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases = {
        {"PlanOfWrongKind", {"Read", "plan", "SharedListTargetAction"}},
        {"UnknownNode", {"ActionNoSuchNode"}},
        {"UnknownKind", {"SharedNoSuchPlan"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto asset =
            Brasswick::Engine::BehaviourAsset::Load(SceneTests::ContentDir(), std::string("Tests/Ai/") + c.file, nodes, kinds);
        ASSERT_TRUE(asset->Failed());
        EXPECT_NE(asset->Error().find(std::string("Tests/Ai/") + c.file + ".json"), std::string::npos) << asset->Error();
        for (const std::string& piece : c.pieces) {
            EXPECT_NE(asset->Error().find(piece), std::string::npos) << asset->Error();
        }
        EXPECT_EQ(asset->Instantiate()->Root(), nullptr);
    }
}
