#include "AiFixture.h"

#include "platform/core/LogType.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

using namespace AiTests;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::TaskStatus;

namespace {

class ActingUnitTest : public AiFixture {
protected:
    GameObject* Side() const { return DungeonManager::players.back()->GetGameObject(); }
    // An object that is no unit, and one destroyed at once.
    GameObject* Crate() { return scene->CreateGameObject("Crate"); }
    GameObject* Destroyed()
    {
        GameObject* object = scene->CreateGameObject("Wreck");
        GameObject::Destroy(object);
        return object;
    }
};

} // namespace

// What: the unit the action and conditional bases act for, wherever their tree runs.
// Actions: per case, run the condition tree, then the action tree, on the object, with the
// unit variable set. Expected: both find the unit of the case (or none, and then fail).
TEST_F(ActingUnitTest, ActionsAndConditionsFindTheirUnit)
{
    struct Case {
        const char* what;
        std::function<GameObject*()> object;
        std::function<GameObject*()> named;
        std::function<GameObject*()> expected;  // null: no unit
    };
    const std::vector<Case> cases = {
        {"the tree on a unit's object", [&] { return ObjectOf(warrior); }, [] { return nullptr; },
         [&] { return ObjectOf(warrior); }},
        {"the unit's own object before the variable", [&] { return ObjectOf(warrior); }, [&] { return ObjectOf(second); },
         [&] { return ObjectOf(warrior); }},
        {"a side's object naming a unit", [&] { return Side(); }, [&] { return ObjectOf(second); },
         [&] { return ObjectOf(second); }},
        {"a side's object, empty variable", [&] { return Side(); }, [] { return nullptr; }, [] { return nullptr; }},
        {"a side's object naming a destroyed object", [&] { return Side(); }, [&] { return Destroyed(); },
         [] { return nullptr; }},
        {"a side's object naming an object that is no unit", [&] { return Side(); }, [&] { return Crate(); },
         [] { return nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = c.object();
        const Brasswick::Engine::ObjectRef<GameObject> named(c.named());
        Tick();  // a destroyed object goes at the frame's end
        GameObject* expected = c.expected();

        BehaviourTree* condition = GiveTree(object, "ActingUnitCondition");
        Variable<SharedGameObject>(condition, "Unit")->SetValue(named);
        EXPECT_EQ(RunToEnd(condition), expected ? TaskStatus::Success : TaskStatus::Failure);
        EXPECT_EQ(Variable<SharedGameObject>(condition, "Seen")->Value().Get(), expected);

        BehaviourTree* action = GiveTree(object, "RunTask");
        Variable<SharedGameObject>(action, "Unit")->SetValue(named);
        Variable<Brasswick::Engine::SharedInt>(action, "Updates")->SetValue(0);
        EXPECT_EQ(RunToEnd(action), expected ? TaskStatus::Success : TaskStatus::Failure);
        EXPECT_EQ(Variable<SharedGameObject>(action, "Acting")->Value().Get(), expected);
        EXPECT_EQ(Variable<Brasswick::Engine::SharedInt>(action, "Runs")->Value(), expected ? 1 : 0);
    }
}

// What: a side's tree whose unit variable names another unit in its next run.
// Actions: run the action tree on the side's object naming the warrior, then naming the second.
// Expected: each run acts for the unit named at its start.
TEST_F(ActingUnitTest, ChangedVariableGivesTheNewUnitInTheNextRun)
{
    BehaviourTree* tree = GiveTree(Side(), "RunTask");
    auto unit = Variable<SharedGameObject>(tree, "Unit");
    auto acting = Variable<SharedGameObject>(tree, "Acting");
    unit->SetValue(ObjectOf(warrior));
    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_EQ(acting->Value().Get(), ObjectOf(warrior));

    unit->SetValue(ObjectOf(second));
    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_EQ(acting->Value().Get(), ObjectOf(second));
    EXPECT_EQ(Variable<Brasswick::Engine::SharedInt>(tree, "Runs")->Value(), 2);
}

// What: a side's tree: the side's object stored by the first node, then the side and swarm
// nodes on it. Actions: run the side tree on the enemy side's object with the swarm named.
// Expected: the side object in the variable, the enemy side in both side nodes, the swarm found.
TEST_F(ActingUnitTest, SideTreeFindsItsSideAndSwarm)
{
    log.entries.clear();
    BehaviourTree* tree = GiveTree(Side(), "SideTree");
    Variable<SharedGameObject>(tree, "Mite")->SetValue(ObjectOf(mites));
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Success);

    EXPECT_EQ(Variable<SharedGameObject>(tree, "Side")->Value().Get(), Side());
    EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ConditionalPlayer>(tree, "Condition")->GetPlayer(), vexil);
    EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ActionPlayer>(tree, "Action")->GetPlayer(), vexil);
    EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ActionNodeMites>(tree, "Mites")->GetNodeMite(), mites);
    EXPECT_EQ(Journal::events, (std::vector<std::string>{"Action Player_Vexil runs @1", "Mites runs @2"}));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning), 0);
}

// What: the side and swarm nodes when their variable names nothing they can use.
// Actions: per case, run a tree of the three nodes (tried in turn) with the variable set.
// Expected: all three fail with their fields empty, one warning per node naming tree and node.
TEST_F(ActingUnitTest, SideNodesWithoutTheirObjectFailWithOneWarningEach)
{
    struct Case {
        const char* what;
        std::function<GameObject*()> named;
    };
    const std::vector<Case> cases = {
        {"empty variable", [] { return nullptr; }},
        {"destroyed object", [&] { return Destroyed(); }},
        {"object without the component", [&] { return Crate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.entries.clear();
        const Brasswick::Engine::ObjectRef<GameObject> named(c.named());
        Tick();
        BehaviourTree* tree = GiveTree(Side(), "SideNodesAlone");
        Variable<SharedGameObject>(tree, "Target")->SetValue(named);
        EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);

        EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ConditionalPlayer>(tree, "Condition")->GetPlayer(), nullptr);
        EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ActionPlayer>(tree, "Action")->GetPlayer(), nullptr);
        EXPECT_EQ(NodeNamed<Cindral::Dungeon::AI::ActionNodeMites>(tree, "Mites")->GetNodeMite(), nullptr);
        for (const char* node : {"'Condition'", "'Action'", "'Mites'"}) {
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"SideNodesAlone", node}), 1) << node;
        }
        EXPECT_TRUE(Journal::events.empty());
    }
}
