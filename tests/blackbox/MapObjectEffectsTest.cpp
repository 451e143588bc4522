#include "blackbox/GameEffectFixture.h"

#include "blackbox/GameEffect.h"
#include "entities/AreaSpawn.h"
#include "entities/AreaSpawnData.h"
#include "entities/AreaTriggerAll.h"
#include "entities/AreaTriggerData.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "entities/FlyingPlatform.h"
#include "entities/FlyingPlatformData.h"
#include "entities/FlyingPlatformPath.h"
#include "entities/PlatformData.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeData.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsAdd.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsClear.h"
#include "gameeffects/GameEffectEmergePlatformEmerge.h"
#include "gameeffects/GameEffectFlyingPlatformMove.h"
#include "gameeffects/GameEffectFlyingPlatformSetPath.h"
#include "gameeffects/GameEffectIAreaSpawnRefreshGridNode.h"
#include "gameeffects/GameEffectIAreaTriggerRefreshGridNode.h"
#include "gameeffects/GameEffectIAreaTriggerTrigger.h"
#include "gameeffects/GameEffectIPlatformRefreshGridNode.h"
#include "gameeffects/GameEffectNodeBarrierAutoExecute.h"
#include "gameeffects/GameEffectNodeBarrierDisable.h"
#include "gameeffects/GameEffectNodeBarrierEnable.h"
#include "gameeffects/GameEffectNodeBarrierWallAutoExecute.h"
#include "gameeffects/GameEffectNodeBarrierWallDisable.h"
#include "gameeffects/GameEffectNodeBarrierWallEnable.h"
#include "gameeffects/GameEffectNodeThroneSetLord.h"
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"
#include "gameeffects/GameEffectNodeVexilPropsScan.h"
#include "gameeffects/GridNodeListRefresh.h"
#include "platform/util/Guid.h"

#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon::Entities;
using namespace Cindral::Dungeon::Blackbox::GameEffects;
using Cindral::Dungeon::Battle::BattleManager;
using Brasswick::Engine::LogType;

// The map objects of one battle room, each on its own scene object.
struct MapObjects {
    NodeBarrier* barrier = nullptr;
    NodeBarrierWall* wall = nullptr;
    NodeVexilProps* prop = nullptr;
    NodeThrone* throne = nullptr;
    EmergePlatform* emerge = nullptr;
    FlyingPlatform* flying = nullptr;
    AreaTrigger* trigger = nullptr;
    // The flying platform's two routes, and one of another platform.
    std::shared_ptr<FlyingPlatformPath> first = std::make_shared<FlyingPlatformPath>();
    std::shared_ptr<FlyingPlatformPath> second = std::make_shared<FlyingPlatformPath>();
    std::shared_ptr<FlyingPlatformPath> foreign = std::make_shared<FlyingPlatformPath>();
    Brasswick::Engine::Guid lord = Brasswick::Engine::Guid::New();
};

std::string Text(const glm::vec3& value)
{
    std::ostringstream text;
    text << value.x << "," << value.y << "," << value.z;
    return text.str();
}

class MapObjectEffectsTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        objects = MakeObjects();
    }

    // Every map object fresh, on new scene objects.
    MapObjects MakeObjects()
    {
        MapObjects made;
        made.barrier = Add<NodeBarrier>("Barrier");
        made.wall = Add<NodeBarrierWall>("BarrierWall");
        made.prop = Add<NodeVexilProps>("Prop");
        made.throne = Add<NodeThrone>("Throne");
        made.emerge = Add<EmergePlatform>("EmergePlatform");
        made.flying = Add<FlyingPlatform>("FlyingPlatform");
        made.trigger = Add<AreaTriggerAll>("AreaTrigger");
        made.flying->GetFlyingPlatformData()->paths = {made.first, made.second};
        return made;
    }

    template <class T>
    T* Add(const std::string& name)
    {
        return scene->CreateGameObject(name)->AddComponent<T>();
    }

    // The world position of walking cell (x, z).
    glm::vec3 At(int x, int z) const { return walking->GetNode(x, z)->Position(); }

    std::vector<GridNode*> Cells(const std::vector<std::pair<int, int>>& indices) const
    {
        std::vector<GridNode*> cells;
        for (const auto& [x, z] : indices) cells.push_back(walking->GetNode(x, z));
        return cells;
    }

    MapObjects objects;
};

// One effect that sets a field of a map object: how to bring the field to its state before,
// how to make the effect (on a null subject when given no objects), how to read the field, what
// it reads after Apply, and how to take away the record the effect reaches, where there is one.
struct FieldCase {
    const char* name;
    std::function<void(MapObjects&)> before;
    std::function<std::unique_ptr<GameEffect>(MapObjects*)> make;
    std::function<std::string(const MapObjects&)> read;
    std::string after;
    std::function<void(MapObjects&)> dropRecord;
};

std::string Flag(bool value)
{
    return value ? "true" : "false";
}

// Sets the flying platform's route to the given one of the objects' routes (none for null).
std::unique_ptr<GameEffect> SetPathTo(MapObjects* o, std::shared_ptr<FlyingPlatformPath> MapObjects::*path)
{
    return std::make_unique<GameEffectFlyingPlatformSetPath>(o ? o->flying : nullptr, o && path ? o->*path : nullptr);
}

const std::vector<FieldCase>& FieldCases()
{
    static const std::vector<FieldCase> cases = {
        {"GameEffectIAreaTriggerTrigger", [](MapObjects& o) { o.trigger->SetIsTriggered(false); },
         [](MapObjects* o) { return std::make_unique<GameEffectIAreaTriggerTrigger>(o ? o->trigger : nullptr); },
         [](const MapObjects& o) { return Flag(o.trigger->GetIsTriggered()); }, "true", nullptr},
        {"GameEffectEmergePlatformEmerge", [](MapObjects& o) { o.emerge->GetEmergePlatformData()->isEmerged = false; },
         [](MapObjects* o) { return std::make_unique<GameEffectEmergePlatformEmerge>(o ? o->emerge : nullptr, true); },
         [](const MapObjects& o) { return Flag(o.emerge->GetEmergePlatformData()->isEmerged); }, "true", nullptr},
        {"GameEffectEmergePlatformEmerge", [](MapObjects& o) { o.emerge->GetEmergePlatformData()->isEmerged = true; },
         [](MapObjects* o) { return std::make_unique<GameEffectEmergePlatformEmerge>(o ? o->emerge : nullptr, false); },
         [](const MapObjects& o) { return Flag(o.emerge->GetEmergePlatformData()->isEmerged); }, "false", nullptr},
        // The data moves, the platform's object stays where its steps will take it from.
        {"GameEffectFlyingPlatformMove", [](MapObjects& o) { o.flying->GetFlyingPlatformData()->Position = glm::vec3(0.0f); },
         [](MapObjects* o) {
             return std::make_unique<GameEffectFlyingPlatformMove>(o ? o->flying : nullptr, glm::vec3(21.5f, 0.0f, 27.5f));
         },
         [](const MapObjects& o) {
             return Text(o.flying->GetFlyingPlatformData()->Position) + " object " +
                    Text(o.flying->GetGameObject()->GetTransform().Position());
         },
         "21.5,0,27.5 object 0,0,0", nullptr},
        {"GameEffectFlyingPlatformSetPath", [](MapObjects& o) { o.flying->GetFlyingPlatformData()->path = 0; },
         [](MapObjects* o) { return SetPathTo(o, &MapObjects::second); },
         [](const MapObjects& o) { return std::to_string(o.flying->GetFlyingPlatformData()->path); }, "1", nullptr},
        {"GameEffectFlyingPlatformSetPath", [](MapObjects& o) { o.flying->GetFlyingPlatformData()->path = 1; },
         [](MapObjects* o) { return SetPathTo(o, &MapObjects::foreign); },
         [](const MapObjects& o) { return std::to_string(o.flying->GetFlyingPlatformData()->path); }, "-1", nullptr},
        {"GameEffectFlyingPlatformSetPath", [](MapObjects& o) { o.flying->GetFlyingPlatformData()->path = 1; },
         [](MapObjects* o) { return SetPathTo(o, nullptr); },
         [](const MapObjects& o) { return std::to_string(o.flying->GetFlyingPlatformData()->path); }, "-1", nullptr},
        {"GameEffectNodeBarrierEnable", [](MapObjects& o) { o.barrier->GetNodeBarrierData()->isEnable = false; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierEnable>(o ? o->barrier : nullptr); },
         [](const MapObjects& o) { return Flag(o.barrier->GetNodeBarrierData()->isEnable); }, "true",
         [](MapObjects& o) { o.barrier->Data(nullptr); }},
        {"GameEffectNodeBarrierDisable", [](MapObjects& o) { o.barrier->GetNodeBarrierData()->isEnable = true; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierDisable>(o ? o->barrier : nullptr); },
         [](const MapObjects& o) { return Flag(o.barrier->GetNodeBarrierData()->isEnable); }, "false",
         [](MapObjects& o) { o.barrier->Data(nullptr); }},
        {"GameEffectNodeBarrierWallEnable", [](MapObjects& o) { o.wall->GetNodeBarrierWallData()->isEnable = false; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierWallEnable>(o ? o->wall : nullptr); },
         [](const MapObjects& o) { return Flag(o.wall->GetNodeBarrierWallData()->isEnable); }, "true",
         [](MapObjects& o) { o.wall->Data(nullptr); }},
        {"GameEffectNodeBarrierWallDisable", [](MapObjects& o) { o.wall->GetNodeBarrierWallData()->isEnable = true; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierWallDisable>(o ? o->wall : nullptr); },
         [](const MapObjects& o) { return Flag(o.wall->GetNodeBarrierWallData()->isEnable); }, "false",
         [](MapObjects& o) { o.wall->Data(nullptr); }},
        {"GameEffectNodeVexilPropsDisable", [](MapObjects& o) { o.prop->GetNodeVexilPropsData()->isDisable = false; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeVexilPropsDisable>(o ? o->prop : nullptr, true); },
         [](const MapObjects& o) { return Flag(o.prop->GetNodeVexilPropsData()->isDisable); }, "true",
         [](MapObjects& o) { o.prop->Data(nullptr); }},
        {"GameEffectNodeVexilPropsDisable", [](MapObjects& o) { o.prop->GetNodeVexilPropsData()->isDisable = true; },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeVexilPropsDisable>(o ? o->prop : nullptr, false); },
         [](const MapObjects& o) { return Flag(o.prop->GetNodeVexilPropsData()->isDisable); }, "false",
         [](MapObjects& o) { o.prop->Data(nullptr); }},
        // Scanning leaves the disabled flag alone.
        {"GameEffectNodeVexilPropsScan",
         [](MapObjects& o) {
             o.prop->GetNodeVexilPropsData()->isScanned = false;
             o.prop->GetNodeVexilPropsData()->isDisable = true;
         },
         [](MapObjects* o) { return std::make_unique<GameEffectNodeVexilPropsScan>(o ? o->prop : nullptr); },
         [](const MapObjects& o) {
             return Flag(o.prop->GetNodeVexilPropsData()->isScanned) + " " + Flag(o.prop->GetNodeVexilPropsData()->isDisable);
         },
         "true true", [](MapObjects& o) { o.prop->Data(nullptr); }},
        {"GameEffectNodeThroneSetLord", [](MapObjects& o) { o.throne->GetNodeThroneData()->lordGuid = {}; },
         [](MapObjects* o) {
             return std::make_unique<GameEffectNodeThroneSetLord>(o ? o->throne : nullptr, o ? o->lord : Brasswick::Engine::Guid());
         },
         [](const MapObjects& o) {
             const Brasswick::Engine::Guid& held = o.throne->GetNodeThroneData()->lordGuid;
             return held == o.lord ? std::string("lord") : held.ToString();
         },
         "lord", [](MapObjects& o) { o.throne->Node::Data(std::make_shared<NodeData>()); }},
    };
    return cases;
}

// What is tested: every effect that sets a field of a map object, with the family rules.
// Actions: make each on a null subject, then on its object; apply it, restore the field, apply
// the same object again; apply it on an object without its record.
// Expected: the field reads its new value after each Apply, nothing queued, clear errors else.
TEST_F(MapObjectEffectsTest, FieldEffectsSetTheirFieldOnEveryApplyAndNothingElse)
{
    for (const FieldCase& row : FieldCases()) {
        SCOPED_TRACE(row.name + (" -> " + row.after));
        objects = MakeObjects();
        std::unique_ptr<GameEffect> withoutSubject;
        ASSERT_NO_THROW(withoutSubject = row.make(nullptr)) << "a constructor only stores";
        try {
            withoutSubject->Apply();
            ADD_FAILURE() << "applied without its subject";
        } catch (const GameEffectError& error) {
            EXPECT_NE(std::string(error.what()).find(row.name), std::string::npos) << error.what();
        }

        row.before(objects);
        const std::string initial = row.read(objects);
        ASSERT_NE(initial, row.after);
        std::unique_ptr<GameEffect> effect = row.make(&objects);
        EXPECT_EQ(row.read(objects), initial) << "construction changes nothing";
        effect->Apply();
        EXPECT_EQ(row.read(objects), row.after);
        EXPECT_TRUE(NothingQueued());
        row.before(objects);
        effect->Apply();
        EXPECT_EQ(row.read(objects), row.after) << "a second Apply of the same object changes again";
        EXPECT_TRUE(NothingQueued());

        if (row.dropRecord) {
            row.dropRecord(objects);
            try {
                effect->Apply();
                ADD_FAILURE() << "applied without the record it writes";
            } catch (const GameEffectError& error) {
                EXPECT_NE(std::string(error.what()).find("data is missing"), std::string::npos) << error.what();
            }
        }
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: automatic execution of a laser barrier and of a barrier wall, one rule.
// Actions: in turn 2 execute, clear the flag, in turn 5 execute the same effect object again;
// then, on a fresh record, execute with no turn manager in the battle.
// Expected: the flag set each time, the turn kept at 2; without turn manager no turn, one warning.
TEST_F(MapObjectEffectsTest, AutomaticExecutionKeepsTheFirstTurnAndWarnsWithoutATurnManager)
{
    struct Fields {
        bool& autoExecute;
        std::optional<std::int32_t>& turn;
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<GameEffect>(MapObjects*)> make;
        std::function<Fields(MapObjects&)> fields;
        std::function<void(MapObjects&)> freshRecord;
    } cases[] = {
        {"GameEffectNodeBarrierAutoExecute",
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierAutoExecute>(o ? o->barrier : nullptr); },
         [](MapObjects& o) {
             return Fields{o.barrier->GetNodeBarrierData()->autoExecute, o.barrier->GetNodeBarrierData()->nbTurnWhenLastEnable};
         },
         [](MapObjects& o) { o.barrier->Data(std::make_shared<NodeBarrierData>()); }},
        {"GameEffectNodeBarrierWallAutoExecute",
         [](MapObjects* o) { return std::make_unique<GameEffectNodeBarrierWallAutoExecute>(o ? o->wall : nullptr); },
         [](MapObjects& o) {
             return Fields{o.wall->GetNodeBarrierWallData()->autoExecute, o.wall->GetNodeBarrierWallData()->nbTurnWhenLastEnable};
         },
         [](MapObjects& o) { o.wall->Data(std::make_shared<NodeBarrierWallData>()); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        BattleManager::turnManager = turnManager;
        EXPECT_THROW(row.make(nullptr)->Apply(), GameEffectError);

        std::unique_ptr<GameEffect> effect = row.make(&objects);
        turnManager->SetNbTurn(2);
        effect->Apply();
        EXPECT_TRUE(row.fields(objects).autoExecute);
        EXPECT_EQ(row.fields(objects).turn, 2);
        row.fields(objects).autoExecute = false;
        turnManager->SetNbTurn(5);
        effect->Apply();
        EXPECT_TRUE(row.fields(objects).autoExecute) << "set again by the same object";
        EXPECT_EQ(row.fields(objects).turn, 2) << "the first turn is kept";
        EXPECT_TRUE(NothingQueued());

        // A turn already noted needs no turn manager.
        BattleManager::turnManager = nullptr;
        effect->Apply();
        EXPECT_EQ(row.fields(objects).turn, 2);
        EXPECT_EQ(log.Count(LogType::Warning), 0);

        row.freshRecord(objects);
        effect->Apply();
        EXPECT_TRUE(row.fields(objects).autoExecute);
        EXPECT_FALSE(row.fields(objects).turn.has_value());
        EXPECT_EQ(log.Count(LogType::Warning, {row.name, "turn manager"}), 1);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
    BattleManager::turnManager = turnManager;
}

// What is tested: the cell refresh of a spawn zone and of an area trigger over the same
// coordinates, on the battle's walking grid (cell (4, 4) lies in the floor's hole).
// Actions: set both up, move them by the row's shift, refresh over a stale list.
// Expected: the listed cells: the zone only walkable ones, the trigger all, in coordinate order.
TEST_F(MapObjectEffectsTest, AreaRefreshesListTheCellsUnderTheirCoordinatesWhereTheAreaStandsNow)
{
    ASSERT_FALSE(walking->GetNode(4, 4)->Walkable());
    ASSERT_TRUE(walking->GetNode(2, 4)->Walkable() && walking->GetNode(0, 0)->Walkable());
    using Indices = std::vector<std::pair<int, int>>;
    const Indices alongTheHole = {{2, 4}, {3, 4}, {4, 4}};
    const glm::vec3 beyond = At(0, 0);
    const struct {
        const char* name;
        std::vector<glm::vec3> coordinates;
        glm::vec3 shift;
        Indices spawn;
        Indices trigger;
    } cases[] = {
        {"where it was set up", {At(2, 4), At(3, 4), At(4, 4)}, glm::vec3(0.0f), {{2, 4}, {3, 4}}, alongTheHole},
        {"one cell along +x", {At(2, 4), At(3, 4), At(4, 4)}, glm::vec3(1.0f, 0.0f, 0.0f), {{3, 4}}, {{3, 4}, {4, 4}, {5, 4}}},
        {"one cell along -x", {At(2, 4), At(3, 4), At(4, 4)}, glm::vec3(-1.0f, 0.0f, 0.0f), {{1, 4}, {2, 4}, {3, 4}},
         {{1, 4}, {2, 4}, {3, 4}}},
        {"two coordinates beyond one border cell",
         {beyond + glm::vec3(-3.0f, 0.0f, 0.0f), beyond + glm::vec3(-6.0f, 0.0f, -0.2f)}, glm::vec3(0.0f), {{0, 0}, {0, 0}},
         {{0, 0}, {0, 0}}},
    };
    auto* spawn = Add<AreaSpawn>("SpawnZone");
    const glm::vec3 base = At(3, 5);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        spawn->SpawnData()->Setup(false, row.coordinates, base);
        objects.trigger->GetAreaTriggerData()->Setup(row.coordinates, base);
        spawn->SetPosition(base + row.shift);
        objects.trigger->SetPosition(base + row.shift);
        spawn->GetGridNodes() = Cells({{10, 5}});
        objects.trigger->GetGridNodes() = Cells({{10, 5}});

        GameEffectIAreaSpawnRefreshGridNode(spawn).Apply();
        GameEffectIAreaTriggerRefreshGridNode(objects.trigger).Apply();
        EXPECT_EQ(spawn->GetGridNodes(), Cells(row.spawn));
        EXPECT_EQ(objects.trigger->GetGridNodes(), Cells(row.trigger));
        EXPECT_TRUE(NothingQueued());
    }
    EXPECT_THROW(GameEffectIAreaSpawnRefreshGridNode(nullptr).Apply(), GameEffectError);
    EXPECT_THROW(GameEffectIAreaTriggerRefreshGridNode(nullptr).Apply(), GameEffectError);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: the cell refresh of a platform, whose coordinates are moved by the offset.
// Actions: give each platform the coordinates of cells (3, 4) and (4, 4), refresh with the row's
// offset over a stale list. Expected: every cell found, walkable or not, in coordinate order.
TEST_F(MapObjectEffectsTest, PlatformRefreshListsEveryCellAtTheOffsetCoordinates)
{
    using Indices = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        Platform* platform;
        glm::vec3 offset;
        Indices cells;
    } cases[] = {
        {"emerging, no offset", objects.emerge, glm::vec3(0.0f), {{3, 4}, {4, 4}}},
        {"emerging, one cell along +x", objects.emerge, glm::vec3(1.0f, 0.0f, 0.0f), {{4, 4}, {5, 4}}},
        {"flying, two cells along +z", objects.flying, glm::vec3(0.0f, 0.0f, 2.0f), {{3, 6}, {4, 6}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.platform->GetPlatformData().gridNodeCoordinates = {At(3, 4), At(4, 4)};
        row.platform->GetGridNodes() = Cells({{10, 5}});
        GameEffectIPlatformRefreshGridNode effect(row.platform, row.offset);
        effect.Apply();
        EXPECT_EQ(row.platform->GetGridNodes(), Cells(row.cells));
        effect.Apply();
        EXPECT_EQ(row.platform->GetGridNodes(), Cells(row.cells)) << "rebuilt, not appended to";
        EXPECT_TRUE(NothingQueued());
    }
    EXPECT_THROW(GameEffectIPlatformRefreshGridNode(nullptr, glm::vec3(0.0f)).Apply(), GameEffectError);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: the three refreshes in a battle without a grid manager.
// Actions: give each object three coordinates and a stale list, drop the grid manager, refresh.
// Expected: every list empty, one warning per refresh naming it, no error.
TEST_F(MapObjectEffectsTest, RefreshesWithoutAWalkingGridEmptyTheListAndWarnOnce)
{
    const std::vector<glm::vec3> coordinates = {At(1, 1), At(2, 1), At(3, 1)};
    auto* spawn = Add<AreaSpawn>("SpawnZone");
    spawn->SpawnData()->Setup(true, coordinates, glm::vec3(0.0f));
    objects.trigger->GetAreaTriggerData()->Setup(coordinates, glm::vec3(0.0f));
    objects.emerge->GetPlatformData().gridNodeCoordinates = coordinates;
    spawn->GetGridNodes() = Cells({{10, 5}});
    objects.trigger->GetGridNodes() = Cells({{10, 5}});
    objects.emerge->GetGridNodes() = Cells({{10, 5}});
    BattleManager::gridManager = nullptr;

    GameEffectIAreaSpawnRefreshGridNode(spawn).Apply();
    GameEffectIAreaTriggerRefreshGridNode(objects.trigger).Apply();
    GameEffectIPlatformRefreshGridNode(objects.emerge, glm::vec3(0.0f)).Apply();

    EXPECT_TRUE(spawn->GetGridNodes().empty());
    EXPECT_TRUE(objects.trigger->GetGridNodes().empty());
    EXPECT_TRUE(objects.emerge->GetGridNodes().empty());
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    for (const char* effect : {"GameEffectIAreaSpawnRefreshGridNode", "GameEffectIAreaTriggerRefreshGridNode",
                               "GameEffectIPlatformRefreshGridNode"}) {
        EXPECT_EQ(log.Count(LogType::Warning, {effect, "walking grid"}), 1) << effect;
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// What is tested: the shared refresh loop asks for the grid again for every coordinate.
// Actions: refresh three coordinates over a source that gives the walking grid, then the
// flying grid, then none. Expected: one cell of each grid, in order, and one warning.
TEST_F(MapObjectEffectsTest, TheRefreshLoopFetchesTheGridForEveryCoordinate)
{
    std::vector<const Grid*> answers = {walking, flying, nullptr};
    std::size_t asked = 0;
    std::vector<GridNode*> cells = Cells({{10, 5}});
    GridNodeListRefresh::Refresh(cells, {At(1, 1), At(2, 1), At(3, 1)}, glm::vec3(0.0f), false, "Probe",
                                 [&]() { return asked < answers.size() ? answers[asked++] : nullptr; });
    EXPECT_EQ(asked, 3u);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], walking->GetNode(1, 1));
    EXPECT_EQ(cells[1], flying->GetNode(2, 1));
    EXPECT_EQ(log.Count(LogType::Warning, {"Probe", "1 of 3"}), 1);
}

// What is tested: the battle's set of destroyed enemy props.
// Actions: clear a set never made; add one prop twice and another once; clear; add on a null
// prop. Expected: an empty set, then the two props once each, then empty, then still empty.
TEST_F(MapObjectEffectsTest, DestroyedPropsAreAddedToTheBattleSetAndCleared)
{
    ASSERT_EQ(BattleManager::destroyedNodeProps, nullptr);
    GameEffectBattleDestroyedVexilPropsClear clear;
    clear.Apply();
    ASSERT_NE(BattleManager::destroyedNodeProps, nullptr) << "clearing a set never made makes it";
    EXPECT_TRUE(BattleManager::destroyedNodeProps->empty());

    BattleManager::destroyedNodeProps.reset();
    auto* other = Add<NodeVexilProps>("OtherProp");
    GameEffectBattleDestroyedVexilPropsAdd add(objects.prop);
    add.Apply();
    add.Apply();
    GameEffectBattleDestroyedVexilPropsAdd(other).Apply();
    ASSERT_NE(BattleManager::destroyedNodeProps, nullptr);
    EXPECT_EQ(*BattleManager::destroyedNodeProps, (std::set<NodeVexilProps*>{objects.prop, other}));
    EXPECT_TRUE(NothingQueued());

    clear.Apply();
    EXPECT_TRUE(BattleManager::destroyedNodeProps->empty());
    EXPECT_THROW(GameEffectBattleDestroyedVexilPropsAdd(nullptr).Apply(), GameEffectError);
    EXPECT_TRUE(BattleManager::destroyedNodeProps->empty());
    EXPECT_TRUE(NothingQueued());
}

} // namespace
