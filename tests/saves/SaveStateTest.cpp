/*
 * Saves whole campaign states into slot folders and loads them back, then checks the files, the
 * info record and the state in memory. Save writes a data file and a side file of asset references
 * for each record present, plus SaveState.sav, whose state number decides which records Load
 * reads. Tests that edit a file by hand call SaveManager::RefreshSaveStates so that the lists see
 * the change. Get(index) gives a listed slot, while Get() gives the loaded one and stays null
 * after a refused load. The two counting records show that hooks run once and which objects stay
 * shared.
 */
#include "SaveStoreFixture.h"

#include "platform/serialization/Archive.h"
#include "saves/Crc32Utils.h"
#include "saves/SaveTypes.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace SaveTests {

using Brasswick::Engine::TimeSpan;
using Cindral::Saves::SaveDataStarholdStory;

namespace {

// Records that count their after-load hook and share a story object within and across files.
int starholdLoads = 0;
int dungeonLoads = 0;

// sameStory is meant to point at the same object as the inherited story. Both fields land in
// Meta.sav, so a load can be checked for giving back one object instead of two equal ones.
class CountingStarhold : public Cindral::Saves::SaveDataStarhold {
public:
    std::shared_ptr<SaveDataStarholdStory> sameStory;
    void DataLoaded() override
    {
        ++starholdLoads;
        SaveDataStarhold::DataLoaded();
    }
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        SaveDataStarhold::Serialize(archive);
        archive.Field("sameStory", sameStory);
    }
};

// Its story goes into Dungeon.sav, away from the one in Meta.sav, which is how the test sees that
// object identity ends at the file boundary.
class CountingDungeon : public Cindral::Saves::SaveDataDungeon {
public:
    std::shared_ptr<SaveDataStarholdStory> story;
    void DataLoaded() override
    {
        ++dungeonLoads;
        SaveDataDungeon::DataLoaded();
    }
    void Serialize(Brasswick::Engine::Archive& archive) override
    {
        SaveDataDungeon::Serialize(archive);
        archive.Field("story", story);
    }
};

// Registration runs during static initialization, before a test can save one of these classes; the
// second class is registered only if the first call returned true.
// BattleLoadResolvesTheRoomAndRunsEachHookOnce asserts the flag, so a refused name shows up there.
const bool registered = Cindral::Saves::SaveTypes::Register<CountingStarhold>("TestCountingStarhold")
                        && Cindral::Saves::SaveTypes::Register<CountingDungeon>("TestCountingDungeon");

nlohmann::json ReadJson(const fs::path& path)
{
    return nlohmann::json::parse(ReadText(path));
}

} // namespace

class SaveStateTest : public SaveStoreTest {};

TEST_F(SaveStateTest, FullStateWritesEveryRecordAndTheBattleInfo)
{
    auto state = FullState(2);
    state->dataStarhold->Settings().IronmanMod(true);
    SaveResult result;
    state->Save(TYPE::NORMAL, result);
    // Success and an empty error are separate checks: a save can succeed and still leave a note in
    // error, as the second save below does.
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_TRUE(result.error.empty());

    for (const char* file : {"SaveState.sav", "Meta.sav", "Meta.sav.ref", "Dungeon.sav", "Dungeon.sav.ref",
                             "Battle.sav", "Battle.sav.ref"}) {
        EXPECT_TRUE(fs::is_regular_file(Slot("2") / file)) << file;
    }
    // The files are written to Temp first and that folder is renamed to the slot, so it must be
    // gone after a good save.
    EXPECT_FALSE(fs::exists(Slot("Temp")));
    const auto info = ReadJson(Slot("2") / "SaveState.sav");
    EXPECT_EQ(info.at("state"), 2);
    EXPECT_EQ(info.at("format"), 1);
    EXPECT_EQ(info.at("battleId"), "Morkhal_Fight_01");
    EXPECT_EQ(info.at("sector"), 2);
    EXPECT_EQ(info.at("ironman"), true);
    EXPECT_EQ(info.at("currentDeployment"), 37.0);
    EXPECT_EQ(info.at("missionName"), "In mission: Embers of Sethnar");
    // regex_match covers the entire string, so each checksum must be exactly eight lowercase hex
    // digits; one that lost its leading zeros would fail.
    const std::regex hex("[0-9a-f]{8}");
    for (const char* field : {"crc32Meta", "crc32MetaRef", "crc32Dungeon", "crc32DungeonRef", "crc32Battle",
                              "crc32BattleRef"}) {
        EXPECT_TRUE(std::regex_match(info.at(field).get<std::string>(), hex)) << field;
    }
    // Computed again from the file in its final folder, so the recorded value has to describe the
    // bytes that are really there after the swap.
    EXPECT_EQ(info.at("crc32Meta"), Cindral::Saves::Crc32Utils::GetCrc32(Slot("2") / "Meta.sav"));
    // The mission and room are asset references in the side files, not inline.
    EXPECT_NE(ReadText(Slot("2") / "Dungeon.sav.ref").find(mission->guid.ToString()), std::string::npos);
    EXPECT_EQ(ReadText(Slot("2") / "Dungeon.sav").find("missionName"), std::string::npos);
    EXPECT_EQ(state->data.state, STATE::BATTLE);
    EXPECT_TRUE(state->data.ironman);

    // Without the battle record the folder is replaced whole.
    state->dataBattle = nullptr;
    state->Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.error, "There is no save data to save for Battle.sav");
    EXPECT_FALSE(fs::exists(Slot("2") / "Battle.sav"));
    EXPECT_FALSE(fs::exists(Slot("2") / "Battle.sav.ref"));
    const auto second = ReadJson(Slot("2") / "SaveState.sav");
    // 1 is the mission state: with the battle record gone, the mission record is the furthest one
    // present.
    EXPECT_EQ(second.at("state"), 1);
    EXPECT_EQ(second.at("crc32Battle"), "");
    EXPECT_EQ(second.at("crc32BattleRef"), "");
    EXPECT_EQ(second.at("battleId"), "Morkhal_Fight_01") << "kept from the previous info";

    // Hub only: the ship's name, and the countdown of a hub without a story is 0.
    state->dataDungeon = nullptr;
    state->dataStarhold->story = nullptr;
    state->Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(state->data.missionName, "The Starhold");
    EXPECT_EQ(state->data.currentDeployment, 0.0f);
    EXPECT_EQ(state->data.state, STATE::STARHOLD);
}

TEST_F(SaveStateTest, InfoDatesCreatedOnceUpdatedAtEachSave)
{
    auto state = SaveState::Create(0, TYPE::NORMAL);
    const auto created = now;
    // The clock moves on 30 seconds between Create and Save, so dateCreated and dateUpdated can
    // only both match if Save leaves the first alone.
    now = now + TimeSpan::FromSeconds(30);
    SaveResult result;
    state->Save(TYPE::NORMAL, result);
    EXPECT_EQ(state->data.dateCreated, created);
    EXPECT_EQ(state->data.dateUpdated, now);
}

TEST_F(SaveStateTest, NoHubRecordKeepsTheIronmanOfThePreviousInfo)
{
    auto state = SaveState::Create(0, TYPE::NORMAL);
    // Set by hand to stand for an earlier save's info; without a hub record there are no settings
    // to take the value from, so Save has to leave it.
    state->data.ironman = true;
    state->dataStarhold = nullptr;
    SaveResult result;
    state->Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(result.error, "There is no save data to save for Battle.sav");
    EXPECT_TRUE(state->data.ironman);
    EXPECT_FALSE(fs::exists(Slot("0") / "Meta.sav"));
    EXPECT_EQ(state->data.crc32Meta, "");
}

TEST_F(SaveStateTest, LoadReadsTheRecordsTheSavedStateNeeds)
{
    auto state = FullState(1);
    SaveOk(state, TYPE::NORMAL);
    // Written as a battle; say it is a mission save, and spoil the battle file to show it is
    // never read.
    auto info = ReadJson(Slot("1") / "SaveState.sav");
    info["state"] = 1;
    WriteText(Slot("1") / "SaveState.sav", info.dump());
    WriteText(Slot("1") / "Battle.sav", "garbage");
    // The listed info was read before the edit, so without this Load would still go by the battle
    // state.
    SaveManager::RefreshSaveStates();

    SaveResult result;
    SaveManager::Load(1, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    auto* loaded = SaveManager::Get();
    ASSERT_TRUE(loaded && loaded->dataStarhold && loaded->dataDungeon);
    EXPECT_FALSE(loaded->dataBattle);
    EXPECT_TRUE(loaded->IsState(STATE::DUNGEON));
    EXPECT_EQ(loaded->dataDungeon->state->mission, mission);
    EXPECT_EQ(loaded->dataStarhold->story->overallVexilCountdown, 37);
}

TEST_F(SaveStateTest, BattleLoadResolvesTheRoomAndRunsEachHookOnce)
{
    auto state = SaveState::Create(0, TYPE::NORMAL);
    auto starhold = std::make_shared<CountingStarhold>();
    starhold->SetDefaultValues();
    // One story object is reached through three pointers: two in Meta.sav and one in Dungeon.sav.
    // After the load the first two must be equal and the third different.
    starhold->sameStory = starhold->story;
    auto dungeon = std::make_shared<CountingDungeon>();
    dungeon->SetDefaultValues();
    dungeon->story = starhold->story;
    dungeon->state->mission = mission;
    state->dataStarhold = starhold;
    state->dataDungeon = dungeon;
    // A room that offers the third template.
    auto twoTemplates = content.Named<Cindral::Dungeon::Exploration::RoomData>("Morkhal_Fight_02");
    // The asset has to be registered before the database is rebuilt, since the load finds the room
    // through the database from the reference in the side file.
    Register(twoTemplates);
    database.BuildDataBase();
    state->dataBattle = Cindral::Saves::SaveDataBattle::GetDefault();
    state->dataBattle->state->battleData = std::make_shared<Cindral::Dungeon::Exploration::BattleData>();
    state->dataBattle->state->battleData->roomData = twoTemplates;
    state->dataBattle->state->battleData->roomTemplate = Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_3;
    SaveOk(state, TYPE::NORMAL);

    ASSERT_TRUE(registered);
    // Reset after the save and just before the load, so that the counts of 1 belong to the load
    // alone.
    starholdLoads = dungeonLoads = 0;
    SaveResult result;
    SaveManager::Load(0, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    auto* loaded = SaveManager::Get();
    EXPECT_EQ(starholdLoads, 1);
    EXPECT_EQ(dungeonLoads, 1);
    auto readStarhold = std::dynamic_pointer_cast<CountingStarhold>(loaded->dataStarhold);
    auto readDungeon = std::dynamic_pointer_cast<CountingDungeon>(loaded->dataDungeon);
    ASSERT_TRUE(readStarhold && readDungeon);
    EXPECT_EQ(readStarhold->sameStory, readStarhold->story) << "one object within a file";
    EXPECT_NE(readDungeon->story, readStarhold->story) << "two objects across files";
    ASSERT_TRUE(loaded->dataBattle && loaded->dataBattle->state->battleData);
    EXPECT_EQ(loaded->dataBattle->state->battleData->roomData, twoTemplates);
    EXPECT_EQ(loaded->dataBattle->state->battleData->roomTemplate,
              Cindral::Dungeon::Exploration::RoomTemplateData::TEMPLATE::TEMPLATE_3);
}

// An asset the database no longer has reads back null; a mission save without its mission is
// of no use, so that one refuses the load, naming the field.
TEST_F(SaveStateTest, AssetMissingFromTheDatabaseReadsBackNullAndAMissingMissionIsRefused)
{
    auto state = FullState(0);
    SaveOk(state, TYPE::NORMAL);
    database.refObjects.erase(database.refObjects.begin());  // the mission
    database.BuildDataBase();
    SaveResult result;
    SaveManager::Load(0, result);
    // The message gives the field that refused the load and also the id and name of the asset,
    // though the rebuilt database no longer holds it.
    EXPECT_EQ(result.error, "Fail to deserialize the save data Dungeon.sav state: mission: missing (null, or an "
                            "asset the game does not have); the save names content the game does not have: " +
                                mission->guid.ToString() + " ('" + mission->name + "')");
    EXPECT_EQ(SaveManager::Get(), nullptr);
}

TEST_F(SaveStateTest, MissingDataFileFailsAndTakesNotEvenTheHubRecordReadBefore)
{
    auto state = FullState(1);
    // Without the battle record the saved state is the mission one, so Load reads Meta.sav first
    // and then meets the missing Dungeon.sav.
    state->dataBattle = nullptr;
    SaveOk(state, TYPE::NORMAL);
    fs::remove(Slot("1") / "Dungeon.sav");
    SaveManager::RefreshSaveStates();

    // Held from before the load so that the listed state can be checked for records it must not
    // have been given.
    auto listed = SaveManager::Get(1);
    SaveResult result;
    SaveManager::Load(1, result);
    EXPECT_FALSE(result.Succeeded());
    const std::string sep = Cindral::Saves::SaveUtils::DirectorySeparator;
    EXPECT_EQ(result.error, "Save file doesn't exist " + Cindral::Saves::SaveUtils::GetProfilePath(1) + sep
                                + "Dungeon.sav");
    EXPECT_EQ(SaveManager::Get(), nullptr);
    EXPECT_FALSE(listed->dataStarhold);
    EXPECT_FALSE(listed->dataDungeon);
}

TEST_F(SaveStateTest, UnknownStateLoadsNothing)
{
    SaveOk(SaveManager::Create(4), TYPE::NORMAL);
    auto info = ReadJson(Slot("4") / "SaveState.sav");
    info["state"] = 7;
    WriteText(Slot("4") / "SaveState.sav", info.dump());
    SaveManager::RefreshSaveStates();
    auto listed = SaveManager::Get(4);
    ASSERT_TRUE(listed);
    SaveResult result;
    listed->Load(result);
    EXPECT_EQ(result.state, SaveResult::STATE::FAIL);
    EXPECT_EQ(result.error, "Save state incorect there is nothing to load 4");
    EXPECT_FALSE(listed->dataStarhold);
}

TEST_F(SaveStateTest, DeleteRemovesOneRecordOrTheWholeSlot)
{
    using SAVE_DATA = SaveState::SAVE_DATA;
    const struct {
        SAVE_DATA which;
        const char* file;
    } cases[] = {{SAVE_DATA::STARHOLD, "Meta.sav"}, {SAVE_DATA::DUNGEON, "Dungeon.sav"}, {SAVE_DATA::BATTLE, "Battle.sav"}};
    for (const auto& c : cases) {
        // Delete changes both the folder and the state, so each case starts from a full save of
        // its own.
        auto state = FullState(0);
        SaveOk(state, TYPE::NORMAL);
        state->Delete(c.which);
        EXPECT_FALSE(fs::exists(Slot("0") / c.file)) << c.file;
        EXPECT_FALSE(fs::exists(Slot("0") / (std::string(c.file) + ".ref"))) << c.file;
        // Comparing the two truth values checks both directions: the chosen record must be null
        // and the other two must still be set.
        EXPECT_EQ(c.which == SAVE_DATA::STARHOLD, state->dataStarhold == nullptr);
        EXPECT_EQ(c.which == SAVE_DATA::DUNGEON, state->dataDungeon == nullptr);
        EXPECT_EQ(c.which == SAVE_DATA::BATTLE, state->dataBattle == nullptr);
        EXPECT_TRUE(fs::exists(Slot("0") / "SaveState.sav"));
    }
    auto state = SaveManager::Get(0);
    state->Delete(SAVE_DATA::ALL);
    EXPECT_FALSE(fs::exists(Slot("0")));
    state->Delete(SAVE_DATA::ALL);  // nothing left to delete
}

TEST_F(SaveStateTest, Captions)
{
    const auto date = Brasswick::Engine::DateTime(2026, 3, 4, 9, 5, 0);
    // Default names count from 1: a campaign index gets 1 added, an autosave index 501, so 6 gives
    // Campaign 7 and -499 gives Autosave 2. A report uses the campaign rule, hence -1000 gives
    // Campaign -999. With ironman set on a report, the Ironman prefix takes the place of Report.
    const struct {
        int index;
        TYPE type;
        bool ironman;
        const char* typedName;
        const char* defaultName;
        const char* name;
    } cases[] = {
        {0, TYPE::NORMAL, false, "", "Campaign 1", "04/03/2026 09:05 | Campaign 1"},
        {6, TYPE::NORMAL, false, "Last stand", "Campaign 7", "04/03/2026 09:05 | Last stand"},
        {-500, TYPE::AUTOSAVE, false, "", "Autosave 1", "04/03/2026 09:05 | Autosave 1"},
        {-499, TYPE::AUTOSAVE, false, "", "Autosave 2", "04/03/2026 09:05 | Autosave 2"},
        {-1000, TYPE::REPORT, false, "", "Campaign -999", "Report | 04/03/2026 09:05 | Campaign -999"},
        {3, TYPE::REPORT, true, "Iron", "Campaign 4", "Ironman | 04/03/2026 09:05 | Iron"},
    };
    for (const auto& c : cases) {
        SaveState state;
        state.data = SaveState::GetDefaultData(c.index, c.type);
        state.data.dateUpdated = date;
        state.data.ironman = c.ironman;
        state.data.saveStateName = c.typedName;
        state.data.missionName = "The Starhold";
        state.data.currentDeployment = 12.5f;
        EXPECT_EQ(state.GetDefaultName(), c.defaultName) << c.index;
        EXPECT_EQ(state.GetName(), c.name) << c.index;
        EXPECT_EQ(state.GetLine1(), c.name);
        EXPECT_EQ(state.GetLine2(), "The Starhold");
        EXPECT_EQ(state.GetLine3(), "Awakening 12.5");
        // Cuts the caption before its date, leaving "Report | ", "Ironman | " or nothing; the
        // editor name shares that prefix but writes day and month without zero padding, 4-3-2026
        // for 4 March.
        const std::string prefix = std::string(c.name).substr(0, std::string(c.name).find("04/03"));
        EXPECT_EQ(state.GetEditorName(), prefix + "4-3-2026 - 09:05 | "
                                             + (*c.typedName ? std::string(c.typedName) : std::string(c.defaultName))
                                             + " | The Starhold | Awakening 12.5");
        EXPECT_NE(state.ToString().find(std::to_string(c.index)), std::string::npos);
    }
}

} // namespace SaveTests
