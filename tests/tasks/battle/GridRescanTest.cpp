#include "BattleRoadFixture.h"

#include "actions/ActionQuickMetalRaiseTo.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/QuickMetal.h"
#include "entities/VexilLordSethnar.h"
#include "entities/VexilLordSethnarDataBase.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/TaskGridManagerScan.h"
#include "tasks/battle/TaskSethnarAfterTimeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace GridRescanTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Grids::GridNode;

// The shipped fight room with its quick-metal strip set up (blocks QuickMetal_<x>_<z> over cells
// x 2 to 6, z 10 to 12), Aldren on (4, 6) and the lord Sethnar on (12, 6) in the turn order.
class GridRescanTest : public BattleRoadFixture {
protected:
    void LaunchRoomObjects() override
    {
        Brasswick::Engine::GameObject* strip = room->GetGameObject()->FindChild("QuickMetalStrip");
        ASSERT_NE(strip, nullptr) << "the room's quick-metal strip";
        for (E::QuickMetal* block : strip->GetComponentsInChildren<E::QuickMetal>(true)) {
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*block->GetGameObject());
        }
        lord = Enlist(dynamic_cast<E::NodeVexilLordSethnar*>(units.Spawn<E::VexilLordSethnar>(
            *app, content.Named<E::VexilLordSethnarDataBase>("VexilLordSethnar_Default"), "Lord Sethnar", At({12, 6}), vexil)));
        ASSERT_NE(lord, nullptr);
    }

    E::QuickMetal* BlockOn(Cell cell) const
    {
        for (E::QuickMetal* block : Cindral::Config::Search::QuickMetals.GetAll()) {
            if (block->GetGameObject()->Name() == "QuickMetal_" + std::to_string(cell.first) + "_" + std::to_string(cell.second)) return block;
        }
        return nullptr;
    }
    bool PlayOut() { return TickUntil([] { return BlackboxManager::GetTimeline()->IsEmpty(); }, 600); }

    E::NodeVexilLordSethnar* lord = nullptr;
};

// What is tested: the one rescan after the battlefield changed, over every cell and over a list.
// Actions: a quick-metal block raised; a free cell closed by hand (as a floor gone would leave
// it); the rescan run, then the timeline played out.
// Expected: the scan reached the free cell (open again); the raised block's cell and the cells
// under Aldren and the lord, which the scan opened, are closed again.
TEST_F(GridRescanTest, TheRescanReopensWhatTheFloorAllowsAndKeepsBlocksAndUnitsBlocked)
{
    E::QuickMetal* block = BlockOn({3, 11});
    ASSERT_NE(block, nullptr);
    ASSERT_TRUE(RunToEnd(std::make_shared<OneActionTask>(
        std::make_shared<Cindral::Dungeon::Actions::ActionQuickMetalRaiseTo>(block, 1.0f, 0.0f))));
    ASSERT_TRUE(PlayOut());
    ASSERT_FALSE(At({3, 11})->Walkable()) << "the raised block closes its cell";
    ASSERT_FALSE(At({4, 6})->Walkable()) << "Aldren stands on its cell";

    GridNode* free = At({8, 8});
    const std::vector<GridNode*> listed{At({3, 11}), At({4, 6}), At({12, 6}), free};
    const struct {
        const char* name;
        std::optional<std::vector<GridNode*>> cells;
    } rows[] = {{"every cell", std::nullopt}, {"listed cells", listed}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Cindral::Dungeon::Blackbox::GameEffects::GameEffectGridNodeWalkable(free, false, false).Apply();
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        ASSERT_FALSE(free->Walkable());

        ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskGridManagerScan>(manager, row.cells)));
        ASSERT_TRUE(PlayOut());
        EXPECT_TRUE(free->Walkable()) << "rescanned";
        EXPECT_FALSE(At({3, 11})->Walkable()) << "the block is put back";
        EXPECT_FALSE(At({4, 6})->Walkable()) << "under Aldren";
        EXPECT_FALSE(At({12, 6})->Walkable()) << "under the lord";
        EXPECT_FLOAT_EQ(block->GetHeight(), 1.0f);
    }
}

// What is tested: the lord Sethnar after its room's opening cutscene.
// Actions: the cutscene has left the lord's object on another cell; the after-cutscene task runs.
// Expected: the lord's grid place is where its object stands, its old cell free, its new one
// blocked.
TEST_F(GridRescanTest, AfterTheOpeningSethnarStandsOnTheGridWhereTheCutsceneLeftIt)
{
    ASSERT_EQ(lord->GetGridNode(), At({12, 6}));
    lord->GetGameObject()->GetTransform().SetPosition(At({9, 9})->Position());
    ASSERT_TRUE(RunToEnd(std::make_shared<Cindral::Dungeon::Battle::Tasks::TaskSethnarAfterTimeline>()));
    ASSERT_TRUE(PlayOut());
    EXPECT_EQ(lord->GetGridNode(), At({9, 9}));
    EXPECT_TRUE(At({12, 6})->Walkable());
    EXPECT_FALSE(At({9, 9})->Walkable());
}

} // namespace
} // namespace GridRescanTests
