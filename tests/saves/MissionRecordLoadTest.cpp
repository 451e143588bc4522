/*
 * Checks what loading a campaign slot does with mission and battle records that are damaged, odd
 * but acceptable, or intact. Most tests write a valid slot with SaveBattleSlot(), change its JSON
 * or its .ref side file on disk, then call SaveManager::Load() and look at the result and the
 * loaded or untouched records. The hook test instead saves records of the Noting classes, which
 * append their names to one shared list that has to be cleared before the load. The manager and
 * the dungeon test mode are global, so rows and tests have to reset what they change.
 */
#include "MissionRecordFixture.h"

#include "saves/SaveTypes.h"
#include "support/LogCapture.h"
#include "tasks/exploration/DungeonManager.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace SaveTests {
namespace {

using Cindral::Dungeon::Exploration::DungeonManager;
using json = nlohmann::json;

// Sub-records that note their after-load hook, to show the order the hooks run in.
std::vector<std::string> hooks;

// Wraps a sub-record class so that its after-load hook leaves a trace. The loader builds the
// object itself and so cannot pass a name; the name travels in the file as an extra field and is
// read back before the hook runs. Without it the list would hold only empty names and show no
// order.
template <class Base>
class Noting : public Base {
public:
    // The default argument lets the class be built with no arguments, as a loader working from a
    // type name has to do.
    explicit Noting(const char* name = "") : name(name) {}
    // Does not call the base hook, so whatever that does is left out for these records.
    void DataLoaded() override { hooks.push_back(name); }
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        Base::Serialize(archive);
        archive.Field("noted", name);
    }
    std::string name;
};

using NotingMap = Noting<Cindral::Saves::SaveDataDungeonMap>;
using NotingState = Noting<Cindral::Saves::SaveDataDungeonState>;
using NotingTeam = Noting<Cindral::Saves::SaveDataDungeonTeam>;
using NotingBattleState = Noting<Cindral::Saves::SaveDataBattleState>;
using NotingNodes = Noting<Cindral::Saves::SaveDataBattleNode>;

// Runs during static initialisation, so the classes are known by name before a test saves one. The
// chain stops at the first registration that fails and leaves the flag false, which the hook test
// asserts.
const bool notingRegistered = Cindral::Saves::SaveTypes::Register<NotingMap>("TestNotingMap")
                              && Cindral::Saves::SaveTypes::Register<NotingState>("TestNotingState")
                              && Cindral::Saves::SaveTypes::Register<NotingTeam>("TestNotingTeam")
                              && Cindral::Saves::SaveTypes::Register<NotingBattleState>("TestNotingBattleState")
                              && Cindral::Saves::SaveTypes::Register<NotingNodes>("TestNotingNodes");

void EditJson(const fs::path& file, const std::function<void(json&)>& edit)
{
    // Parsing and dumping goes through nlohmann's default object type, which sorts keys by name,
    // so an edited file may have a different key order from the saved one. Loading must find
    // fields by name.
    json document = json::parse(ReadText(file));
    edit(document);
    WriteText(file, document.dump());
}

// The end of a load error whose side file names an asset the game does not have.
std::string Gone(const std::string& guid, const std::string& name)
{
    return "; the save names content the game does not have: " + guid + " ('" + name + "')";
}

// Replaces every occurrence of a text in a file (a GUID in a side file).
void EditText(const fs::path& file, const std::string& from, const std::string& to)
{
    std::string text = ReadText(file);
    // Searching goes on after the inserted text, so a replacement that contains the searched text
    // is not replaced again: a to aa in 'aba' gives 'aabaa' and ends. The searched text must not
    // be empty, and a text that is not found leaves the content as it was.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    WriteText(file, text);
}

// The file helpers are public because table lambdas call them through a MissionRecordLoadTest
// reference. A TEST_F body belongs to a derived class, and C++ does not let it reach protected
// members through a reference to the base.
class MissionRecordLoadTest : public MissionRecordTest {
public:
    // The test mode is static and outlives the test. Resetting it here covers a test that an
    // assertion ends early.
    ~MissionRecordLoadTest() override { DungeonManager::testMod = DungeonManager::TEST_MOD::NONE; }

    // The slot's files, for the table's edits.
    fs::path File(const char* name) const { return Slot("0") / name; }
    fs::path Dungeon() const { return File("Dungeon.sav"); }
    fs::path Battle() const { return File("Battle.sav"); }
    // Returns a reference into the document, so an assignment edits it in place. The path reaches
    // the player data of the first side, since the fixture lists that side first and its player
    // data first. This name hides the fixture's Side() builder in this class, while Mission()
    // still calls the builder.
    static json& Side(json& dungeon) { return dungeon["state"]["players"][0]["data"][0]; }

protected:
    // A fresh slot 0 saved in battle.
    void SaveBattleSlot()
    {
        // Rows call this one after another, so the campaign and files of the row before have to go
        // first.
        SaveManager::Unload();
        fs::remove_all(Root());
        SaveOk(BattleState(0), TYPE::NORMAL);
        SaveManager::RefreshSaveStates();
    }
};

// Every check family refuses a damaged slot with its text and touches nothing.
// Actions: save a valid battle slot, damage one field of its files on disk, load it while
// another campaign is current and the listed state holds records. Expected: the load fails with
// the file and the field named, the slot's files are byte for byte the same, the current
// campaign and the listed state's records are the very objects they were.
TEST_F(MissionRecordLoadTest, DamagedRecordsAreRefusedWithTheirTextAndChangeNothing)
{
    const std::string missionGuid = mission->guid.ToString();
    const std::string modifierGuid = modifier->guid.ToString();
    const std::string canticleGuid = canticle->guid.ToString();
    const std::string battleRoomGuid = battleRoom->guid.ToString();
    const std::string roomGuid = room->guid.ToString();
    const std::string cindralGuid = cindralSide->guid.ToString();
    const std::string unknownGuid = Guid::New().ToString();
    const std::string emptyGuid = Guid().ToString();
    const std::string prefix = "Fail to deserialize the save data ";
    // Each row holds a label for the failure trace, the damage to do and the error expected after
    // the common prefix. Damage to a .sav file changes a field; damage to a .ref file swaps a GUID
    // and so changes which asset a reference leads to, with the .sav itself untouched.
    const struct {
        const char* what;
        std::function<void(MissionRecordLoadTest&)> damage;
        // The text gives the file, the path to the record and what was refused. Some numbers in it
        // are worked out: a road end of (30, 30.5) minus the origin (4, 4) rounds down to grid
        // (26, 26), and extents of 600 by 4 are half sizes, so the size is 1200 by 8, over the
        // limit of 1024.
        std::string error;
    } cases[] = {
        // Enumerations.
        {"room type", [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][1]["roomType"] = 9; }); },
         "Dungeon.sav map.rooms[1]: unknown value of roomType: 9"},
        {"road direction",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["roomConnections"][1]["room2Direction"] = 4; }); },
         "Dungeon.sav map.roomConnections[1]: unknown value of room2Direction: 4"},
        {"battle template number",
         [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["battleData"]["template"] = 12; }); },
         "Battle.sav state.battleData: unknown value of template: 12"},
        // References.
        {"no mission", [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["state"]["mission"] = nullptr; }); },
         "Dungeon.sav state: mission: missing (null, or an asset the game does not have)"},
        {"a modifier that is a prayer power",
         [&](auto& t) { EditText(t.Dungeon().string() + ".ref", modifierGuid, canticleGuid); },
         "Dungeon.sav state.modifiers[0]: an object of type (unregistered) does not fit this field"},
        {"a modifier the game no longer has",
         [&](auto& t) { EditText(t.Dungeon().string() + ".ref", modifierGuid, unknownGuid); },
         "Dungeon.sav state: modifiers[0]: null (no object, or an asset the game does not have)" +
             Gone(unknownGuid, modifier->name)},
        {"a side without its definition", [](auto& t) { EditJson(t.Dungeon(), [](json& d) { Side(d)["player"] = nullptr; }); },
         "Dungeon.sav state.players[0].data[0]: player: missing (null, or an asset the game does not have)"},
        {"a side whose definition the game no longer has",
         [&](auto& t) { EditText(t.Dungeon().string() + ".ref", cindralGuid, unknownGuid); },
         "Dungeon.sav state.players[0].data[0]: player: missing (null, or an asset the game does not have)" +
             Gone(unknownGuid, cindralSide->name)},
        {"no battle", [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["battleData"] = nullptr; }); },
         "Battle.sav state: battleData: missing, a battle save names its battle"},
        {"a battle room the game no longer has",
         [&](auto& t) { EditText(t.Battle().string() + ".ref", battleRoomGuid, unknownGuid); },
         "Battle.sav state.battleData: roomData: missing (null, or an asset the game does not have)"},
        {"a template the room does not offer",
         [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["battleData"]["template"] = 1; }); },
         "Battle.sav state.battleData: template: 1 is not a template of room 'Morkhal_Fight_02'"},
        // Identity.
        {"current entry outside the turn order",
         [](auto& t) {
             // Entry 3 is a TurnEntityEndTurn as well, so the type fits and only identity can
             // fail.
             EditJson(t.Battle(), [](json& d) {
                 // An object with an id of its own is a new object, not a reference to an entry.
                 // This relies on 9000 being no id already in the file.
                 d["state"]["currentTurnEntity"] = {{"$type", "TurnEntityEndTurn"}, {"$id", 9000}};
             });
         },
         "Battle.sav state: currentTurnEntity: not one of turnEntities"},
        {"road to no room",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["roomConnections"][0]["baseEnd"] = {30, 30.5}; }); },
         "Dungeon.sav map.roomConnections[0]: baseEnd: (30, 30.5) (grid (26, 26)) names no saved room"},
        {"player's side outside the map",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { Side(d)["room"] = {40, 40}; }); },
         "Dungeon.sav state.players[0].data[0]: room: (40, 40) names no saved room"},
        {"two rooms in one place",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][2]["basePosition"] = {4, 4}; }); },
         "Dungeon.sav map.rooms[2]: basePosition: (4, 4) is the place of map.rooms[0] too"},
        {"squad unit without GUID",
         [&](auto& t) { EditJson(t.Dungeon(), [&](json& d) { d["team"]["cindralNodes"][0]["guid"] = emptyGuid; }); },
         "Dungeon.sav team.cindralNodes[0]: guid: empty, the object could not be found again"},
        {"placed object without GUID",
         [&](auto& t) { EditJson(t.Battle(), [&](json& d) { d["nodes"]["battleNodes"][1]["guid"] = emptyGuid; }); },
         "Battle.sav nodes.battleNodes[1]: guid: empty, the object could not be found again"},
        {"spawned object without entity",
         [](auto& t) {
             // Objects placed in the room are saved by Node() without an entity and load; the
             // entity is required of spawned ones.
             EditJson(t.Battle(), [](json& d) { d["nodes"]["dynamicEntityNodes"][0]["savedEntity"] = nullptr; });
         },
         "Battle.sav nodes.dynamicEntityNodes[0]: savedEntity: missing, a spawned object is spawned again"},
        {"spawned entity without definition",
         [](auto& t) {
             EditJson(t.Battle(), [](json& d) { d["nodes"]["dynamicEntityNodes"][0]["savedEntity"]["dataBase"] = nullptr; });
         },
         "Battle.sav nodes.dynamicEntityNodes[0].savedEntity: dataBase: the 'VexilWarrior' has no definition"},
        {"a null room", [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][1] = nullptr; }); },
         "Dungeon.sav map: rooms[1]: null (no object, or an asset the game does not have)"},
        // Numbers.
        {"negative turn", [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["nbTurn"] = -1; }); },
         "Battle.sav state: nbTurn: -1 is below 0"},
        {"negative execution count",
         [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["turnEntities"][0]["nbExecuted"] = -5; }); },
         "Battle.sav state.turnEntities[0]: nbExecuted: -5 is below 0"},
        {"delay rank past the entries",
         [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["turnEntities"][2]["delayedIndex"] = 99; }); },
         "Battle.sav state.turnEntities[2]: delayedIndex: 99 is not a rank among 4 entries"},
        // A number that is none is refused as it is read, naming its field.
        {"bounds not a number",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["bounds"]["center"] = {"NaN", 8, 0}; }); },
         "Dungeon.sav map.bounds.center: not a finite number: \"NaN\""},
        {"bounds wider than a map",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["bounds"]["extents"] = {600, 4, 0}; }); },
         "Dungeon.sav map: bounds: size (1200, 8, 0) does not span 0 to 1024 cells on a side"},
        {"event marker at infinity",
         [](auto& t) {
             // JSON has no number for infinity or NaN, so these values are written as strings. The
             // marker edited here is the one saved from eventNode.
             EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][1]["savedNodeEvent"][0]["worldPosition"] = {"Infinity", 0, 0}; });
         },
         "Dungeon.sav map.rooms[1].savedNodeEvent[0].worldPosition: not a finite number: \"Infinity\""},
        {"placed object's rotation",
         [](auto& t) {
             // One bad component is enough to refuse the vector, and the error names the vector
             // field, not the component.
             EditJson(t.Battle(), [](json& d) {
                 d["nodes"]["battleNodes"][0]["data"][0]["localEulerRotation"] = {0, "-Infinity", 0};
             });
         },
         "Battle.sav nodes.battleNodes[0].data[0].localEulerRotation: not a finite number: \"-Infinity\""},
        // Assets a room is rebuilt from.
        {"room without shape",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][0]["roomShape"] = nullptr; }); },
         "Dungeon.sav map.rooms[0]: roomShape: missing (null, or an asset the game does not have)"},
        {"room whose battle room is gone",
         [&](auto& t) { EditText(t.Dungeon().string() + ".ref", roomGuid, unknownGuid); },
         "Dungeon.sav map.rooms[0]: roomData: missing (null, or an asset the game does not have)"},
        // Closed registries.
        {"unknown record class",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][0]["$type"] = "RoomTileDataExtended"; }); },
         "Dungeon.sav map.rooms[0]: unknown type \"RoomTileDataExtended\""},
        {"unknown data-object class",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["state"]["players"][0]["data"][1]["$type"] = "NodeDataEx"; }); },
         "Dungeon.sav state.players[0].data[1]: unknown type \"NodeDataEx\""},
        {"a known class where a data object goes",
         [](auto& t) {
             // RoomConnection is a registered class, since the roads use it, so this row gets past
             // the name lookup and fails on whether the type fits the field.
             EditJson(t.Dungeon(), [](json& d) { d["state"]["players"][0]["data"][1]["$type"] = "RoomConnection"; });
         },
         "Dungeon.sav state.players[0].data[1]: an object of type \"RoomConnection\" does not fit this field"},
        {"unknown turn entry class",
         [](auto& t) { EditJson(t.Battle(), [](json& d) { d["state"]["turnEntities"][3]["$type"] = "TurnEntityBoss"; }); },
         "Battle.sav state.turnEntities[3]: unknown type \"TurnEntityBoss\""},
        {"unknown entity class",
         [](auto& t) {
             EditJson(t.Dungeon(), [](json& d) { d["team"]["cindralNodes"][0]["savedEntity"]["type"] = "Dragon"; });
         },
         "Dungeon.sav team.cindralNodes[0].savedEntity: type: 'Dragon' is not an entity class"},
        {"unit entry naming no GUID",
         [](auto& t) {
             // Entry 1 is the unit's. What is refused is the form of the text: the fixture's own
             // GUID matches no saved node and is accepted.
             EditJson(t.Battle(), [](json& d) { d["state"]["turnEntities"][1]["nodeControllableGuid"] = "unit-7"; });
         },
         "Battle.sav state.turnEntities[1]: nodeControllableGuid: 'unit-7' is not a GUID"},
    };

    // Made current in memory only and not saved, so a load that fails must leave this very object
    // current. Slot 5 keeps it apart from slot 0, the one being loaded.
    auto playing = SaveState::Create(5, TYPE::NORMAL);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveBattleSlot();
        // The damage comes after the slot was listed, so the manager's listed state was made from
        // the undamaged files.
        c.damage(*this);
        auto listed = SaveManager::Get(0);
        ASSERT_TRUE(listed);
        // Fresh records are put into the listed state and also held here. Holding them keeps their
        // addresses from being reused, so equal pointers afterwards prove that the load replaced
        // nothing.
        const auto hub = listed->dataStarhold = Cindral::Saves::SaveDataStarhold::GetDefault();
        const auto dungeon = listed->dataDungeon = Cindral::Saves::SaveDataDungeon::GetDefault();
        const auto battle = listed->dataBattle = Cindral::Saves::SaveDataBattle::GetDefault();
        SaveManager::Set(playing);
        // Taken after the damage: the load must leave even the damaged files as they are, without
        // rewriting or removing them.
        const std::string before = Snapshot(Root());

        SaveResult result;
        SaveManager::Load(0, result);

        EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
        EXPECT_EQ(result.error, prefix + c.error);
        EXPECT_EQ(Snapshot(Root()), before);
        EXPECT_EQ(SaveManager::Get(), playing.get());
        EXPECT_EQ(listed->dataStarhold, hub);
        EXPECT_EQ(listed->dataDungeon, dungeon);
        EXPECT_EQ(listed->dataBattle, battle);
    }
}

// What the game itself writes loads, even where it looks odd.
// Actions: save a valid battle slot, change one field on disk to a value the game may write,
// load it. Expected: the load succeeds and the record holds the value as written.
TEST_F(MissionRecordLoadTest, ValuesTheGameWritesLoad)
{
    const std::string missionGuid = mission->guid.ToString();
    const std::string expansionGuid = expansion->guid.ToString();
    // Several rows mirror a refused one from the damage table. A room with null roomData loads,
    // while one whose roomData names a lost asset is refused; the side at (40, 40) is refused for
    // an ordinary mission, but loads for the expansion mission or in the single-room test.
    const struct {
        const char* what;
        std::function<void(MissionRecordLoadTest&)> change;
        std::function<void(const SaveState&)> check;
    } cases[] = {
        {"a gauge past its top",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["state"]["dungeonAwakeGauge"]["awakeValue"] = 500; }); },
         [](const SaveState& s) { EXPECT_EQ(s.dataDungeon->state->dungeonAwakeGauge->awakeValue, 500); }},
        {"a gauge below zero",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["state"]["dungeonAwakeGauge"]["awakeValue"] = -3; }); },
         [](const SaveState& s) { EXPECT_EQ(s.dataDungeon->state->dungeonAwakeGauge->awakeValue, -3); }},
        {"objectives the room does not know",
         [](auto& t) {
             EditJson(t.Battle(), [](json& d) {
                 d["state"]["dataObjectives"].push_back({{"$type", "ObjectiveBattleData"},
                                                         {"battleObjectiveGuid", Guid().ToString()},
                                                         {"startFullTurnSurvive", 7}});
             });
         },
         [](const SaveState& s) {
             ASSERT_EQ(s.dataBattle->state->dataObjectives.size(), 2u);
             EXPECT_TRUE(s.dataBattle->state->dataObjectives[1]->battleObjectiveGuid.IsEmpty());
         }},
        {"a room whose fight is not drawn yet",
         [](auto& t) { EditJson(t.Dungeon(), [](json& d) { d["map"]["rooms"][0]["roomData"] = nullptr; }); },
         [](const SaveState& s) { EXPECT_EQ(s.dataDungeon->map->rooms[0]->roomData, nullptr); }},
        {"a start room that names no room",
         [](auto& t) {
             // As with the current turn entry, an object with its own id is a new one. The start
             // room, however, is not required to be one of the map's rooms.
             EditJson(t.Dungeon(), [](json& d) {
                 d["map"]["startRoom"] = {{"$type", "RoomTileData"}, {"$id", 9000}, {"basePosition", {90, 90}}};
             });
         },
         [](const SaveState& s) {
             const auto& map = *s.dataDungeon->map;
             ASSERT_TRUE(map.startRoom);
             EXPECT_EQ(std::count(map.rooms.begin(), map.rooms.end(), map.startRoom), 0);
         }},
        {"an expansion mission's side outside the map",
         [&](auto& t) {
             // Both edits are needed. With the first alone the load fails, as the damage table
             // shows; the second makes the mission reference lead to the expansion mission.
             EditJson(t.Dungeon(), [](json& d) { Side(d)["room"] = {40, 40}; });
             EditText(t.Dungeon().string() + ".ref", missionGuid, expansionGuid);
         },
         [&](const SaveState& s) {
             EXPECT_EQ(s.dataDungeon->state->mission, expansion);
             EXPECT_EQ(s.dataDungeon->state->players[0]->GetData<Entities::NodePlayerData>()->room, glm::vec2(40, 40));
         }},
        {"the single-room test's side outside the map",
         [](auto& t) {
             EditJson(t.Dungeon(), [](json& d) { Side(d)["room"] = {40, 40}; });
             // Set after the slot was saved, so only the load runs in this mode.
             DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
         },
         [](const SaveState& s) {
             EXPECT_EQ(s.dataDungeon->state->players[0]->GetData<Entities::NodePlayerData>()->room, glm::vec2(40, 40));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveBattleSlot();
        c.change(*this);
        SaveResult result;
        SaveManager::Load(0, result);
        // Reset before the assertions, so neither a failed one nor the next row's save runs in the
        // test mode.
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        ASSERT_TRUE(result.Succeeded()) << result.error;
        ASSERT_NE(SaveManager::Get(), nullptr);
        c.check(*SaveManager::Get());
    }
}

// The pack's layout and start position the side saved, when outside their values, fall back to
// the first ones. Actions: save a valid slot, write the row's number into one of the two fields
// on disk (the other a known value), load it. Expected: the load succeeds; that field reads as the first
// value with one warning naming the field and the number; the other field is as saved.
TEST_F(MissionRecordLoadTest, APackChoiceOutsideItsValuesReadsAsTheFirstWithAWarning)
{
    using TEMPLATE = Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE;
    using START_POSITION = Cindral::Dungeon::Interactive::AreaSpawnDataMb::START_POSITION;
    // Each row also writes the other field with a value of its own (layout 5, start position 3).
    const struct {
        const char* field;
        // Wide enough for 1LL << 40, whose low 32 bits are all zero: a reader that cut it to 32
        // bits would get 0, the first value, and give no warning.
        long long value;
        // Saved numbers count from 0 and the names from 1: 4 reads as TEMPLATE_5 and 2 as
        // START_POSITION_3. So 3 is already past the last start position.
        TEMPLATE layout;
        START_POSITION start;
    } rows[] = {
        {"dlcSchismarStartPosition", 3, TEMPLATE::TEMPLATE_5, START_POSITION::START_POSITION_1},
        {"dlcSchismarStartPosition", -1, TEMPLATE::TEMPLATE_5, START_POSITION::START_POSITION_1},
        {"dlcSchismarTemplate", 10, TEMPLATE::TEMPLATE_1, START_POSITION::START_POSITION_3},
        {"dlcSchismarTemplate", 1LL << 40, TEMPLATE::TEMPLATE_1, START_POSITION::START_POSITION_3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.field) + " " + std::to_string(row.value));
        SaveBattleSlot();
        EditJson(Dungeon(), [&](json& d) {
            Side(d)["dlcSchismarTemplate"] = 4;
            Side(d)["dlcSchismarStartPosition"] = 2;
            // Written last, so it replaces one of the two valid values just set and leaves the
            // other.
            Side(d)[row.field] = row.value;
        });
        // Starts after the save, so warnings from writing the slot are not counted.
        LogCapture warnings;
        SaveResult result;
        SaveManager::Load(0, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        const auto side = SaveManager::Get()->dataDungeon->state->players[0]->GetData<Entities::NodePlayerData>();
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->dlcSchismarTemplate, row.layout);
        EXPECT_EQ(side->dlcSchismarStartPosition, row.start);
        EXPECT_EQ(warnings.Count(Brasswick::Engine::LogType::Warning, {row.field, std::to_string(row.value), "read as 0"}), 1)
            << warnings.Text();
    }
}

// The serializer keeps an object met twice in one file as one object, and the restore relies
// on it. Actions: save a mission in battle through the store and load the slot. Expected: the
// open event's data is the very object inside its room's saved event, the current turn entry
// is one of the entries, the start room one of the rooms, the deployment's gauge the mission's.
TEST_F(MissionRecordLoadTest, ObjectsReferencedTwiceInAFileComeBackAsOne)
{
    SaveBattleSlot();
    SaveResult result;
    SaveManager::Load(0, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    const SaveState& loaded = *SaveManager::Get();
    ASSERT_TRUE(loaded.IsState(STATE::BATTLE));

    const auto& map = *loaded.dataDungeon->map;
    const auto& state = *loaded.dataDungeon->state;
    ASSERT_EQ(map.rooms.size(), 3u);
    ASSERT_EQ(map.rooms[1]->savedNodeEvent.size(), 1u);
    const auto& marker = *map.rooms[1]->savedNodeEvent[0];
    EXPECT_EQ(marker.dungeonEvent, event);
    ASSERT_TRUE(state.dungeonEventData);
    // Compares pointers, so two equal copies would fail. Both came from eventNode.data when the
    // mission was built.
    EXPECT_EQ(state.dungeonEventData, marker.eventData);
    EXPECT_TRUE(map.rooms[1]->nodeEvents.empty()) << "the nodes come back when the restore spawns them";
    EXPECT_EQ(map.startRoom, map.rooms[0]);
    ASSERT_TRUE(state.deployment);
    EXPECT_EQ(state.deployment->awakeGauge, state.dungeonAwakeGauge);
    // Assets too are compared by pointer: the loaded reference must lead to the registered asset
    // itself, not to a new object with the same GUID.
    EXPECT_EQ(state.modifiers, std::vector{modifier});
    EXPECT_EQ(loaded.dataDungeon->team->canticles, std::vector{canticle});
    // The optional has to be set and its content empty; an absent one would be a different record.
    ASSERT_TRUE(loaded.dataDungeon->team->canticlesUsed);
    EXPECT_TRUE(loaded.dataDungeon->team->canticlesUsed->empty());

    const auto& battle = *loaded.dataBattle->state;
    ASSERT_EQ(battle.turnEntities.size(), 4u);
    EXPECT_EQ(battle.currentTurnEntity, battle.turnEntities[1]);
    EXPECT_EQ(battle.nbTurn, 2);
    EXPECT_EQ(battle.battleData->roomData, battleRoom);
    EXPECT_EQ(battle.battleData->roomTemplate, Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_3);
    EXPECT_EQ(loaded.dataBattle->nodes->battleNodes.size(), 2u);
}

// A mission saved in exploration needs no battle; its hooks run map, state, team.
// Actions: save a mission record whose sub-records note their hooks, with and without a
// battle, and load each. Expected: the hooks run once each, mission before battle, in field
// order; the exploration save loads without a battle record.
TEST_F(MissionRecordLoadTest, LoadRunsTheSubRecordHooksInFieldOrder)
{
    ASSERT_TRUE(notingRegistered);
    for (const bool inBattle : {false, true}) {
        SCOPED_TRACE(inBattle ? "battle" : "exploration");
        fs::remove_all(Root());
        auto state = SaveState::Create(0, TYPE::NORMAL);
        // Built by hand rather than with GetDefault(), so that each part is a Noting class. The
        // mission is set because a load refuses a record without one.
        state->dataDungeon = std::make_shared<Cindral::Saves::SaveDataDungeon>();
        state->dataDungeon->map = std::make_shared<NotingMap>("map");
        state->dataDungeon->state = std::make_shared<NotingState>("state");
        state->dataDungeon->state->mission = mission;
        state->dataDungeon->team = std::make_shared<NotingTeam>("team");
        if (inBattle) {
            state->dataBattle = std::make_shared<Cindral::Saves::SaveDataBattle>();
            auto fight = std::make_shared<NotingBattleState>("battle state");
            fight->battleData = std::make_shared<Exploration::BattleData>();
            // The load needs a battle with its room. The template keeps its default value, which
            // has to be one the room offers.
            fight->battleData->roomData = battleRoom;
            state->dataBattle->state = fight;
            state->dataBattle->nodes = std::make_shared<NotingNodes>("battle nodes");
        }
        SaveOk(state, TYPE::NORMAL);
        SaveManager::RefreshSaveStates();
        // Cleared last before the load, so only the load's own hooks are compared.
        hooks.clear();
        SaveResult result;
        SaveManager::Load(0, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        std::vector<std::string> expected{"map", "state", "team"};
        if (inBattle) {
            expected.push_back("battle state");
            expected.push_back("battle nodes");
        }
        // Comparing the whole list catches a hook that is missing, repeated or out of order.
        EXPECT_EQ(hooks, expected);
        EXPECT_EQ(SaveManager::Get()->dataBattle != nullptr, inBattle);
    }
}

} // namespace
} // namespace SaveTests
