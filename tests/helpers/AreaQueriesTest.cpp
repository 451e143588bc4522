#include "QueryStandIns.h"

#include "entities/IAreaSpawn.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/INodePlayable.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "helpers/SearchDungeonConstraints.h"
#include "helpers/SearchIAreaSpawnConstraints.h"
#include "helpers/SearchIAreaSpawnFactory.h"
#include "helpers/SearchINodeDungeonEventConstraints.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "hub/Mission.h"
#include "hub/ObjectiveBattleData.h"
#include "hub/ObjectiveGoToPosition.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/HeightMapScanSource.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "support/SnareZone.h"
#include "tasks/exploration/DungeonManager.h"

namespace QueryTests {
namespace {

using Cindral::Config::SearchDungeonConstraints;
using Cindral::Config::SearchIAreaSpawnConstraints;
using Cindral::Config::SearchIAreaSpawnFactory;
using Cindral::Config::SearchINodeDungeonEventConstraints;
using Cindral::Dungeon::Exploration::DungeonManager;
namespace Exploration = Cindral::Dungeon::Exploration;

// A spawn zone over the cells the test gives it.
class Zone : public IAreaSpawn {
public:
    std::vector<GridNode*> cells;
    bool reinforcement = false;

    Engine::GameObject* GetSceneObject() const override { return nullptr; }
    std::vector<glm::vec3> GetCoordinates() const override { return {}; }
    std::vector<GridNode*>& GetGridNodes() override { return cells; }
    glm::vec3 GetPosition() const override { return glm::vec3(0.0f); }
    void SetPosition(const glm::vec3&) override {}
    glm::vec3 BasePosition() const override { return glm::vec3(0.0f); }
    Cindral::Dungeon::Interactive::AreaSpawnInfo* GetInfo() const override { return nullptr; }
    bool IsForReinforcement() const override { return reinforcement; }
};

// A unit to deploy, of the size the test gives.
class Recruit : public Probe, public virtual INodePlayable {
public:
    int size = 1;
    int GetSize() const override { return size; }
    std::string GetName() const override { return Probe::GetName(); }
};

// An event marker, ended or not, with its event.
class Marker : public INodeDungeonEvent {
public:
    std::shared_ptr<Exploration::DungeonEvent> event;
    bool ended = false;

    std::shared_ptr<Cindral::Saves::ISavedInjectable> GetData() const override { return nullptr; }
    void SetData(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Engine::GameObject* GetSceneObject() const override { return nullptr; }
    Node* GetNode() const override { return nullptr; }
    void Setup(std::shared_ptr<Exploration::DungeonEvent>, std::vector<std::shared_ptr<Exploration::Glyph>>, glm::vec2,
               std::shared_ptr<Exploration::Objective>) override
    {
    }
    std::shared_ptr<Exploration::Objective> GetObjective() const override { return nullptr; }
    std::shared_ptr<Exploration::DungeonEventDialog> GetEventDialog() const override { return nullptr; }
    void SetEventDialog(std::shared_ptr<Exploration::DungeonEventDialog>) override {}
    bool GetIsStarted() const override { return true; }
    void SetIsStarted(bool) override {}
    bool GetIsEnded() const override { return ended; }
    void SetIsEnded(bool value) override { ended = value; }
    glm::vec2 GetRoom() const override { return glm::vec2(0.0f); }
    std::shared_ptr<Exploration::DungeonEvent> GetDungeonEvent() const override { return event; }
    std::vector<std::shared_ptr<Exploration::Glyph>> GetGlyphs() const override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskShow(float) override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskHide() override { return nullptr; }
};

// A zone that reacts when entered, over the cells the test gives it.
using Tripwire = SnareTests::SnareZone;

// A one-cell unit: its footprint anchored on a cell is that cell.
class Walker : public Probe {
public:
    std::vector<GridNode*> GetGridNodes() const override { return cells; }
    std::vector<GridNode*> GetGridNodes(GridNode* cell) const override { return {cell}; }
};

// A 10 x 10 battle grid, every cell walkable but (6, 6).
class AreaQueriesTest : public QueryFixture {
protected:
    static constexpr std::uint32_t obstacleLayer = 1u << 2;

    AreaQueriesTest()
    {
        Engine::GridGraphSettings settings;
        settings.name = "1x1";
        settings.width = 10;
        settings.depth = 10;
        settings.center = {5.0f, 0.0f, 5.0f};
        settings.collision.shape = Engine::IGraphScanSource::Shape::Ray;
        settings.collision.height = 100.0f;
        settings.collision.mask = obstacleLayer;
        auto graph = std::make_shared<Engine::GridGraph>(settings);
        Engine::HeightMapScanSource floor(glm::vec3(0.0f), 10, 10);
        floor.SetBlocked(6, 6, obstacleLayer);
        graph->Scan(&floor);
        grid = std::make_unique<Cindral::Dungeon::Grids::Grid>(10, 10, graph);
    }
    ~AreaQueriesTest() override
    {
        DungeonManager::mission.reset();
        DungeonManager::dungeonAwakeGauge.reset();
        Cindral::Dungeon::Battle::BattleManager::room = nullptr;
    }

    GridNode* At(int x, int z) { return grid->GetNode(x, z); }

    std::unique_ptr<Cindral::Dungeon::Grids::Grid> grid;
    std::vector<std::unique_ptr<Tripwire>> zones;
};

// What is tested: where units may be deployed.
// Actions: register a spawn zone over two cells and a reinforcement zone over a third; try a one-cell and a 2 x 2 unit at several destinations.
// Expected: the reinforcement zone never counts; a one-cell unit only on the spawn zone; a
// 2 x 2 wherever the rest of its square (up and right) exists and is walkable, in a zone or
// not; null destinations never.
TEST_F(AreaQueriesTest, SpawnZonesAndTheSquareOfALargerUnit)
{
    ASSERT_TRUE(At(0, 0)->Walkable());
    Zone spawn;
    spawn.cells = {At(1, 1), At(2, 1)};
    Zone reinforcement;
    reinforcement.reinforcement = true;
    reinforcement.cells = {At(5, 5)};
    Search::IAreaSpawns.Add(&reinforcement);
    Search::IAreaSpawns.Add(&spawn);
    ASSERT_FALSE(At(6, 6)->Walkable());
    EXPECT_EQ(SearchIAreaSpawnFactory::GetAll(), (std::vector<IAreaSpawn*>{&spawn}));

    auto* single = Make<Recruit>("Single");
    auto* heavy = Make<Recruit>("Heavy");
    heavy->size = 2;
    const struct {
        const char* what;
        Recruit* unit;
        GridNode* destination;
        bool expected;
    } rows[] = {
        {"one cell on the spawn zone", single, At(2, 1), true},
        {"one cell off any zone", single, At(3, 3), false},
        {"one cell on a reinforcement zone", single, At(5, 5), false},
        {"2 x 2 outside the zones", heavy, At(3, 3), true},
        {"2 x 2 leaving the grid", heavy, At(9, 4), false},
        {"2 x 2 over a closed cell", heavy, At(5, 5), false},
        {"no destination", single, nullptr, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SearchIAreaSpawnConstraints::CanSpawn(row.unit, row.destination), row.expected) << row.what;
    }
    EXPECT_FALSE(SearchIAreaSpawnConstraints::CanSpawn(nullptr, At(1, 1)));
    EXPECT_FALSE(SearchIAreaSpawnConstraints::InArea(nullptr));
}

// What is tested: whether an event marker runs, and whether the awakening gauge is in use.
// Actions: per row, end the marker or not and give it an event that runs by itself or not;
// then run without a mission, with one and with one that switches the gauge off.
// Expected: only a marker not ended runs, by itself only when its event says so; the gauge is
// active unless the current mission switches it off.
TEST_F(AreaQueriesTest, EventMarkersAndTheGaugeSwitch)
{
    const struct {
        bool ended, hasEvent, autoExecute, canExecute, canAutoExecute;
    } rows[] = {
        {false, true, true, true, true},
        {false, true, false, true, false},
        {true, true, true, false, false},
        {false, false, false, true, false},
    };
    for (const auto& row : rows) {
        Marker marker;
        marker.ended = row.ended;
        if (row.hasEvent) {
            marker.event = std::make_shared<Exploration::DungeonEvent>();
            marker.event->autoExecute = row.autoExecute;
        }
        EXPECT_EQ(SearchINodeDungeonEventConstraints::CanExecute(&marker), row.canExecute) << row.ended;
        EXPECT_EQ(SearchINodeDungeonEventConstraints::CanAutoExecute(&marker), row.canAutoExecute)
            << row.ended << row.autoExecute;
    }
    EXPECT_FALSE(SearchINodeDungeonEventConstraints::CanExecute(nullptr));

    DungeonManager::mission.reset();
    EXPECT_TRUE(SearchDungeonConstraints::AwakeningGaugeActive()) << "no mission";
    DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
    EXPECT_TRUE(SearchDungeonConstraints::AwakeningGaugeActive());
    DungeonManager::mission->disableAwakeningGauge = true;
    EXPECT_FALSE(SearchDungeonConstraints::AwakeningGaugeActive());
}

// What is tested: which zones fire when a unit enters a cell.
// Actions: a once-only zone, a zone waiting for alarm level 3, a zone ignoring units already
// on it, a zone of another side, and zones held by two go-to-position objectives; move a unit
// in and around them, raise the alarm, fire zones, complete the first objective.
// Expected: each zone fires only as its rule allows, in registry order; a zone of a later
// objective stays silent until its objective is the current one.
TEST_F(AreaQueriesTest, AreaTriggersFireByTheirOwnRulesAndTheObjectivesOrder)
{
    const auto cindral = Asset<Player>("Player_Cindral");
    const auto vexil = Asset<Player>("Player_Vexil");
    auto gauge = std::make_shared<Exploration::DungeonAwakeGauge>();
    gauge->SetAwakeValue(Exploration::DungeonAwakeGauge::GetAwakeValue(Exploration::AWAKE_LEVEL::LEVEL_2));
    DungeonManager::dungeonAwakeGauge = gauge;
    auto zone = [&](std::vector<GridNode*> cells) {
        auto trigger = std::make_unique<Tripwire>("Tripwire", std::move(cells), std::vector<std::shared_ptr<Player>>{cindral});
        Search::IAreaTriggers.Add(trigger.get());
        zones.push_back(std::move(trigger));
        return zones.back().get();
    };
    Tripwire* once = zone({At(1, 1)});
    once->once = true;
    Tripwire* alarm = zone({At(1, 1)});
    alarm->level = Exploration::AWAKE_LEVEL::LEVEL_3;
    Tripwire* hall = zone({At(4, 4), At(5, 4)});
    hall->whenAlreadyOn = false;
    Tripwire* theirs = zone({At(1, 1)});
    theirs->sides = {vexil};
    Tripwire* first = zone({At(7, 7)});
    Tripwire* second = zone({At(8, 8)});

    auto* room = Make<Exploration::Room>("Room");
    room->roomTemplate = Make<Exploration::RoomTemplate>("Template");
    auto goTo = [](Tripwire* trigger) {
        auto objective = std::make_shared<Cindral::Hub::ObjectiveGoToPosition>();
        objective->areaTriggers = {trigger};
        return objective;
    };
    const auto firstObjective = goTo(first);
    room->roomTemplate->data.objectives = {firstObjective, goTo(second)};
    Cindral::Dungeon::Battle::BattleManager::room = room;

    auto* unit = Make<Walker>("Runner");
    unit->cells = {At(0, 0)};
    using Triggers = std::vector<IAreaTrigger*>;
    auto entering = [&](GridNode* cell) { return Cindral::Config::SearchIAreaTriggerFactory::GetAreaTriggers(cell, unit, cindral); };

    EXPECT_EQ(entering(At(1, 1)), (Triggers{once})) << "alarm 2 holds the level-3 zone back";
    once->triggered = true;
    gauge->SetAwakeValue(Exploration::DungeonAwakeGauge::GetAwakeValue(Exploration::AWAKE_LEVEL::LEVEL_3));
    EXPECT_EQ(entering(At(1, 1)), (Triggers{alarm})) << "the once-only zone has fired";
    EXPECT_EQ(entering(At(4, 4)), (Triggers{hall})) << "entering from outside";
    unit->cells = {At(5, 4)};
    EXPECT_TRUE(entering(At(4, 4)).empty()) << "moving within the zone";
    EXPECT_EQ(entering(At(7, 7)), (Triggers{first})) << "the current objective's zone";
    EXPECT_TRUE(entering(At(8, 8)).empty()) << "a later objective's zone";
    firstObjective->Data()->isCompleted = true;
    EXPECT_EQ(entering(At(8, 8)), (Triggers{second})) << "its objective is now the current one";
    EXPECT_TRUE(Cindral::Config::SearchIAreaTriggerFactory::GetAreaTriggers(nullptr, unit, cindral).empty());
    EXPECT_TRUE(Cindral::Config::SearchIAreaTriggerFactory::GetAreaTriggers(At(1, 1), unit, nullptr).empty());

}

} // namespace
} // namespace QueryTests
