#include "BattleRoadFixture.h"

#include "entities/EntityLife.h"
#include "entities/INode.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "hub/ObjectiveKillAllEnemies.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

namespace {

using ::testing::Contains;
namespace E = Cindral::Dungeon::Entities;

// Two warriors side by side next to the player's pair, so the stage is not the default one.
class BattleRoadCloseTest : public BattleRoadFixture {
protected:
    Placement Cells() const override { return {{8, 8}, {9, 8}, {8, 10}, {10, 10}}; }
};

// What is tested: the shipped battle as staged for a headless run.
// Actions: set the stage up with the units on the cells of the test.
// Expected: the room is the battle's, with its kill-all objective current, beside the battle scene
//   (whose grid manager built the grids) and the mission interface; the grids stand under
//   every unit on the cell chosen; both pylons (holding at most 2) and the wall (enabled, acting on
//   its own) answer their searches; the order holds the four units' entries and the three fixed
//   ones; nothing was logged as an error.
TEST_F(BattleRoadCloseTest, TheStageHoldsTheRoomItsObjectsTheUnitsAndTheOrder)
{
    ASSERT_EQ(BattleManager::room, room);
    EXPECT_EQ(room->GetGameObject()->GetScene(), scene);
    EXPECT_NE(std::dynamic_pointer_cast<Cindral::Hub::ObjectiveKillAllEnemies>(BattleManager::GetObjective()), nullptr);
    for (const char* loaded : {"BattleConfig", "DungeonUITablet"}) EXPECT_TRUE(app->Scenes().IsLoaded(loaded)) << loaded;
    EXPECT_EQ(BattleManager::gridManager, manager);
    EXPECT_EQ(manager->GetGameObject(), BattleManager::go.Get()) << "the battle scene's grid manager";
    EXPECT_NE(manager->GetGrid(GRID::Grid_Flying), nullptr);

    const Placement cells = Cells();
    const struct {
        const char* name;
        E::INodeControllable* unit;
        Cell cell;
        std::shared_ptr<E::Player> side;
    } placed[] = {{"Aldren", aldren, cells.aldren, cindral},
                  {"Drudge", drudge, cells.drudge, cindral},
                  {"Warrior A", warriorA, cells.warriorA, vexil},
                  {"Warrior B", warriorB, cells.warriorB, vexil}};
    for (const auto& row : placed) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.unit->GetGridNode(), At(row.cell));
        EXPECT_EQ(row.unit->GetPlayer(), row.side);
        EXPECT_TRUE(Cindral::Config::Search::INodeControllables.Contains(row.unit));
        auto* destroyable = dynamic_cast<E::INodeDestroyable*>(row.unit);
        ASSERT_NE(destroyable, nullptr);
        ASSERT_NE(destroyable->GetLife(), nullptr);
        EXPECT_GT(destroyable->GetLife()->hp, 0) << "alive";
    }

    // The warriors hold cognition too; the room's pylons are the stores among the collectables.
    std::vector<E::NodeTacticalPointVexilArchive*> pylons;
    for (E::INodeTacticalPointCollectable* held : Cindral::Config::Search::INodeTacticalPointCollectables.GetAll()) {
        if (auto* pylon = dynamic_cast<E::NodeTacticalPointVexilArchive*>(held)) pylons.push_back(pylon);
    }
    ASSERT_EQ(pylons.size(), 2u);
    for (E::NodeTacticalPointVexilArchive* pylon : pylons) {
        EXPECT_TRUE(pylon->GetActive());
        EXPECT_EQ(pylon->GetTacticalPointMax(), 2);
        const auto* node = dynamic_cast<E::INode*>(pylon);
        ASSERT_NE(node, nullptr);
        EXPECT_NE(node->GetGridNode(), nullptr) << "a pylon stands on a cell";
    }
    const std::vector<E::NodeBarrierWall*> walls = Cindral::Config::Search::NodeBarrierWalls.GetAll().ToList();
    ASSERT_EQ(walls.size(), 1u);
    // The wall starts its cycle off: its laser is down when the battle starts.
    EXPECT_FALSE(walls.front()->GetNodeBarrierWallData()->isEnable);
    EXPECT_TRUE(walls.front()->GetNodeBarrierWallData()->autoExecute);

    const auto& order = turnManager->turnEntities;
    EXPECT_EQ(order.size(), 7u);
    std::vector<E::INodeControllable*> inOrder;
    for (const auto& entry : order) {
        if (const auto unit = std::dynamic_pointer_cast<Cindral::Dungeon::Battle::TurnEntityControllable>(entry)) {
            inOrder.push_back(unit->NodeControllable());
        }
    }
    for (const auto& row : placed) EXPECT_THAT(inOrder, Contains(row.unit)) << row.name;
    for (const std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity> fixed :
         {std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity>(turnManager->vexilActivity),
          std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity>(turnManager->reinforcement),
          std::shared_ptr<Cindral::Dungeon::Battle::ITurnEntity>(turnManager->endTurn)}) {
        EXPECT_THAT(order, Contains(fixed));
    }
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
}

// What is tested: the loop's start on the stage.
// Actions: start the loop, play two frames.
// Expected: the loop's first cycle ran on the task manager's stack: the end check, then the
// first entry's turn.
TEST_F(BattleRoadFixture, StartLoopRunsTheLoopsFirstCycle)
{
    StartLoop();
    Tick(2);
    ASSERT_FALSE(tasks.empty());
    EXPECT_FALSE(lanes.TextsOf(std::vector<std::string>{"StepUIObjectivesRefreshBattle"}).empty())
        << "the end check refreshed the objectives";
    EXPECT_THAT(tasks.front(), ::testing::StartsWith("TaskBattleTurnEntityExecuteBegin")) << "then a turn began";
    EXPECT_NE(turnManager->GetCurrentTurnEntity(), nullptr);
    EXPECT_EQ(stacks.size(), 2u);
    EXPECT_EQ(tasks.size(), 2u);
}

} // namespace
