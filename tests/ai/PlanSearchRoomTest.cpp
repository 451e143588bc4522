#include "AiRoomFixture.h"

#include "ai/SharedListTargetAction.h"
#include "ai/SharedTargetAction.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeHalvanniRanger.h"
#include "entities/NodeMites.h"
#include "entities/NodeVexilWarrior.h"
#include "grid/TargetAction.h"
#include "platform/behaviour/SharedValue.h"

#include <typeindex>

namespace {

using Brasswick::Engine::SharedGameObject;
namespace AI = Cindral::Dungeon::AI;
namespace E = Cindral::Dungeon::Entities;

using AiRoomTest = AiRoomFixture;

// What: the AI test room as its tests rely on it: 20 x 20 cells, the 40 wall cells where the
// fixture's comment puts them, every kind placed on its cell and side, a test tree run on a unit.
// Actions: count the walkable cells, place one unit of each kind, run "Plans" on the warrior.
// Expected: 360 open cells, walls on the corridor sides, units where placed, the tree's plan.
TEST_F(AiRoomTest, TheRoomHoldsItsWallsUnitsAndTrees)
{
    ASSERT_EQ(grid->GetNode(19, 19) != nullptr, true);
    EXPECT_EQ(grid->GetNode(20, 0), nullptr);
    int open = 0;
    for (int x = 0; x < 20; ++x) {
        for (int z = 0; z < 20; ++z) open += At({x, z})->Walkable() ? 1 : 0;
    }
    EXPECT_EQ(open, 360);
    for (const Cell& wall : {Cell{1, 10}, Cell{3, 19}, Cell{8, 5}, Cell{11, 5}, Cell{15, 13}, Cell{9, 16}, Cell{17, 7}}) {
        EXPECT_FALSE(At(wall)->Walkable()) << wall.first << "," << wall.second;
    }
    for (const Cell& floor : {Cell{2, 10}, Cell{2, 19}, Cell{0, 19}, Cell{7, 5}, Cell{17, 8}, Cell{16, 13}}) {
        EXPECT_TRUE(At(floor)->Walkable()) << floor.first << "," << floor.second;
    }

    struct Row {
        Kind kind;
        Cell cell;
        std::type_index type;
        bool enemy;
    };
    const std::vector<Row> rows{{Kind::Warrior, {2, 11}, typeid(E::NodeVexilWarrior), true},
                                {Kind::Mite, {5, 5}, typeid(E::NodeMites), true},
                                {Kind::Aldren, {2, 18}, typeid(E::NodeForgewright), false},
                                {Kind::Ranger, {12, 12}, typeid(E::NodeHalvanniRanger), false}};
    std::vector<NodeControllable*> placed;
    for (const Row& row : rows) {
        SCOPED_TRACE(NameOf(row.kind));
        NodeControllable* unit = Place(row.kind, row.cell);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(std::type_index(typeid(*unit)), row.type);
        EXPECT_EQ(unit->GetGridNode(), At(row.cell));
        EXPECT_EQ(unit->GetPlayer(), row.enemy ? vexil : cindral);
        placed.push_back(unit);
    }

    BehaviourTree* tree = GiveTree(*placed[0], "Plans");
    Variable<SharedGameObject>(tree, "Target")->SetValue(placed[2]->GetGameObject());
    ASSERT_EQ(RunToEnd(tree), TaskStatus::Success);
    const auto plan = Variable<AI::SharedTargetAction>(tree, "Plan")->Value();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GetTarget(), static_cast<E::INode*>(placed[2]));
}

} // namespace
