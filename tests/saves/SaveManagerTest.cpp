/*
 * Drives SaveManager's static interface against a real folder on disk: listing slots, choosing an
 * index, saving, loading, deleting and recovering from interrupted saves. A slot is a folder named
 * after its index: 0 and up for normal saves, -500 and -499 for autosaves, and "SaveReport" for
 * -1000. Many tests write slots through the store, then change folders by hand and call
 * RefreshSaveStates(), because the lists have to be rebuilt from disk to show such changes. Tests
 * move the clock `now` themselves, so dates and waiting times are exact.
 */
#include "SaveStoreFixture.h"

#include "saves/SaveDataStarholdTech.h"

namespace SaveTests {

using Brasswick::Engine::TimeSpan;

// WriteSlot() saves with the type that Create() chose for the index, so one helper serves normal,
// autosave and report slots. It does not make the state current: Get() without an index stays null
// afterwards.
class SaveManagerTest : public SaveStoreTest {
protected:
    // A slot written by the store itself, for index `index`.
    void WriteSlot(int index)
    {
        auto state = SaveManager::Create(index);
        SaveOk(state, state->data.type, index);
    }
};

TEST_F(SaveManagerTest, FirstStartCreatesTheSaveFolderWithEmptyLists)
{
    EXPECT_TRUE(fs::is_directory(Root()));
    EXPECT_TRUE(SaveManager::SaveStates().empty());
    // The autosave list has a fixed length of two with null for an unused slot, whereas the normal
    // list starts out empty and grows.
    ASSERT_EQ(SaveManager::AutoSaveStates().size(), 2u);
    EXPECT_FALSE(SaveManager::AutoSaveStates()[0]);
    EXPECT_FALSE(SaveManager::AutoSaveStates()[1]);
    EXPECT_FALSE(SaveManager::SaveStateReport());
    EXPECT_EQ(SaveManager::GetLastUnusedIndex(), 0);
    // With no autosave there is no date to wait from.
    EXPECT_TRUE(SaveManager::CanAutoSave());
    EXPECT_EQ(SaveManager::Get(), nullptr);
}

TEST_F(SaveManagerTest, ListsSlotFoldersByIndexWithGapsAndIgnoresOtherFolders)
{
    for (int index : {0, 2, 5, -500, -1000}) WriteSlot(index);
    // Not slots: the temporary folder, a swap leftover whose slot is complete, a stray name, a
    // slot folder without its info, and names that are not the canonical text of an index.
    fs::create_directories(Slot("Temp"));
    fs::copy(Slot("5"), Slot("5tmp"), fs::copy_options::recursive);
    fs::create_directories(Slot("abc"));
    fs::create_directories(Slot("7"));
    fs::create_directories(Slot("7tmp"));
    // The names up to "-0" look like numbers but differ from the text their number is printed as;
    // "2147483648" is one above the largest int. An accepted "03" would fill position 3, which is
    // expected to be empty below.
    for (const char* alias : {"03", "+3", " 3", "3 ", "-0", "2147483648", "0x3"}) {
        fs::copy(Slot("0"), Slot(alias), fs::copy_options::recursive);
    }
    // Far beyond any slot the player can make: listing them would make the list that long.
    for (const char* far : {"65536", "2147483647"}) fs::copy(Slot("0"), Slot(far), fs::copy_options::recursive);
    SaveManager::RefreshSaveStates();

    const auto& states = SaveManager::SaveStates();
    // The length is the highest index plus one, 5 + 1 = 6, with null at the gaps 1, 3 and 4. Code
    // walking this list has to expect null elements.
    ASSERT_EQ(states.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const bool listed = i == 0 || i == 2 || i == 5;
        ASSERT_EQ(states[i] != nullptr, listed) << i;
        if (listed) {
            EXPECT_EQ(states[i]->data.index, i);
        }
    }
    // Counts positions, gaps included, not the three saves that exist. The last unused index is
    // likewise one past the end, not the lowest gap.
    EXPECT_EQ(SaveManager::GetSaveStatesCount(), 6);
    EXPECT_EQ(SaveManager::GetLastUnusedIndex(), 6);
    EXPECT_TRUE(fs::exists(Slot("5tmp"))) << "a complete slot leaves the leftover to its next save";

    // The Get(index) rules.
    EXPECT_EQ(SaveManager::Get(2), states[2]);
    EXPECT_EQ(SaveManager::Get(1), nullptr);
    EXPECT_EQ(SaveManager::Get(6), nullptr);
    EXPECT_EQ(SaveManager::Get(-1), nullptr);
    EXPECT_EQ(SaveManager::Get(-499), nullptr);
    ASSERT_TRUE(SaveManager::Get(-500));
    EXPECT_EQ(SaveManager::Get(-500)->data.index, -500);
    ASSERT_TRUE(SaveManager::Get(-1000));
    EXPECT_EQ(SaveManager::Get(-1000), SaveManager::SaveStateReport());

    std::vector<int> all;
    // Neither gaps nor the report appear in this list, so its elements can be dereferenced
    // directly. Autosaves come before normal slots.
    for (const auto& state : SaveManager::GetAllSaveStates()) all.push_back(state->data.index);
    EXPECT_EQ(all, (std::vector<int>{-500, 0, 2, 5}));

    // Of the gaps 1, 3 and 4, the new state takes 4. It becomes current only in memory and is not
    // listed until a save.
    SaveManager::New();
    ASSERT_NE(SaveManager::Get(), nullptr);
    EXPECT_EQ(SaveManager::Get()->data.index, 4) << "the highest empty position";
    EXPECT_EQ(SaveManager::Get(4), nullptr) << "nothing is written until it is saved";
    EXPECT_FALSE(fs::exists(Slot("4")));
}

TEST_F(SaveManagerTest, NewWithoutGapsTakesTheNextIndex)
{
    // An unsaved new state does not reserve its index: slot 0 is written by another state right
    // after this.
    SaveManager::New();
    EXPECT_EQ(SaveManager::Get()->data.index, 0);
    for (int index : {0, 1}) WriteSlot(index);
    SaveManager::New();
    EXPECT_EQ(SaveManager::Get()->data.index, 2);
    EXPECT_EQ(SaveManager::Get()->data.type, TYPE::NORMAL);
    EXPECT_TRUE(SaveManager::Get()->dataStarhold);
}

TEST_F(SaveManagerTest, GetIndexWithDirectoryNameAcceptsOnlyCanonicalNames)
{
    // An empty optional marks a name that must be refused. The report is reached by "SaveReport"
    // alone, not by "-1000". 2147483647 is accepted here although the listing leaves such a folder
    // out, so the upper limit belongs to the listing and not to the parsing. The smallest int is
    // written as a subtraction because the literal 2147483648 does not fit an int.
    const struct {
        const char* name;
        std::optional<int> index;
    } cases[] = {
        {"SaveReport", -1000}, {"0", 0},        {"3", 3},         {"-500", -500},    {"-499", -499},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"03", {}}, {"+3", {}}, {" 3", {}},
        {"3 ", {}},            {"-0", {}},      {"", {}},         {"-", {}},         {"2147483648", {}},
        {"Temp", {}},          {"3tmp", {}},    {"saveReport", {}}, {"3.bad", {}},     {"-1000", {}},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a success that leaves the output unset is noticed.
        int index = 12345;
        const bool ok = SaveManager::GetIndexWithDirectoryName(c.name, index);
        EXPECT_EQ(ok, c.index.has_value()) << '"' << c.name << '"';
        // EXPECT does not stop the test, so the optional is checked again before it is
        // dereferenced.
        if (ok && c.index) {
            EXPECT_EQ(index, *c.index) << c.name;
        }
    }
}

TEST_F(SaveManagerTest, SaveWithOverrideMovesTheStateToThatSlot)
{
    auto state = SaveManager::Create(1);
    SaveOk(state, TYPE::NORMAL);
    const std::string before = Snapshot(Slot("1"));

    // With the clock moved on, writing slot 1 again would not go unnoticed behind an identical
    // date.
    now = now + TimeSpan::FromSeconds(60);
    SaveOk(state, TYPE::NORMAL, 3);
    EXPECT_EQ(state->data.index, 3);
    EXPECT_EQ(Snapshot(Slot("1")), before);
    ASSERT_TRUE(SaveManager::Get(3));
    EXPECT_EQ(SaveManager::Get(3)->data.index, 3);
    EXPECT_TRUE(SaveManager::Get(1));
    // Slots 1 and 3 exist, so the list has four positions, and 2 is a gap that does not count as
    // the last unused index.
    EXPECT_EQ(SaveManager::GetLastUnusedIndex(), 4);
    EXPECT_FALSE(fs::exists(Slot("3tmp")));
}

// The passes write at 0, 900, 1800 and 2700 seconds. On the third, -500 dates from 0 and -499 from
// 900, so -500 is replaced; on the fourth, -499 is the older one.
TEST_F(SaveManagerTest, AutosavesFillBothSlotsThenReplaceTheOlder)
{
    std::vector<int> written;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(SaveManager::CanAutoSave()) << i;
        auto state = SaveManager::GetAutosaveState();
        EXPECT_EQ(state->data.type, TYPE::AUTOSAVE);
        SaveOk(state, TYPE::AUTOSAVE, state->data.index);
        written.push_back(state->data.index);

        // Both sides of the limit are tested: 899 seconds is too early and 900 is enough, so the
        // comparison includes the limit itself.
        now = now + TimeSpan::FromSeconds(899);
        EXPECT_FALSE(SaveManager::CanAutoSave()) << "899 s after the newest autosave";
        now = now + TimeSpan::FromSeconds(1);
        EXPECT_TRUE(SaveManager::CanAutoSave()) << "exactly 900 s";
    }
    EXPECT_EQ(written, (std::vector<int>{-500, -499, -500, -499}));
}

TEST_F(SaveManagerTest, AutosaveOnEqualDatesTakesTheFirstSlot)
{
    // Written in another order than they are listed.
    for (int index : {1, -499, -500}) WriteSlot(index);
    EXPECT_EQ(SaveManager::GetAutosaveState()->data.index, -500);
    // The listed state itself is handed out, not a copy of it.
    EXPECT_EQ(SaveManager::GetAutosaveState(), SaveManager::Get(-500));

    std::vector<int> all;
    for (const auto& state : SaveManager::GetAllSaveStates()) all.push_back(state->data.index);
    EXPECT_EQ(all, (std::vector<int>{-500, -499, 1}));
}

TEST_F(SaveManagerTest, LoadMakesTheSlotCurrentAndUnknownIndexFails)
{
    WriteSlot(2);
    SaveResult result;
    // The list is three long here, so index 1 is in range but a gap, and a gap fails like an index
    // without a slot.
    SaveManager::Load(1, result);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.error, "No save state to load at index: 1");
    EXPECT_EQ(SaveManager::Get(), nullptr);

    // The same result object is reused, so a successful load must also clear the earlier failure.
    SaveManager::Load(2, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(SaveManager::Get(), SaveManager::Get(2).get());
    ASSERT_TRUE(SaveManager::Get()->dataStarhold);
    EXPECT_TRUE(SaveManager::Get()->dataStarhold->tech);

    SaveManager::Unload();
    EXPECT_EQ(SaveManager::Get(), nullptr);
}

TEST_F(SaveManagerTest, DeleteRemovesTheSlotFolderAndRelists)
{
    WriteSlot(0);
    WriteSlot(1);
    // A null state is accepted and removes nothing.
    SaveManager::Delete(nullptr);
    SaveManager::Delete(SaveManager::Get(1));
    EXPECT_FALSE(fs::exists(Slot("1")));
    EXPECT_TRUE(fs::exists(Slot("0")));
    // The count drops without a call to RefreshSaveStates(), so Delete() rebuilds the lists
    // itself.
    EXPECT_EQ(SaveManager::GetSaveStatesCount(), 1);
}

TEST_F(SaveManagerTest, NewSaveDefaultNameCountsFromTheNextIndex)
{
    // The number is the last unused index plus one, so players count from 1. With only slot 2
    // written, the last unused index is 3 and the name says 4, whatever gaps lie below.
    EXPECT_EQ(SaveManager::GetNewSaveDefaultName(), "Campaign 1");
    WriteSlot(2);
    EXPECT_EQ(SaveManager::GetNewSaveDefaultName(), "Campaign 4");
}

TEST_F(SaveManagerTest, ReportSaveLeavesTheCampaignInItsOwnSlot)
{
    auto state = SaveManager::Create(2);
    SaveManager::Set(state);
    SaveResult result;
    SaveManager::Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;

    // An override normally moves the state to the new slot, as
    // SaveWithOverrideMovesTheStateToThatSlot shows. A report is the exception: it is written from
    // the current campaign, whose index, type and caption stay as they were. Otherwise the
    // campaign's next plain save would overwrite the report.
    SaveManager::Save(TYPE::REPORT, result, Cindral::Saves::SaveUtils::SAVE_REPORT_INDEX);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    ASSERT_TRUE(SaveManager::SaveStateReport());
    EXPECT_EQ(SaveManager::SaveStateReport()->data.type, TYPE::REPORT);
    EXPECT_TRUE(fs::exists(Slot("SaveReport") / "Meta.sav"));
    EXPECT_EQ(state->data.index, 2);
    EXPECT_EQ(state->data.type, TYPE::NORMAL);
    EXPECT_EQ(state->GetName().find("Report | "), std::string::npos);

    // The next save without an override goes to the campaign's slot, not the report's.
    const std::string report = Snapshot(Slot("SaveReport"));
    // Gives the next save a date of its own, which the last check uses to prove that slot 2 was
    // the one written.
    now = now + TimeSpan::FromSeconds(5);
    SaveManager::Save(TYPE::NORMAL, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    EXPECT_EQ(Snapshot(Slot("SaveReport")), report);
    EXPECT_EQ(SaveManager::Get(2)->data.dateUpdated, now);
}

TEST_F(SaveManagerTest, UnreadableInfoIsListedAsADamagedStateOfItsOwnFolder)
{
    WriteSlot(0);
    WriteSlot(3);
    WriteSlot(-500);
    WriteText(Slot("3") / "SaveState.sav", "{ not json");
    WriteText(Slot("-499") / "SaveState.sav", "");
    SaveManager::RefreshSaveStates();

    // Positions 0 to 3. The damaged slot 3 is still listed, so the player can see, replace or
    // delete it.
    ASSERT_EQ(SaveManager::GetSaveStatesCount(), 4);
    auto damaged = SaveManager::Get(3);
    ASSERT_TRUE(damaged);
    // The info cannot be read, so index and type follow from the folder name: 3 gives a normal
    // save, -499 an autosave. The date falls back to the minimum, which sorts it as older than a
    // slot with a real date.
    EXPECT_EQ(damaged->data.index, 3);
    EXPECT_EQ(damaged->data.type, TYPE::NORMAL);
    EXPECT_EQ(damaged->data.dateUpdated, Brasswick::Engine::DateTime::MinValue());
    EXPECT_FALSE(damaged->InfoError().empty());
    EXPECT_TRUE(SaveManager::Get(0)->InfoError().empty());
    ASSERT_TRUE(SaveManager::Get(-499));
    EXPECT_EQ(SaveManager::Get(-499)->data.type, TYPE::AUTOSAVE);
    // The damaged autosave is the older one, so the next autosave replaces it.
    EXPECT_EQ(SaveManager::GetAutosaveState(), SaveManager::Get(-499));

    SaveResult result;
    // Drops the entries of the earlier steps, so what the journal holds afterwards comes from this
    // load.
    files.journal.clear();
    SaveManager::Load(3, result);
    EXPECT_FALSE(result.Succeeded());
    EXPECT_EQ(result.error, "Error when loading the save info " + damaged->InfoError());
    EXPECT_TRUE(files.journal.empty()) << "nothing is read";
    EXPECT_EQ(SaveManager::Get(), nullptr);

    // A save into its index replaces it.
    SaveOk(SaveManager::Create(0), TYPE::NORMAL, 3);
    EXPECT_TRUE(SaveManager::Get(3)->InfoError().empty());

    // Deleting a damaged slot removes its folder only.
    WriteText(Slot("3") / "SaveState.sav", "[]");
    SaveManager::RefreshSaveStates();
    ASSERT_FALSE(SaveManager::Get(3)->InfoError().empty());
    SaveManager::Delete(SaveManager::Get(3));
    EXPECT_FALSE(fs::exists(Slot("3")));
    EXPECT_TRUE(fs::exists(Slot("0") / "SaveState.sav"));
    EXPECT_TRUE(fs::exists(Slot("-499")));
}

TEST_F(SaveManagerTest, InfoIndexComesFromTheFolderName)
{
    WriteSlot(1);
    // An info copied into another folder (or edited) still names the folder it lies in.
    fs::copy(Slot("1"), Slot("4"), fs::copy_options::recursive);
    // The report slot's index in decimal is not its folder: listing it as the report would
    // make loading and deleting the report act on "SaveReport".
    fs::copy(Slot("1"), Slot("-1000"), fs::copy_options::recursive);
    SaveManager::RefreshSaveStates();
    // The copy in the folder "-1000" is not taken for the report.
    EXPECT_FALSE(SaveManager::SaveStateReport());
    ASSERT_TRUE(SaveManager::Get(4));
    EXPECT_EQ(SaveManager::Get(4)->data.index, 4);

    // Its records are read from that folder only.
    files.journal.clear();
    SaveResult result;
    SaveManager::Load(4, result);
    ASSERT_TRUE(result.Succeeded()) << result.error;
    // The trailing separator keeps the search from also matching a folder whose name merely begins
    // with 4.
    const std::string slot = Slot("4").string() + Cindral::Saves::SaveUtils::DirectorySeparator;
    // Without this, the loop below would pass on an empty journal and prove nothing.
    ASSERT_FALSE(files.journal.empty());
    for (const auto& entry : files.journal) EXPECT_NE(entry.find(slot), std::string::npos) << entry;

    SaveManager::Delete(SaveManager::Get(4));
    EXPECT_TRUE(fs::exists(Slot("1")));
    EXPECT_FALSE(fs::exists(Slot("4")));
}

TEST_F(SaveManagerTest, RefreshPutsBackSlotsLeftBehindByAnInterruptedSwap)
{
    for (int index : {1, 2, 3, -1000}) WriteSlot(index);
    // 1: only the leftover survives. 2: an incomplete slot beside the leftover. 3: the slot is
    // complete, so the leftover waits for the next save. SaveReport: only the leftover.
    fs::rename(Slot("1"), Slot("1tmp"));
    fs::rename(Slot("2"), Slot("2tmp"));
    // Creates slot 2 with a record but no SaveState.sav, which is what makes it incomplete.
    WriteText(Slot("2") / "Meta.sav", "half");
    // Slot 0 only serves as a complete folder to copy as the leftover of slot 3.
    WriteSlot(0);
    fs::copy(Slot("0"), Slot("3tmp"), fs::copy_options::recursive);
    fs::rename(Slot("SaveReport"), Slot("SaveReporttmp"));
    // Ends like a leftover, but "abc" is not a slot name, so it must be left alone.
    fs::create_directories(Slot("abctmp"));
    SaveManager::RefreshSaveStates();

    EXPECT_TRUE(fs::exists(Slot("1") / "SaveState.sav"));
    EXPECT_FALSE(fs::exists(Slot("1tmp")));
    EXPECT_TRUE(fs::exists(Slot("2") / "SaveState.sav"));
    // The incomplete slot is moved aside under a ".bad" name, not deleted, which frees the name
    // for the leftover and keeps the partial files.
    EXPECT_EQ(ReadText(Slot("2.bad") / "Meta.sav"), "half");
    EXPECT_FALSE(fs::exists(Slot("2tmp")));
    EXPECT_TRUE(fs::exists(Slot("3tmp")));
    EXPECT_TRUE(fs::exists(Slot("SaveReport") / "SaveState.sav"));
    EXPECT_TRUE(fs::exists(Slot("abctmp")));
    for (int index : {0, 1, 2, 3, -1000}) EXPECT_TRUE(SaveManager::Get(index)) << index;

    // The next save of slot 3 clears its leftover.
    SaveOk(SaveManager::Get(3), TYPE::NORMAL);
    EXPECT_FALSE(fs::exists(Slot("3tmp")));
}

TEST_F(SaveManagerTest, TypedNamesNeverReachAPath)
{
    auto state = SaveManager::Create(2);
    // Besides relative and absolute paths, the list has names that are valid folder names for
    // other slots. A name used as a folder would therefore show up as a second entry in the save
    // folder.
    for (const char* typed : {"../../outside", "/tmp/outside", "5", "SaveReport", "Temp", "-500"}) {
        SCOPED_TRACE(typed);
        state->data.saveStateName = typed;
        files.journal.clear();
        SaveOk(state, TYPE::NORMAL);
        SaveResult result;
        SaveManager::Load(2, result);
        ASSERT_TRUE(result.Succeeded()) << result.error;
        EXPECT_EQ(SaveManager::Get(2)->data.saveStateName, typed);

        std::vector<std::string> folders;
        for (const auto& entry : fs::directory_iterator(Root())) folders.push_back(entry.path().filename().string());
        // The state's index alone names the folder. This also shows that no temporary or swap
        // folder stays behind after a save.
        EXPECT_EQ(folders, std::vector<std::string>{"2"});
        EXPECT_FALSE(fs::exists(folder.Path() / "outside"));
        // The journal covers file accesses that leave no trace in the folder listing.
        for (const auto& entry : files.journal) EXPECT_EQ(entry.find("outside"), std::string::npos) << entry;
    }
}

// Captions and the written place name come from whatever the language says, not from the
// shipped English texts.
TEST_F(SaveManagerTest, CaptionsUseTheLanguagesTerms)
{
    WriteText(folder.Path() / "texts" / "localization" / "en.json", R"({"language": "English", "code": "en", "terms": {
        "Game/SaveStateDefaultName": "Slot #{0}",
        "Game/SaveStateAutosave": "Auto",
        "Game/SaveStateDateFormat": "yyyy.M.d",
        "DlcSchismar/Game_SaveIronmanName": "IRON",
        "HUB/AwakeningLevel": "Level {0}",
        "HUB/ShipName": "Ship",
        "Game/SaveStateInMission": "On",
        "Missions/Mission_Sethnar_01": "Embers"}})");
    // Takes the override back when the test ends, even if an ASSERT returns early. Left in place,
    // it would make later tests in the same process read their content from this folder.
    struct TextsFolder {
        explicit TextsFolder(const fs::path& path) { Brasswick::Engine::Paths::SetContentDirOverride(path); }
        ~TextsFolder() { Brasswick::Engine::Paths::SetContentDirOverride({}); }
    } texts(folder.Path() / "texts");
    // Has to come after the override and before the language is chosen, so that terms already
    // loaded from the shipped content are not used.
    Brasswick::Engine::LocalizationManager::Reset();
    ASSERT_TRUE(Brasswick::Engine::LocalizationManager::SetCurrentLanguage("English"));

    const auto date = Brasswick::Engine::DateTime(2026, 3, 4, 9, 5, 0);
    // The number in a caption is the index plus one: 0 gives 1, 4 gives 5, and -1000 gives -999.
    // Autosaves count from their first slot instead, so -499 gives 2. The date pattern has no
    // padding, hence 2026.3.4. "Report" is not among the terms above, yet the caption still starts
    // with it.
    const struct {
        int index;
        TYPE type;
        bool ironman;
        const char* name;
    } cases[] = {
        {0, TYPE::NORMAL, false, "2026.3.4 | Slot #1"},
        {-499, TYPE::AUTOSAVE, false, "2026.3.4 | Auto 2"},
        {-1000, TYPE::REPORT, false, "Report | 2026.3.4 | Slot #-999"},
        {4, TYPE::NORMAL, true, "IRON | 2026.3.4 | Slot #5"},
    };
    for (const auto& c : cases) {
        SaveState state;
        state.data = SaveState::GetDefaultData(c.index, c.type);
        state.data.dateUpdated = date;
        state.data.ironman = c.ironman;
        // Fills the {0} of the awakening term, which gives "Level 3".
        state.data.currentDeployment = 3;
        EXPECT_EQ(state.GetName(), c.name) << c.index;
        EXPECT_EQ(state.GetLine3(), "Level 3");
    }
    EXPECT_EQ(SaveManager::GetNewSaveDefaultName(), "Slot #1");

    auto state = FullState(0);
    SaveOk(state, TYPE::NORMAL);
    // The place name is composed while saving, from the in-mission term and the mission's own
    // term.
    EXPECT_EQ(state->data.missionName, "On Embers");
    // With battle and dungeon gone, the next save has to replace the stored place with the ship's
    // term rather than keep the old mission.
    state->dataBattle = nullptr;
    state->dataDungeon = nullptr;
    SaveOk(state, TYPE::NORMAL);
    EXPECT_EQ(state->data.missionName, "Ship");
}

} // namespace SaveTests
