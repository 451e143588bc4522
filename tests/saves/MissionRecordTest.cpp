/*
 * Checks the saved mission and battle records from four sides: how a saved node collects and finds
 * its data objects, how a saved entity survives a write and a read, what default records hold, and
 * which names and references the JSON contains. The format checks turn a record into parsed JSON,
 * list an object's member names and compare them with an expected list sorted the same way.
 * Sorting hides the declaration order, so the reference checks at the end of the last test are
 * what pin it.
 */
#include "MissionRecordFixture.h"

#include "entities/VexilMite.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Saves::SaveDataBattle;
using Cindral::Saves::SaveDataDungeon;
using Cindral::Saves::SavedNodeDungeonEvent;
using ordered_json = nlohmann::ordered_json;

// A data object of a kind no saved node here holds.
class OtherInjectable : public Cindral::Saves::ISavedInjectable {
public:
    // Empty bodies are enough: the type is only named as a lookup argument to GetData, and no
    // object of it is created here.
    void Inject(ISavedInjectable*, ISavedInjectable*) override {}
    void Serialize(Brasswick::Engine::Archive&) override {}
};

using Names = std::vector<std::string>;

// The member names of a written object, in the order written, without the serializer's own.
Names Members(const ordered_json& object)
{
    Names names;
    for (const auto& [key, value] : object.items()) {
        // Names starting with '$' belong to the serializer, so an object holding nothing but
        // "$ref" gives an empty list. The remaining names keep their order because ordered_json
        // does not sort what it parses.
        if (key.front() != '$') names.push_back(key);
    }
    return names;
}

// The writer puts members in name order (as a JSON library's dump would); the declaration
// order is the reading order, which decides which of two references holds the object.
Names InFile(Names declared)
{
    // The list is taken by value, so the caller's copy stays in declaration order. Characters
    // compare by code, capitals first: bounds, rooms, roomConnections, startRoom becomes bounds,
    // roomConnections, rooms, startRoom, because 'C' sorts before 's'.
    std::sort(declared.begin(), declared.end());
    return declared;
}

bool IsReference(const ordered_json& value)
{
    // The size check matters: an object with "$ref" beside other members does not count. A null
    // value gives false as well.
    return value.is_object() && value.contains("$ref") && value.size() == 1;
}

template <class T>
ordered_json Written(std::shared_ptr<T> record)
{
    Brasswick::Engine::SerializedData out;
    const auto result = Cindral::Saves::SaveTypes::GetSerializer().Serialize(record, out);
    // EXPECT and not ASSERT, because an ASSERT macro returns without a value and cannot be used in
    // a function that returns JSON. After a failure the parse still runs.
    EXPECT_TRUE(result.ok) << result.error;
    return ordered_json::parse(out.json);
}

TEST_F(MissionRecordTest, SavedNodeGetHoldsTheSaveablesOwnDataObjectsAndFindsThemByType)
{
    FakeSaveable saveable;
    auto side = std::make_shared<Entities::NodePlayerData>();
    auto place = std::make_shared<Entities::NodeData>();
    // The order counts: the checks below expect the side at index 0 and the place at index 1.
    saveable.data = {side, place};
    const Guid guid = Guid::New();
    auto entity = std::make_shared<Entities::VexilWarrior>();
    entity->RefData(warrior);

    const struct {
        const char* form;
        std::shared_ptr<SavedNode> node;
        Guid guid;
        // Tells which forms must carry a savedEntity; for the other two the pointer has to stay
        // null.
        bool withEntity;
    } cases[] = {
        {"GUID and saveable", SavedNode::Get(guid, saveable), guid, false},
        {"GUID, entity and saveable", SavedNode::Get(guid, entity, saveable), guid, true},
        {"saveable alone", SavedNode::Get(saveable), Guid(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        EXPECT_EQ(c.node->guid, c.guid);
        // ASSERT, because the next lines index the first two entries.
        ASSERT_EQ(c.node->data.size(), 2u);
        // Comparing shared pointers compares addresses, so an equal copy would fail here.
        EXPECT_EQ(c.node->data[0], side) << "the saveable's object itself, not a copy";
        EXPECT_EQ(c.node->data[1], place);
        ASSERT_EQ(c.node->savedEntity != nullptr, c.withEntity);
        if (c.withEntity) {
            EXPECT_EQ(c.node->savedEntity->entity, entity);
            EXPECT_EQ(c.node->savedEntity->type, "VexilWarrior");
            EXPECT_EQ(c.node->savedEntity->dataBase, warrior);
        }
        // A side's record is not a place: the place is found after it.
        EXPECT_EQ(c.node->GetData<Entities::NodeData>(), place);
        EXPECT_EQ(c.node->GetData<Entities::NodePlayerData>(), side);
        EXPECT_EQ(c.node->GetData<OtherInjectable>(), nullptr);
    }
    // A later change of the component's list is not the record's.
    saveable.data.clear();
    // The record has its own list of shared pointers, so emptying the component's list leaves both
    // entries in place.
    EXPECT_EQ(cases[0].node->data.size(), 2u);

    // Two entries share a type, with another kind between them: the first in the list wins,
    // whichever object it is.
    auto second = std::make_shared<Entities::NodePlayerData>();
    saveable.data = {side, place, second};
    const auto shared = SavedNode::Get(saveable);
    ASSERT_EQ(shared->data.size(), 3u);
    EXPECT_EQ(shared->GetData<Entities::NodePlayerData>(), side);
    // The same three objects in another order: the lookup passes over the place and now returns
    // second, where the previous list gave side. Position decides, not which object was created
    // first.
    saveable.data = {place, second, side};
    EXPECT_EQ(SavedNode::Get(saveable)->GetData<Entities::NodePlayerData>(), second);

    SavedNodeDungeonEvent marker;
    // The marker holds one object instead of a list, but the lookup follows the same rule: a
    // matching type returns it, and another type or a null eventData gives null.
    marker.eventData = place;
    EXPECT_EQ(marker.GetData<Entities::NodeData>(), place);
    EXPECT_EQ(marker.GetData<Entities::NodePlayerData>(), nullptr);
    marker.eventData = nullptr;
    EXPECT_EQ(marker.GetData<Entities::NodeData>(), nullptr);
}

TEST_F(MissionRecordTest, ASavedEntityReadsBackAsAFreshEntityOfItsClassWithItsDefinitionOnly)
{
    auto entity = std::make_shared<Entities::VexilWarrior>();
    entity->RefData(warrior);
    FakeSaveable saveable;
    auto node = SavedNode::Get(Guid::New(), entity, saveable);

    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    // The output has two parts, the JSON text and the references; Deserialize below takes both, so
    // they must come from the same Serialize call.
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(serializer.Serialize(node, out).ok);
    EXPECT_EQ(Members(ordered_json::parse(out.json)["savedEntity"]), InFile(Names{"type", "dataBase"}))
        << "the entity itself is not written";
    std::shared_ptr<SavedNode> read;
    const auto result = serializer.Deserialize(out.json, out.references, read);
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_TRUE(read && read->savedEntity);
    const auto& restored = read->savedEntity->entity;
    ASSERT_TRUE(restored);
    // The original is still held by this test, so its address cannot have been reused and a
    // different pointer proves a new object.
    EXPECT_NE(restored, entity);
    auto typed = read->savedEntity->GetEntity<Entities::VexilWarrior>();
    ASSERT_TRUE(typed) << "the same class";
    EXPECT_EQ(restored->RefData(), warrior);
    EXPECT_EQ(restored->GetNode(), nullptr) << "not spawned";
    EXPECT_EQ(typed->refEntity(), nullptr);
    // Asking for a class the entity does not have gives null, so callers can test the result for
    // the class.
    EXPECT_EQ(read->savedEntity->GetEntity<Entities::VexilMite>(), nullptr);
}

TEST_F(MissionRecordTest, DefaultRecordsHoldEmptySubRecordsAndNoLiveObjects)
{
    auto dungeon = SaveDataDungeon::GetDefault();
    // The sub-records must exist even when they hold nothing, since the checks below dereference
    // them.
    ASSERT_TRUE(dungeon->map && dungeon->state && dungeon->team);
    const auto& map = *dungeon->map;
    EXPECT_EQ(map.bounds.center, glm::vec3(0.0f));
    EXPECT_EQ(map.bounds.extents, glm::vec3(0.0f));
    EXPECT_TRUE(map.rooms.empty());
    EXPECT_TRUE(map.roomConnections.empty());
    EXPECT_FALSE(map.startRoom);
    const auto& state = *dungeon->state;
    EXPECT_FALSE(state.mission);
    EXPECT_FALSE(state.dungeonAwakeGauge);
    EXPECT_TRUE(state.modifiers.empty());
    EXPECT_FALSE(state.dungeonEventData);
    EXPECT_TRUE(state.dungeonEventActionVictory.empty());
    EXPECT_TRUE(state.players.empty());
    EXPECT_FALSE(state.cinematicData);
    EXPECT_FALSE(state.deployment);
    EXPECT_TRUE(dungeon->team->cindralNodes.empty());
    EXPECT_TRUE(dungeon->team->canticles.empty());
    // Unset, which differs from an empty list: the member is then left out of the written team, as
    // the next test checks.
    EXPECT_FALSE(dungeon->team->canticlesUsed);

    auto battle = SaveDataBattle::GetDefault();
    ASSERT_TRUE(battle->state && battle->nodes);
    EXPECT_EQ(battle->state->nbTurn, 0);
    EXPECT_TRUE(battle->state->turnEntities.empty());
    EXPECT_FALSE(battle->state->currentTurnEntity);
    EXPECT_FALSE(battle->state->battleData);
    EXPECT_TRUE(battle->state->dataObjectives.empty());
    EXPECT_TRUE(battle->nodes->battleNodes.empty());
    EXPECT_TRUE(battle->nodes->dynamicEntityNodes.empty());
    EXPECT_TRUE(battle->nodes->despawnedNodesGuid.empty());
}

// The member names are the save file format, and the declaration order decides which reference
// holds an object shared within the file: older saves must keep loading.
TEST_F(MissionRecordTest, RecordsWriteTheirFieldsUnderTheirNamesInOrder)
{
    const Names dungeonNames{"map", "state", "team"};
    const Names mapNames{"bounds", "rooms", "roomConnections", "startRoom"};
    const Names stateNames{"mission", "dungeonAwakeGauge", "modifiers", "dungeonEventData", "dungeonEventActionVictory",
                           "players", "cinematicData", "deployment", "missionSeed"};
    const Names battleStateNames{"nbTurn", "turnEntities", "currentTurnEntity", "battleData", "dataObjectives"};
    const Names battleNodeNames{"battleNodes", "dynamicEntityNodes", "despawnedNodesGuid"};
    const Names turnEntryNames{"initiative", "isExecuted", "nbExecuted", "delayed", "delayedIndex"};

    const ordered_json empty = Written(SaveDataDungeon::GetDefault());
    EXPECT_EQ(Members(empty), InFile(dungeonNames));
    EXPECT_EQ(Members(empty["map"]), InFile(mapNames));
    EXPECT_EQ(Members(empty["map"]["bounds"]), InFile(Names{"center", "extents"}));
    // All nine names are expected although mission, deployment and others are unset: an empty
    // member of the state is still written.
    EXPECT_EQ(Members(empty["state"]), InFile(stateNames));
    EXPECT_EQ(Members(empty["team"]), InFile(Names{"cindralNodes", "canticles"})) << "no played list on a new record";
    const ordered_json emptyBattle = Written(SaveDataBattle::GetDefault());
    EXPECT_EQ(Members(emptyBattle), InFile(Names{"state", "nodes"}));
    EXPECT_EQ(Members(emptyBattle["state"]), InFile(battleStateNames));
    EXPECT_EQ(Members(emptyBattle["nodes"]), InFile(battleNodeNames));

    const ordered_json filled = Written(Mission());
    EXPECT_EQ(Members(filled), InFile(dungeonNames));
    // The const operator[] does not add a missing key, so the names used from here on must be
    // present in the JSON.
    const auto& map = filled["map"];
    EXPECT_EQ(Members(map), InFile(mapNames));
    EXPECT_EQ(Members(map["rooms"][1]),
              InFile(Names{"roomShape", "basePosition", "position", "roomData", "template", "roomType", "revealEvent",
                     "dungeonEvent", "glyphs", "savedNodeEvent", "savedNodeEventsDoor", "eventByObjectivesGuid"}));
    EXPECT_EQ(Members(map["rooms"][1]["savedNodeEvent"][0]), InFile(Names{"dungeonEvent", "worldPosition", "eventData"}));
    EXPECT_EQ(Members(map["roomConnections"][0]), InFile(Names{"baseStart", "room1Direction", "baseEnd", "room2Direction"}));
    const auto& state = filled["state"];
    EXPECT_EQ(Members(state), InFile(stateNames));
    EXPECT_EQ(Members(state["players"][0]), InFile(Names{"guid", "savedEntity", "data"}));
    EXPECT_EQ(Members(state["players"][0]["data"][0]),
              InFile(Names{"player", "attributes", "buffs", "tacticalPoint", "resourceData", "visitedRooms", "room",
                     "raggantsTargetGuid", "missionEnded", "statistics", "missionIntroSeen", "missionStayAfterCompletion",
                     "vexilInitiativeInNextBattle", "roomEncounters", "dlcSchismarEvents", "dlcSchismarTemplate", "dlcSchismarStartPosition",
                     "targetsToKill"}));
    // Array entries keep their list order; only the members inside an object are sorted. The
    // second data object is therefore still the place.
    EXPECT_EQ(Members(state["players"][0]["data"][1]), InFile(Names{"position", "localEulerRotation"}));
    EXPECT_EQ(Members(state["cinematicData"]), InFile(Names{"cinematicStepDone"}));
    // With a played list set, canticlesUsed appears as the third name; the default team above
    // wrote two.
    EXPECT_EQ(Members(filled["team"]), InFile(Names{"cindralNodes", "canticles", "canticlesUsed"}));
    EXPECT_EQ(Members(filled["team"]["cindralNodes"][0]["savedEntity"]), InFile(Names{"type", "dataBase"}));
    // Rooms before the start room, the map before the state: the first holds the object.
    EXPECT_FALSE(IsReference(map["rooms"][0]));
    EXPECT_TRUE(IsReference(map["startRoom"]));
    EXPECT_FALSE(IsReference(map["rooms"][1]["savedNodeEvent"][0]["eventData"]));
    EXPECT_TRUE(IsReference(state["dungeonEventData"]));
    EXPECT_TRUE(IsReference(state["deployment"]["awakeGauge"]));

    const ordered_json battle = Written(Fight());
    EXPECT_EQ(Members(battle["state"]), InFile(battleStateNames));
    EXPECT_EQ(Members(battle["state"]["turnEntities"][0]), InFile(turnEntryNames));
    Names unitEntryNames = turnEntryNames;
    // A unit's entry has the five common members plus this one. Adding it to a copy leaves
    // turnEntryNames as it was, and InFile sorts it into place.
    unitEntryNames.push_back("nodeControllableGuid");
    EXPECT_EQ(Members(battle["state"]["turnEntities"][1]), InFile(unitEntryNames));
    EXPECT_EQ(Members(battle["state"]["battleData"]),
              InFile(Names{"template", "state", "roomData", "canticleChoose", "canticles"}));
    EXPECT_EQ(Members(battle["state"]["dataObjectives"][0]),
              InFile(Names{"battleObjectiveGuid", "startFullTurnSurvive", "isStarted", "isCompleted"}));
    EXPECT_EQ(Members(battle["nodes"]), InFile(battleNodeNames));
    EXPECT_FALSE(IsReference(battle["state"]["turnEntities"][1]));
    // This pair shows that declaration order decides. In the text currentTurnEntity comes before
    // turnEntities, yet it is the reference, because turnEntities is declared first and holds the
    // object. Swapping the two declarations would move the object and fail both checks.
    EXPECT_TRUE(IsReference(battle["state"]["currentTurnEntity"]));
}

} // namespace
} // namespace SaveTests
