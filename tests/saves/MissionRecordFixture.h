/*
 * Builds linked save records in memory so that tests can write them to a slot and read them back.
 * The constructor finds assets by name and registers them, after which Mission() and Fight() put
 * records together from small builders that turn data objects into SavedNode values through a
 * short-lived FakeSaveable. BattleState() joins both records in one SaveState. Some objects sit in
 * two fields on purpose, such as the gauge and the event's data, so that shared identity can be
 * checked after a load. The mission's second room points at the fixture's own event marker, so
 * mission records must not outlive the fixture.
 */
#pragma once

// A mission in progress as its save records hold it, built by hand from shipped content: a map
// of three rooms and two roads (one room with an event open), two sides, a squad of one with
// its entity, the modifiers, prayer powers, gauge and cinematic; and a battle in its room with
// four turn entries, an objective, placed and spawned objects. The save store's set-up lists
// every asset these records name in the save database.

#include "SaveStoreFixture.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/NodeData.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "hub/Canticle.h"
#include "hub/Deployment.h"
#include "hub/ObjectiveBattleData.h"
#include "saves/ISaveable.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataDungeonMap.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "saves/SavedNodeDungeonEvent.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/RoomConnection.h"
#include "tasks/exploration/RoomShape.h"
#include "tasks/exploration/RoomTileData.h"
#include "tasks/interactive/CinematicData.h"

#include <memory>
#include <vector>

namespace SaveTests {

namespace Entities = Cindral::Dungeon::Entities;
namespace Exploration = Cindral::Dungeon::Exploration;
namespace Battle = Cindral::Dungeon::Battle;
using Brasswick::Engine::Guid;
using Cindral::Saves::SavedNode;

// An event marker standing in a room: what a room record asks of it when it is written.
class FakeEventNode : public Entities::INodeDungeonEvent {
public:
    std::shared_ptr<Exploration::DungeonEvent> dungeonEvent;
    // Mission() puts this same object into the state's dungeonEventData, so the file meets it
    // twice and must bring it back as one.
    std::shared_ptr<Cindral::Saves::ISavedInjectable> data;
    // A grid position, not a world one: Mission() sets (4, 0), the grid place of the second room.
    glm::vec2 room{0.0f};

    std::shared_ptr<Cindral::Saves::ISavedInjectable> GetData() const override { return data; }
    void SetData(std::shared_ptr<Cindral::Saves::ISavedInjectable> value) override { data = std::move(value); }
    Brasswick::Engine::GameObject* GetSceneObject() const override { return nullptr; }
    Entities::Node* GetNode() const override { return nullptr; }
    void Setup(std::shared_ptr<Exploration::DungeonEvent>, std::vector<std::shared_ptr<Exploration::Glyph>>, glm::vec2,
               std::shared_ptr<Exploration::Objective>) override
    {
    }
    std::shared_ptr<Exploration::Objective> GetObjective() const override { return nullptr; }
    std::shared_ptr<Exploration::DungeonEventDialog> GetEventDialog() const override { return nullptr; }
    void SetEventDialog(std::shared_ptr<Exploration::DungeonEventDialog>) override {}
    // Fixed answers describe an event that is under way: started and not ended. The matching
    // setters ignore their argument, so no caller can change that.
    bool GetIsStarted() const override { return true; }
    void SetIsStarted(bool) override {}
    bool GetIsEnded() const override { return false; }
    void SetIsEnded(bool) override {}
    glm::vec2 GetRoom() const override { return room; }
    std::shared_ptr<Exploration::DungeonEvent> GetDungeonEvent() const override { return dungeonEvent; }
    std::vector<std::shared_ptr<Exploration::Glyph>> GetGlyphs() const override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskShow(float) override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskHide() override { return nullptr; }
};

// A component that hands out the data objects it is given, in that order.
class FakeSaveable : public Cindral::Saves::ISaveable {
public:
    // Order matters to readers of the saved file: the entries come back as data[0], data[1] and so
    // on, and the load tests address them by index.
    std::vector<std::shared_ptr<Cindral::Saves::ISavedInjectable>> data;

    std::vector<std::shared_ptr<Cindral::Saves::ISavedInjectable>> GetData() const override { return data; }
    // The fake is a source for writing only, so injected data is dropped.
    void Inject(int, std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    bool IsSaveable() const override { return true; }
};

// The content, database, mission and room used below come from the base fixture; this class adds
// the assets that the mission and battle records name beside them.
class MissionRecordTest : public SaveStoreTest {
protected:
    MissionRecordTest()
    {
        event = content.Named<Exploration::DungeonEvent>("Event_Sethnar_Ambush");
        modifier = content.Named<Exploration::DungeonModifier>("Modifier_Alarm_Sentries");
        canticle = content.Named<Cindral::Hub::Canticle>("Canticle_Hushmere");
        cindralSide = content.Named<Entities::Player>("Player_Cindral");
        vexilSide = content.Named<Entities::Player>("Player_Vexil");
        warrior = content.Named<Entities::VexilWarriorDataBase>("Vexil Warrior");
        battleRoom = content.Named<Exploration::RoomData>("Morkhal_Fight_02");
        expansion = content.Named<Cindral::Hub::Mission>("Mission_Schismar_X1");
        shape = content.Named<Exploration::RoomShape>("RoomShape_Square");
        // Each asset that the records name must be registered, or a load could not resolve its
        // reference. The expansion mission is in no record built here; it is registered because a
        // load test swaps its GUID in for the mission's.
        for (const std::shared_ptr<Brasswick::Engine::ContentAsset>& asset :
             std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>>{event, modifier, canticle, cindralSide, vexilSide,
                                                                           warrior, battleRoom, expansion, shape}) {
            Register(asset);
        }
        database.BuildDataBase();
    }

    // A room of the square shape fought in the fixture's battle room.
    std::shared_ptr<Exploration::RoomTileData> RoomRecord(glm::vec2 base, glm::vec2 grid) const
    {
        auto record = std::make_shared<Exploration::RoomTileData>();
        // Setup takes the grid place first and the base position second, the reverse of this
        // helper's own parameters.
        record->Setup(grid, base, shape);
        record->roomData = room;
        return record;
    }

    static std::shared_ptr<SavedNode> Node(Guid guid, glm::vec3 position)
    {
        FakeSaveable saveable;
        auto data = std::make_shared<Entities::NodeData>();
        data->position = position;
        saveable.data = {data};
        return SavedNode::Get(guid, saveable);
    }

    // Takes no GUID, unlike Node() and Unit(). The room parameter hides the inherited room asset
    // inside this method.
    std::shared_ptr<SavedNode> Side(std::shared_ptr<Entities::Player> player, glm::vec2 room)
    {
        FakeSaveable saveable;
        auto data = std::make_shared<Entities::NodePlayerData>();
        data->player = std::move(player);
        data->room = room;
        data->Visit(room);
        data->resourceData = 14;
        // The player data goes first, because the load tests edit and expect it at data[0]; the
        // plain NodeData is data[1].
        saveable.data = {data, std::make_shared<Entities::NodeData>()};
        return SavedNode::Get(saveable);
    }

    // Gives the entity its definition before saving it: a spawned entity with no definition is
    // refused on load. Serves both the squad member and the battle's spawned object.
    std::shared_ptr<SavedNode> Unit(Guid guid)
    {
        auto entity = std::make_shared<Entities::VexilWarrior>();
        entity->RefData(warrior);
        FakeSaveable saveable;
        saveable.data = {std::make_shared<Entities::NodeData>()};
        return SavedNode::Get(guid, entity, saveable);
    }

    // The mission record: bounds whose lower corner (4, 4) is the grid's origin, rooms at grid
    // (0, 0), (4, 0) and (4, 4); roads from the first to the second and the second to the third;
    // the player's side in the second room, where the event is open.
    std::shared_ptr<Cindral::Saves::SaveDataDungeon> Mission()
    {
        auto dungeon = Cindral::Saves::SaveDataDungeon::GetDefault();
        auto& map = *dungeon->map;
        // The extents are half sizes: (10, 8) minus (6, 4) gives the corner (4, 4) and plus gives
        // (16, 12), so the map spans 12 by 8.
        map.bounds.center = glm::vec3(10.0f, 8.0f, 0.0f);
        map.bounds.extents = glm::vec3(6.0f, 4.0f, 0.0f);
        // Each base position is the grid place plus the origin, as in (4, 0) + (4, 4) = (8, 4).
        map.rooms = {RoomRecord({4.0f, 4.0f}, {0.0f, 0.0f}), RoomRecord({8.0f, 4.0f}, {4.0f, 0.0f}),
                     RoomRecord({8.0f, 8.0f}, {4.0f, 4.0f})};
        map.rooms[1]->roomData = room;
        map.rooms[1]->roomType = Cindral::Dungeon::Exploration::Room::TYPE::LORD;
        map.rooms[1]->dungeonEvent = event;
        // The same object as in the list, not a copy; a load test expects that identity back.
        map.startRoom = map.rooms[0];
        // A road end finds its room by its distance from the origin, rounded down: (8.0, 4.9)
        // minus (4, 4) is (4, 0.9), so grid (4, 0), the second room. A baseEnd that falls in no
        // room makes the load fail.
        auto road = [](glm::vec2 start, glm::vec2 end) {
            auto connection = std::make_shared<Exploration::RoomConnection>();
            connection->baseStart = start;
            connection->room1Direction = Exploration::RoomConnection::DIRECTION::RIGHT;
            connection->baseEnd = end;
            connection->room2Direction = Exploration::RoomConnection::DIRECTION::LEFT;
            return connection;
        };
        // Road ends are world points inside their rooms' first cell.
        map.roomConnections = {road({4.6f, 4.2f}, {8.0f, 4.9f}), road({8.5f, 4.5f}, {8.1f, 8.7f})};

        eventNode.dungeonEvent = event;
        // A new object on each call, held by the one marker that all mission records share. After
        // a second Mission() call the first record's state no longer matches its marker's data, so
        // save one record before building the next.
        eventNode.data = std::make_shared<Entities::NodeData>();
        eventNode.room = {4.0f, 0.0f};
        map.rooms[1]->nodeEvents = {&eventNode};

        auto& state = *dungeon->state;
        state.mission = mission;
        state.dungeonAwakeGauge = std::make_shared<Exploration::DungeonAwakeGauge>();
        state.dungeonAwakeGauge->awakeValue = 12;
        state.modifiers = {modifier};
        state.dungeonEventData = eventNode.data;
        state.dungeonEventActionVictory = {std::make_shared<Exploration::DungeonEventDialogActionRewardIncreaseAwakening>()};
        state.players = {Side(cindralSide, {4.0f, 0.0f}), Side(vexilSide, {0.0f, 0.0f})};
        state.cinematicData = std::make_shared<Cindral::Dungeon::Interactive::CinematicData>();
        state.cinematicData->cinematicStepDone.insert(Guid::New());
        state.deployment = std::make_shared<Cindral::Hub::Deployment>();
        state.deployment->awakeGauge = state.dungeonAwakeGauge;

        auto& team = *dungeon->team;
        team.cindralNodes = {Unit(Guid::New())};
        team.canticles = {canticle};
        // Makes the optional hold an empty collection, which must load as present and empty rather
        // than absent.
        team.canticlesUsed.emplace();
        return dungeon;
    }

    // The battle record: the third template of its room, turn 2, the unit's entry current.
    std::shared_ptr<Cindral::Saves::SaveDataBattle> Fight()
    {
        auto battle = Cindral::Saves::SaveDataBattle::GetDefault();
        auto& state = *battle->state;
        state.nbTurn = 2;
        auto unit = std::make_shared<Battle::TurnEntityControllable>();
        // Stored as text. It matches no node in the record, and the record still loads; text that
        // is not a GUID is refused.
        unit->nodeControllableGuid = Guid::New().ToString();
        unit->initiative = 12;
        // The load tests damage these entries by index, so keep their order: the unit is entry 1
        // and the end of the turn entry 3.
        state.turnEntities = {std::make_shared<Battle::TurnEntityVexilActivity>(), unit,
                              std::make_shared<Battle::TurnEntityReinforcement>(), std::make_shared<Battle::TurnEntityEndTurn>()};
        state.currentTurnEntity = unit;
        state.battleData = std::make_shared<Exploration::BattleData>();
        state.battleData->roomData = battleRoom;
        // The room must offer this template, or the load refuses the battle.
        state.battleData->roomTemplate = Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_3;
        auto objective = std::make_shared<Cindral::Hub::ObjectiveBattleData>();
        objective->battleObjectiveGuid = Guid::New();
        objective->isStarted = true;
        state.dataObjectives = {objective};

        auto& nodes = *battle->nodes;
        nodes.battleNodes = {Node(Guid::New(), {1.0f, 0.0f, 2.0f}), Node(Guid::New(), {3.0f, 0.0f, 2.0f})};
        nodes.dynamicEntityNodes = {Unit(Guid::New())};
        nodes.despawnedNodesGuid = {Guid::New()};
        return battle;
    }

    // A campaign saved in battle in slot `index`.
    std::shared_ptr<SaveState> BattleState(int index)
    {
        auto state = SaveState::Create(index, TYPE::NORMAL);
        state->dataDungeon = Mission();
        state->dataBattle = Fight();
        return state;
    }

    FakeEventNode eventNode;
    std::shared_ptr<Exploration::DungeonEvent> event;
    std::shared_ptr<Exploration::DungeonModifier> modifier;
    std::shared_ptr<Cindral::Hub::Canticle> canticle;
    std::shared_ptr<Entities::Player> cindralSide;
    std::shared_ptr<Entities::Player> vexilSide;
    std::shared_ptr<Entities::VexilWarriorDataBase> warrior;
    // Named by the battle record, while the map's rooms name the inherited room asset.
    std::shared_ptr<Exploration::RoomData> battleRoom;
    std::shared_ptr<Exploration::RoomShape> shape;
    std::shared_ptr<Cindral::Hub::Mission> expansion;
};

} // namespace SaveTests
