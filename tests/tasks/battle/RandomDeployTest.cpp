// The random placement of the player's units, on the shipped Sethnar fight room: its spawn
// zones are narrowed to a few open cells by blocking the others; units are put inactive, placed
// by the task, and read back (cell, activity, draws, facing).

#include "tasks/battle/BattleRoadFixture.h"

#include "entities/IAreaSpawn.h"
#include "entities/INodePlayable.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "tasks/battle/ActionIAreaSpawnRefreshGridNode.h"
#include "tasks/battle/TaskBattleRandomlyDeployCindralEntities.h"
#include "timelines/StepINodeLookAt.h"

#include <algorithm>
#include <set>

namespace {

using Cindral::Dungeon::Battle::Tasks::TaskBattleRandomlyDeployCindralEntities;
using Cindral::Dungeon::Entities::INodePlayable;
using Cindral::Dungeon::Grids::GridNode;

class RandomDeployTest : public BattleRoadFixture {
protected:
    // Blocks every cell of the room's spawn zones but `open`.
    void OpenOnly(const std::vector<Cell>& open)
    {
        std::vector<Cell> zones;
        for (int x = 2; x <= 5; ++x) {
            for (int z = 7; z <= 9; ++z) zones.push_back({x, z});
        }
        for (int x = 7; x <= 9; ++x) {
            for (int z = 1; z <= 2; ++z) zones.push_back({x, z});
        }
        for (const Cell& cell : zones) {
            if (std::find(open.begin(), open.end(), cell) == open.end()) At(cell)->SetWalkable(false, true);
        }
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }

    static void Deactivate(Cindral::Dungeon::Entities::NodeControllable* unit) { unit->Record().isActive = false; }

    bool Run(std::vector<INodePlayable*> units)
    {
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(
            StandInNotes::RunToEnd(std::make_shared<TaskBattleRandomlyDeployCindralEntities>(std::move(units)), done));
        for (int frame = 0; frame < 20 && !*done; ++frame) lanes.Tick(*app);
        for (int frame = 0; frame < 3; ++frame) lanes.Tick(*app);
        return *done;
    }

    Cell CellOf(const Cindral::Dungeon::Entities::INode* unit) const
    {
        const glm::vec3 p = unit->GetGridNode()->Position();
        return {static_cast<int>(p.x - 15.5f + 0.5f), static_cast<int>(p.z - 25.5f + 0.5f)};
    }
};

TEST_F(RandomDeployTest, TwoCommandersInThreeCellsLandApartAndBecomeActive)
{
    // Aldren and Maelis, inactive, into a zone left with three open cells: each on its own open
    // cell, active, after one shuffle of three candidates and one of the two left; then every
    // unit faces its enemy at once.
    namespace E = Cindral::Dungeon::Entities;
    auto* maelis = dynamic_cast<E::NodeForgewright*>(units.Spawn<E::Forgewright>(
        *app, content.Named<E::ForgewrightDataBase>("Forgewright_Maelis"), "Maelis", At({0, 19}), cindral));
    ASSERT_NE(maelis, nullptr);
    const std::vector<Cell> open{{2, 7}, {4, 7}, {5, 9}};
    OpenOnly(open);
    Deactivate(aldren);
    Deactivate(maelis);
    StandInCalls::Clear();
    random->draws = 0;

    ASSERT_TRUE(Run({aldren, maelis}));

    std::set<Cell> landed;
    for (E::NodeForgewright* unit : {aldren, maelis}) {
        SCOPED_TRACE(unit->GetGameObject()->Name());
        EXPECT_TRUE(unit->IsActive());
        const Cell cell = CellOf(unit);
        EXPECT_NE(std::find(open.begin(), open.end(), cell), open.end()) << cell.first << ", " << cell.second;
        EXPECT_FALSE(unit->GetGridNode()->Walkable());
        EXPECT_TRUE(unit->GetGameObject()->ActiveInHierarchy());
        landed.insert(cell);
    }
    EXPECT_EQ(landed.size(), 2u);
    EXPECT_EQ(random->draws, 3 + 2);
    // Once landed, every unit faces its closest opponent at once, in a single pass.
    std::vector<std::string> faced;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>()) {
        const auto* look = entry.As<Cindral::Dungeon::Timelines::StepINodeLookAt>();
        EXPECT_FLOAT_EQ(look->GetDegreesPerSecond(), -1.0f) << look->GetNodeName();
        EXPECT_TRUE(entry.instant) << look->GetNodeName();
        faced.push_back(look->GetNodeName());
    }
    for (E::NodeForgewright* unit : {aldren, maelis}) {
        EXPECT_EQ(std::count(faced.begin(), faced.end(), unit->GetGameObject()->Name()), 1) << unit->GetGameObject()->Name();
    }
}

TEST_F(RandomDeployTest, AUnitGoesOnlyWhereItsSquareFits)
{
    // A 2x2 drudge needs its rows up and right open: of three open cells only (5, 9) has them.
    // With every zone cell blocked a unit stays where it was, inactive.
    struct Case {
        const char* name;
        int size;
        std::vector<Cell> open;
        bool placed;
        Cell expected;
    };
    const Case cases[] = {
        {"2x2 on the one cell whose square is open", 2, {{2, 7}, {4, 7}, {5, 9}}, true, {5, 9}},
        {"no open cell", 1, {}, false, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Cindral::Dungeon::Entities::Node* node = drudge->Get();
        if (c.size == 2) {
            for (GridNode* cell : drudge->GetGridNodes()) cell->SetWalkable(true, true);
            node->size = 2;
        }
        OpenOnly(c.open);
        Deactivate(drudge);

        ASSERT_TRUE(Run({drudge}));

        EXPECT_EQ(drudge->IsActive(), c.placed);
        EXPECT_EQ(CellOf(drudge), c.expected);
        if (c.placed) {
            EXPECT_EQ(drudge->GetGridNodes().size(), static_cast<std::size_t>(c.size * c.size));
            for (const GridNode* cell : drudge->GetGridNodes()) EXPECT_FALSE(cell->Walkable());
        }
    }
}

class SpawnZoneRefreshTest : public RandomDeployTest {};

TEST_F(SpawnZoneRefreshTest, AUnitsCellDropsOutOfItsZone)
{
    // The west zone's cells rebuilt where it stands: its eleven open cells (the room's barrier,
    // switched on, closes (3, 8)); once a unit stands on one and blocks it, that one drops out.
    Cindral::Dungeon::Entities::IAreaSpawn* west = nullptr;
    for (auto* zone : Cindral::Config::SearchIAreaSpawnFactory::GetAll()) {
        const auto* object = zone->GetSceneObject();
        if (object && (object->Name() == "SpawnAreaWest" || (object->Parent() && object->Parent()->Name() == "SpawnAreaWest"))) {
            west = zone;
        }
    }
    ASSERT_NE(west, nullptr);
    auto refresh = [&] {
        return std::make_shared<OneActionTask>(
            std::make_shared<Cindral::Dungeon::Battle::Actions::ActionIAreaSpawnRefreshGridNode>(west));
    };
    auto cells = [&] {
        std::set<Cell> found;
        for (const GridNode* cell : west->GetGridNodes()) {
            const glm::vec3 p = cell->Position();
            found.insert({static_cast<int>(p.x - 15.0f), static_cast<int>(p.z - 25.0f)});
        }
        return found;
    };
    auto done = std::make_shared<bool>(false);
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(refresh(), done));
    for (int frame = 0; frame < 10 && !*done; ++frame) app->Tick();
    ASSERT_TRUE(*done);
    std::set<Cell> expected;
    for (int x = 2; x <= 5; ++x) {
        for (int z = 7; z <= 9; ++z) {
            expected.insert({x, z});
        }
    }
    expected.erase({3, 8});
    EXPECT_EQ(cells(), expected);

    Deactivate(drudge);
    At({5, 5})->SetWalkable(true, true);
    units.Place(*drudge, At({4, 8}));
    At({4, 8})->SetWalkable(false, true);
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    *done = false;
    BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(refresh(), done));
    for (int frame = 0; frame < 10 && !*done; ++frame) app->Tick();
    ASSERT_TRUE(*done);
    expected.erase({4, 8});
    EXPECT_EQ(cells(), expected);
}

} // namespace
