// Spawn zones in the interactive tests' battle: a zone with its grid node on a scene object of
// its own, set up from three cells in a row, moved, switched on through its task, saved and
// restored through its two records.

#include "InteractiveTaskFixture.h"

#include "blackbox/ITaskInstant.h"
#include "entities/AreaSpawn.h"
#include "entities/AreaSpawnData.h"
#include "entities/AreaSpawnInfo.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "tasks/interactive/TaskIAreaSpawnActive.h"
#include "tasks/interactive/TaskIAreaSpawnDeactive.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace InteractiveTaskTests {
namespace {

using Cindral::Dungeon::Entities::AreaSpawn;
using Cindral::Dungeon::Entities::AreaSpawnData;
using Cindral::Dungeon::Entities::NodeData;
using Cindral::Dungeon::Interactive::Tasks::TaskIAreaSpawnActive;
using Cindral::Dungeon::Interactive::Tasks::TaskIAreaSpawnDeactive;
using Cell = std::pair<int, int>;

class AreaSpawnTest : public InteractiveTaskFixture {
protected:
    void SetUp() override
    {
        InteractiveTaskFixture::SetUp();
        if (HasFatalFailure()) return;
        auto* object = scene->CreateGameObject("SpawnZone");
        object->AddComponent<Entities::Node>()->Prepare();
        zone = object->AddComponent<AreaSpawn>();
        zone->Prepare();
        zone->SpawnData()->Setup(true, {At(10, 5), At(11, 5), At(12, 5)}, At(11, 5));
        zone->Initialize();
        zone->SetPosition(At(11, 5));
    }

    glm::vec3 At(int x, int z) const { return grid->GetNode(x, z)->Position(); }
    std::vector<Grids::GridNode*> Cells(const std::vector<Cell>& cells) const
    {
        std::vector<Grids::GridNode*> found;
        for (const auto& [x, z] : cells) found.push_back(grid->GetNode(x, z));
        return found;
    }
    void SetWalkable(const Cell& cell, bool value)
    {
        grid->GetNode(cell.first, cell.second)->SetWalkable(value, false);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }

    AreaSpawn* zone = nullptr;
};

// What is tested: the zone's cells follow it, through its switch-on task.
// Actions: set the zone up on (10..12, 5), move its node by (2, 0, 3), block (13, 8), switch it
//   on; then switch it off.
// Expected: its node's position is the zone's; the cells (12, 8) and (14, 8), the blocked one
//   left out; both tasks are instant and switching off leaves the cells alone.
TEST_F(AreaSpawnTest, SwitchedOnItTakesTheCellsWhereItStandsNow)
{
    EXPECT_TRUE(zone->IsForReinforcement());
    EXPECT_EQ(zone->BasePosition(), At(11, 5));
    ASSERT_NE(zone->GetInfo(), nullptr);
    EXPECT_EQ(zone->GetInfo()->outline, nullptr) << "nothing draws it";
    EXPECT_TRUE(zone->GetGridNodes().empty());

    const glm::vec3 moved = At(11, 5) + glm::vec3(2.0f, 0.0f, 3.0f);
    zone->SetPosition(moved);
    EXPECT_EQ(zone->GetNode()->GetNodeData()->GetPosition(), moved) << "the node's record holds the position";
    EXPECT_EQ(zone->GetPosition(), moved);
    SetWalkable({13, 8}, false);
    auto on = std::make_shared<TaskIAreaSpawnActive>(zone);
    EXPECT_NE(dynamic_cast<Blackbox::Tasks::ITaskInstant*>(on.get()), nullptr);
    ASSERT_TRUE(Run(on));
    EXPECT_EQ(zone->GetGridNodes(), Cells({{12, 8}, {14, 8}}));

    SetWalkable({13, 8}, true);
    auto off = std::make_shared<TaskIAreaSpawnDeactive>(zone);
    EXPECT_NE(dynamic_cast<Blackbox::Tasks::ITaskInstant*>(off.get()), nullptr);
    ASSERT_TRUE(Run(off));
    EXPECT_EQ(zone->GetGridNodes(), Cells({{12, 8}, {14, 8}}));
}

// What is tested: the zone's two records, saved and brought back.
// Actions: switch the zone on, write its records through the save serializer, read them back
//   and inject them at 0 and 1; then inject a node record at 0.
// Expected: records 0 (the zone's) and 1 (the node's); the restored zone record keeps the live
//   cells and info and the saved fields; the node takes its restored record; a record of
//   another class leaves the live one with an error. The zone is no mission saveable.
TEST_F(AreaSpawnTest, ItsRecordsRoundTripAndTheRestoredOneKeepsTheLiveCells)
{
    EXPECT_FALSE(Cindral::Config::Search::INodeSaveables.Contains(zone));
    EXPECT_TRUE(zone->IsSaveable());
    ASSERT_TRUE(Run(std::make_shared<TaskIAreaSpawnActive>(zone)));
    const auto liveCells = zone->GetGridNodes();
    ASSERT_EQ(liveCells.size(), 3u);
    auto* liveInfo = zone->GetInfo();

    const auto records = zone->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], zone->SpawnData());
    EXPECT_EQ(records[1], zone->GetNode()->Data());

    Brasswick::Engine::TypeRegistry types;
    types.Register<AreaSpawnData>("AreaSpawnData");
    types.Register<NodeData>("NodeData");
    Brasswick::Engine::Serializer serializer{types};
    Brasswick::Engine::SerializedData savedZone;
    Brasswick::Engine::SerializedData savedNode;
    ASSERT_TRUE(serializer.Serialize(*records[0], savedZone));
    ASSERT_TRUE(serializer.Serialize(*records[1], savedNode));
    auto restoredZone = std::make_shared<AreaSpawnData>();
    auto restoredNode = std::make_shared<NodeData>();
    ASSERT_TRUE(serializer.Deserialize(savedZone.json, savedZone.references, *restoredZone));
    ASSERT_TRUE(serializer.Deserialize(savedNode.json, savedNode.references, *restoredNode));

    zone->Inject(0, restoredZone);
    zone->Inject(1, restoredNode);
    EXPECT_EQ(zone->SpawnData(), restoredZone);
    EXPECT_EQ(zone->GetNode()->Data(), restoredNode);
    EXPECT_EQ(zone->GetGridNodes(), liveCells);
    EXPECT_EQ(zone->GetInfo(), liveInfo);
    EXPECT_TRUE(zone->IsForReinforcement());
    EXPECT_EQ(zone->GetCoordinates(), (std::vector<glm::vec3>{At(10, 5), At(11, 5), At(12, 5)}));
    EXPECT_EQ(zone->BasePosition(), At(11, 5));

    Brasswick::Engine::Log::SetEnabled(true);
    log.entries.clear();
    zone->Inject(0, std::make_shared<NodeData>());
    EXPECT_EQ(zone->SpawnData(), restoredZone);
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"SpawnZone", "NodeData"}), 1);
}

} // namespace
} // namespace InteractiveTaskTests
